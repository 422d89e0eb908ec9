#include "tests/link/commands/CommandRig.h"

namespace Testing {
namespace {

constexpr Id kMessage{L"31"};

TEST(ChatMessages, Properties) {
  CCommandRig rig;
  rig.ExpectReadings({
      {{&Api::GetChatMessageTimestamp, kMessage}, "GET CHATMESSAGE 31 TIMESTAMP"},
      {{&Api::GetChatMessageFromHandle, kMessage}, "GET CHATMESSAGE 31 FROM_HANDLE"},
      {{&Api::GetChatMessageFromDispName, kMessage}, "GET CHATMESSAGE 31 FROM_DISPNAME"},
      {{&Api::GetChatMessageBody, kMessage}, "GET CHATMESSAGE 31 BODY"},
      {{&Api::GetChatMessageIsEditableText, kMessage}, "GET CHATMESSAGE 31 IS_EDITABLE"},
      {{&Api::GetChatMessageIsEditable, kMessage}, "GET CHATMESSAGE 31 IS_EDITABLE", " true\t", true},
      {{&Api::GetChatMessageEditedBy, kMessage}, "GET CHATMESSAGE 31 EDITED_BY"},
      {{&Api::GetChatMessageEditedTimestamp, kMessage}, "GET CHATMESSAGE 31 EDITED_TIMESTAMP"},
      {{&Api::GetChatMessageOptions, kMessage}, "GET CHATMESSAGE 31 OPTIONS"},
      {{&Api::GetChatMessageGuid, kMessage}, "GET CHATMESSAGE 31 GUID"},
      {{&Api::GetChatMessageTypeText, kMessage}, "GET CHATMESSAGE 31 TYPE"},
      {{&Api::GetChatMessageType, kMessage}, "GET CHATMESSAGE 31 TYPE", "SAID", cmeSaid},
      {{&Api::GetChatMessageStatusText, kMessage}, "GET CHATMESSAGE 31 STATUS"},
      {{&Api::GetChatMessageStatus, kMessage}, "GET CHATMESSAGE 31 STATUS", "SENT", cmsSent},
      {{&Api::GetChatMessageRoleText, kMessage}, "GET CHATMESSAGE 31 ROLE"},
      {{&Api::GetChatMessageRole, kMessage}, "GET CHATMESSAGE 31 ROLE", "USER", chatMemberRoleUser},
  });
  rig.ExpectReadings<3>({
      {{&Api::GetChatMessageChatName, kMessage}, "GET CHATMESSAGE 31 CHATNAME"},
      {{&Api::GetChatMessageUsers, kMessage}, "GET CHATMESSAGE 31 USERS"},
      {{&Api::GetChatMessageLeaveReasonText, kMessage}, "GET CHATMESSAGE 31 LEAVEREASON"},
      {{&Api::GetChatMessageLeaveReason, kMessage}, "GET CHATMESSAGE 31 LEAVEREASON", "DECLINE_ADD", leaAddDeclined},
  });
  rig.ExpectExchanges({
      {{&Api::SetChatMessageBody, kMessage, L"A b"}, "SET CHATMESSAGE 31 BODY A b", "CHATMESSAGE 31 BODY"},
      {{&Api::SetChatMessageSeen, kMessage}, "SET CHATMESSAGE 31 SEEN", "CHATMESSAGE 31 STATUS READ"},
  });
}

TEST(ChatMessages, SendingAndSearching) {
  CCommandRig rig;
  rig.ExpectExchangesAt<2>({
      {{&Api::SendMessage, Id{L"Bob"}, L"A b"}, "MESSAGE bob A b", "MESSAGE", " 31 STATUS SENDING", "31"},
      {{&Api::SearchChatMessages, L""}, "SEARCH CHATMESSAGES", "MESSAGES ", "1, 2", "1, 2"},
      {{&Api::SearchMissedChatMessages}, "SEARCH MISSEDCHATMESSAGES", "MESSAGES ", "1, 2", "1, 2"},
  });
  rig.ExpectExchangesAt<3>({
      {{&Api::SendMessage, Id{L"Bob"}, L"A b"}, "MESSAGE bob A b", "CHATMESSAGE", " 31 STATUS SENDING", "31"},
      {{&Api::SearchChatMessages, L"Bob"}, "SEARCH CHATMESSAGES bob", "CHATMESSAGES ", "1, 2", "1, 2"},
      {{&Api::SearchMissedChatMessages}, "SEARCH MISSEDCHATMESSAGES", "CHATMESSAGES ", "1, 2", "1, 2"},
  });
  rig.ExpectExchanges<5>({
      {{&Api::SendChatMessage, Id{L"#Ab"}, L"A\nb"}, "CHATMESSAGE #Ab A\nb", "CHATMESSAGE", " 31 STATUS SENDING", "31"},
  });
}

TEST(ChatMessages, FromProtocolThreeAMessageGoesOutWithoutItsCommandId) {
  CCommandRig rig;
  const COperation send(&Api::SendMessage, L"bob", L"Hi");
  rig.api.SetCommandId(true);
  rig.UseProtocol(2);
  send.Run(rig.api);
  EXPECT_THAT(rig.client.TakeLines(), testing::ElementsAre(testing::StartsWith("#")));

  rig.ExpectExchangesAt<3>({{send, "MESSAGE bob Hi", "CHATMESSAGE", " 31", "31"}});
  rig.client.Answer("MESSAGE bob Hi", Lines{});
  rig.ExpectFailure(send, kTimedOut, {"MESSAGE bob Hi"});
  EXPECT_TRUE(rig.api.GetCommandId());

  rig.api.SetCommandId(false);
  send.Run(rig.api);
  EXPECT_FALSE(rig.api.GetCommandId());
}

}  // namespace
}  // namespace Testing
