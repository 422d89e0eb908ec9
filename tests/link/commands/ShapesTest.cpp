#include "tests/link/commands/CommandRig.h"

namespace Testing {
namespace {

TEST(Shapes, Conversions) {
  CCommandRig rig;
  rig.ExpectReadings({
      {{&Api::GetCallTransferActive, L"1"}, "GET CALL 1 TRANSFER_ACTIVE", "TRUEX", false},
      {{&Api::GetChatMemberIsActive, L"1"}, "GET CHATMEMBER 1 IS_ACTIVE", "true", false},
      {{&Api::GetChatMemberIsActive, L"1"}, "GET CHATMEMBER 1 IS_ACTIVE", "TRUE ", false},
      {{&Api::GetMute}, "GET MUTE", "ONE", false},
      {{&Api::GetCallDuration, L"1"}, "GET CALL 1 DURATION", "x12", 0},
      {{&Api::GetCallDuration, L"1"}, "GET CALL 1 DURATION", " -5s", -5},
      {{&Api::GetCallDuration, L"1"}, "GET CALL 1 DURATION", "99999999999", 2147483647},
      {{&Api::GetCallStatus, L"1"}, "GET CALL 1 STATUS", "RING", clsUnknown},
  });
  rig.ExpectExchanges({
      {{&Api::FindChatUsingBlob, L"b"}, "CHAT FINDUSINGBLOB b", "CHAT ", "#a\tSTATUS", "#a"},
  });
}

TEST(Shapes, AReplyWithoutAValueGivesTheEmptyZeroOrUnknownResult) {
  CCommandRig rig;
  rig.api.SetCommandId(true);  // So that any line counts as the reply.
  const std::pair<COperation, Output> rows[] = {
      {{&Api::GetCallSubject, L"1"}, ""},
      {{&Api::GetCallDuration, L"1"}, 0},
      {{&Api::GetCallStatus, L"1"}, clsUnknown},
      {{&Api::GetFileTransferType, L"1"}, -1},
      {{&Api::GetMute}, false},
      {{&Api::GetUserCountry, L"bob"}, ""},
      {{&Api::GetSmsChunkCharactersLeft, L"1", L"-1"}, 0},
      {{&Api::GetRingtoneStatus, L"1"}, ""},
      {{&Api::SearchActiveCalls}, ""},
      {{&Api::PlaceCall, L"bob", L"", L"", L""}, ""},
      {{&Api::SendVoicemail, L"bob"}, 0},
  };
  for (const char* reply : {"", "CALL", "SOMETHING ELSE THAT IS LONGER THAN ANY ECHO 1"}) {
    rig.client.AnswerOthers([reply](const std::string&) { return Lines{reply}; });
    for (const auto& [operation, output] : rows) {
      const auto outcome = operation.Run(rig.api);
      SCOPED_TRACE(rig.client.TakeLines().at(0) + " -> " + reply);
      EXPECT_EQ(outcome.result, S_OK);
      EXPECT_EQ(outcome.output, output.text);
    }
  }
}

TEST(Shapes, AnyWhiteSpaceSplitsAWord) {
  CCommandRig rig;
  rig.ExpectInvalid({
      {&Api::AlterChatBookmark, L"#a\tDISBAND"},
      {&Api::AlterChatBookmark, L"#a\nDISBAND"},
      {&Api::AlterChatBookmark, L" #a\rDISBAND "},
      {&Api::SendMessage, L"bob hello", L""},
      {&Api::OpenIm, L"bob hello", L""},
      {&Api::OpenIm, L"bob\thello", L"there"},
      {&Api::OpenUserInfo, L"bob smith"},
      {&Api::OpenDialog, L"IM", L"bob hello", L""},
      {&Api::OpenDialog, L"IM X", L"", L""},
  });
}

TEST(Shapes, TextsThatCannotChangeTheCommandGoOutAsTheyAre) {
  CCommandRig rig;
  rig.ExpectExchanges({
      {{&Api::AlterChatBookmark, L" #a\t"}, "ALTER CHAT  #a\t BOOKMARK", "ALTER CHAT BOOKMARK"},
      {{&Api::AlterChatBookmark, L""}, "ALTER CHAT  BOOKMARK", "ALTER CHAT BOOKMARK"},
      {{&Api::GetUserCity, L" bob\t"}, "GET USER BOB CITY", "USER BOB CITY", " Oslo", "Oslo"},
      {{&Api::SetCallSeen, L"\t12 "}, "SET CALL 12 SEEN", "CALL 12 STATUS"},
      {{&Api::CreateApplication, L"My game"}, "CREATE APPLICATION My game"},
      {{&Api::SetProperty, L"USER", L"a b", L"C", L"\""}, "SET USER a b C \"", "USER a b C"},
      {{&Api::GetProperty, L"USER", L"a b", L"C"}, "GET USER A B C", "USER A B C", " d", "d"},
      {{&Api::SetVariable, L"a b", L"c"}, "SET A B c", "A B"},
      {{&Api::OpenIm, L" bob ", L"hello there"}, "OPEN IM  bob  hello there", "OPEN IM"},
  });
}

}  // namespace
}  // namespace Testing
