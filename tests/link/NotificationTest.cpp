// Which callback a line reaches, and with what.
#include "tests/link/LinkFixture.h"

namespace Testing {
namespace {

using Notification = CAttachedFixture;

struct Case {
  const char* line;
  const char* callback;
};

// With the target statuses and the search result below, these are all the callbacks.
constexpr Case kWellFormed[] = {
    {"CONNSTATUS ONLINE", "ConnectionStatus(3)"},
    {"USERSTATUS ORVIXME", "UserStatus(7)"},
    {"CALLHISTORYCHANGED", "CallHistory()"},
    {"IMHISTORYCHANGED", "MessageHistory()"},
    {"MUTE ON", "Mute(true)"},
    {"USER Bob ONLINESTATUS ORVIXME", "OnlineStatus(Bob|6)"},
    {"CALL 12 STATUS RINGING", "CallStatus(12|4)"},
    {"CALL 12 TRANSFER_STATUS TRANSFERRING", "CallTransferStatusChanged(12|21)"},
    {"CALL 12 DTMF #", "CallDtmfReceived(12|#)"},
    {"CALL 12 SEEN TRUE", "CallSeenStatusChanged(12|true)"},
    {"CALL 12 VAA_INPUT_STATUS TRUE", "CallInputStatusChanged(12|true)"},
    {"CALL 12 VIDEO_STATUS VIDEO_RECV_ENABLED", "CallVideoStatusChanged(12|2)"},
    {"CALL 12 VIDEO_SEND_STATUS RUNNING", "CallVideoSendStatusChanged(12|4)"},
    {"CALL 12 VIDEO_RECEIVE_STATUS PAUSED", "CallVideoReceiveStatusChanged(12|6)"},
    {"CHATMESSAGE 55 STATUS READ", "MessageStatus(55|3)"},
    {"AUTOAWAY ON", "AutoAway(true)"},
    {"VOICEMAIL 3 STATUS FAILED", "VoicemailStatus(3|12)"},
    {"APPLICATION app CONNECTING alice bob", "ApplicationConnecting(app|alice bob)"},
    {"APPLICATION app STREAMS  alice:1 \t  bob:2", "ApplicationStreams(app|alice:1 bob:2)"},
    {"APPLICATION app DATAGRAM alice:1   hello   world", "ApplicationDatagram(app|alice:1|hello   world)"},
    {"APPLICATION app SENDING alice:1=5", "ApplicationSending(app|alice:1=5)"},
    {"APPLICATION app RECEIVED alice:1=5", "ApplicationReceiving(app|alice:1=5)"},
    {"CONTACTS FOCUSED bob", "ContactsFocused(bob)"},
    {"GROUP 7 VISIBLE TRUE", "GroupVisible(7|true)"},
    {"GROUP 7 EXPANDED TRUE", "GroupExpanded(7|true)"},
    {"GROUP 7 USERS alice, bob", "GroupUsers(7|alice, bob)"},
    {"DELETED GROUP 7", "GroupDeleted(7)"},
    {"USER bob MOOD_TEXT  gone\n fishing ", "UserMood(bob|gone\n fishing)"},
    {"USER bob RECEIVEDAUTHREQUEST please add me", "UserAuthorizationRequestReceived(bob)"},
    {"SMS 9 STATUS FAILED", "SmsMessageStatusChanged(9|7)"},
    {"EVENT e1 CLICKED", "PluginEventClicked(e1)"},
    {"MENU_ITEM m1 CLICKED alice, bob CONTEXT CALL CONTEXT_ID 12", "PluginMenuItemClicked(m1|alice, bob|1|12)"},
    {"WALLPAPER C:\\my pictures\\sea.bmp", "WallpaperChanged(C:\\my pictures\\sea.bmp)"},
    {"FILETRANSFER 4 STATUS FAILED", "FileTransferStatusChanged(4|9)"},
    {"CHAT #alice/$bob;1a2b MEMBERS alice  bob", "ChatMembersChanged(#alice/$bob;1a2b|alice  bob)"},
    {"CHATMEMBER 42 ROLE LISTENER", "ChatMemberRoleChanged(42|4)"},
    {"SILENT_MODE ON", "SilentModeStatusChanged(true)"},
    {"UI_LANGUAGE et", "UILanguageChanged(et)"},
};

TEST_F(Notification, EachKindReachesItsCallback) {
  for (const auto& [line, callback] : kWellFormed) EXPECT_EQ(Notify(line), Lines{callback});
}

TEST_F(Notification, ALineCutAnywhereDoesNoHarm) {
  for (const auto& [line, callback] : kWellFormed) {
    for (std::string_view part = line; !part.empty(); part.remove_suffix(1)) client.Send(part);
    link.TakeCallbacks();
    EXPECT_EQ(Notify(line), Lines{callback});
  }
}

TEST_F(Notification, OddAndMissingWordsHaveTheirDefaults) {
  const Case cases[] = {
      {"\t user bob onlinestatus away ", "OnlineStatus(bob|2)"},
      {"CONNSTATUS", "ConnectionStatus(-1)"},
      {"CALL 99999999999999999999 STATUS NEW", "CallStatus(99999999999999999999|-1)"},
      {"MUTE on", "Mute(true)"},
      {"MUTE 1", "Mute(false)"},
      {"AUTOAWAY OFF", "AutoAway(false)"},
      {"SILENT_MODE OFF", "SilentModeStatusChanged(false)"},
      {"CALL 12 SEEN true", "CallSeenStatusChanged(12|true)"},
      {"CALL 12 SEEN FALSE", "CallSeenStatusChanged(12|false)"},
      {"CALL 12 VAA_INPUT_STATUS true", "CallInputStatusChanged(12|false)"},
      {"GROUP 7 VISIBLE", "GroupVisible(7|false)"},
      {"GROUP 7 EXPANDED FALSE", "GroupExpanded(7|false)"},
      {"GROUP 7 USERS", "GroupUsers(7|)"},
      {"APPLICATION app CONNECTING", "ApplicationConnecting(app|)"},
      {"APPLICATION app STREAMS", "ApplicationStreams(app|)"},
      {"APPLICATION app SENDING", "ApplicationSending(app|)"},
      {"APPLICATION app RECEIVED", "ApplicationReceiving(app|)"},
      {"APPLICATION app DATAGRAM alice:1", "ApplicationDatagram(app|alice:1|)"},
      {"CONTACTS FOCUSED", "ContactsFocused()"},
      {"USER bob MOOD_TEXT", "UserMood(bob|)"},
      {"menu_item m1 clicked context tools", "PluginMenuItemClicked(m1||4|)"},
  };
  for (const auto& [line, callback] : cases) EXPECT_EQ(Notify(line), Lines{callback});
}

TEST_F(Notification, ALineThatFitsNothingIsDropped) {
  for (const char* line : {
           "CALL 12 DURATION 60",
           "CALL 12 STATUS",
           "CHATMESSAGES 1, STATUS X",
           "MUTE",
           "#5 MUTE ON",
           "WALLPAPER ",
           "sms 17 target_statuses +1=TARGET_ACCEPTABLE",
           "SMS 17 TARGET_STATUSES 123=TARGET_ACCEPTABLE",
           "MENU_ITEM m1 CLICKED CONTEXT DESKTOP",
           "CHAT #c MEMBERS",
           "CHATMEMBER x42 ROLE LISTENER",
       }) {
    EXPECT_EQ(Notify(line), Lines{}) << line;
  }
}

TEST_F(Notification, FreeTextForgesNothing) {
  for (const char* line : {
           "CHATMESSAGE 55 BODY my STATUS READ",
           "CHATMESSAGE 55 BODY USER bob ONLINESTATUS ONLINE",
           "CHATMESSAGE 55 BODY x\nMUTE ON",
           "CHAT #c ONLINESTATUS ONLINE",
           "CHAT #c TOPIC our MEMBERS a",
           "CALL 12 SUBJECT a STATUS FINISHED",
           "SMS 9 BODY a STATUS FAILED",
           "VOICEMAIL 3 PARTNER_DISPNAME a STATUS FAILED",
           "FILETRANSFER 4 FILENAME a STATUS FAILED",
           "GROUP 7 DISPLAYNAME VISIBLE USERS",
           "USER bob FULLNAME a RECEIVEDAUTHREQUEST",
       }) {
    EXPECT_EQ(Notify(line), Lines{}) << line;
  }

  const Case cases[] = {
      {"USER bob MOOD_TEXT my ONLINESTATUS AWAY", "UserMood(bob|my ONLINESTATUS AWAY)"},
      {"USER bob RECEIVEDAUTHREQUEST a MOOD_TEXT b", "UserAuthorizationRequestReceived(bob)"},
      {"APPLICATION app DATAGRAM a:1 two STREAMS", "ApplicationDatagram(app|a:1|two STREAMS)"},
      {"APPLICATION streams RECEIVED connecting:1", "ApplicationReceiving(streams|connecting:1)"},
      {"GROUP 7 USERS visible", "GroupUsers(7|visible)"},
  };
  for (const auto& [line, callback] : cases) EXPECT_EQ(Notify(line), Lines{callback});
}

TEST_F(Notification, DatagramsAndGroupListsArriveWhole) {
  const std::string text = std::string(2000, 'a') + "\nb";
  EXPECT_EQ(Notify("APPLICATION app DATAGRAM s:1 \t" + text), Lines{"ApplicationDatagram(app|s:1|" + text + ")"});
  EXPECT_EQ(Notify("GROUP 7 USERS \t" + text), Lines{"GroupUsers(7|" + text + ")"});
}

TEST_F(Notification, EachTargetOfAnSmsHasACallback) {
  EXPECT_EQ(Notify("SMS 17 TARGET_STATUSES +123=TARGET_ACCEPTABLE, junk, +456=ODD"),
            (Lines{"SmsTargetStatusChanged(17|+123|2)", "SmsTargetStatusChanged(17|+456|-1)"}));
}

TEST_F(Notification, OnlyANonBlockingSearchWithAnIdFinishesByCallback) {
  const struct {
    const char *command, *reply;
    LONG id;
    bool blocking;
    Lines callbacks;
  } cases[] = {
      {"SEARCH USERS ali", "USERS alice, bob", 12, false, {"AsyncSearchUsersFinished(12|alice, bob)"}},
      {"SEARCH USERS ali", "USERS", 13, false, {"AsyncSearchUsersFinished(13|)"}},
      {"SEARCH USERS ali", "ERROR 4 No", 14, false, {}},
      {"SEARCH USERS ali", "USERS alice", 15, true, {}},
      {"SEARCH USERS ali", "USERS alice", 0, false, {}},
      {"SEARCH FRIENDS", "USERS alice", 16, false, {}},
  };
  for (const auto& [command, reply, id, blocking, callbacks] : cases) {
    client.Answer(command, reply);
    OrvixLink::COrvixCommand record;
    record.SetCommand(Platform::FromUtf8(command));
    record.SetExpected(L"USERS");
    record.SetId(id);
    record.SetBlocking(blocking);
    EXPECT_EQ(link.SendCommand(record), S_OK);
    EXPECT_EQ(link.TakeCallbacks(), callbacks) << id;
  }
}

TEST_F(Notification, AGroupsSizeFromANewerClientFetchesItsUsers) {
  client.Answer("GET GROUP 7 USERS", "GROUP 7 USERS  alice, bob ");
  EXPECT_EQ(Notify("GROUP 7 NROFUSERS 2"), Lines{"GroupUsers(7|alice, bob)"});
  EXPECT_EQ(Notify("GROUP 8 NROFUSERS 2"), Lines{"GroupUsers(8|)"});  // The client answers with an error.

  AttachTo("3.0.9.0");
  EXPECT_EQ(Notify("GROUP 7 NROFUSERS 2"), Lines{});
  EXPECT_EQ(client.TakeLines(), Lines{});
}

}  // namespace
}  // namespace Testing
