#include "tests/link/LinkFixture.h"

namespace Testing {
namespace {

/// The client answers every read with "asked".
class Cache : public CAttachedFixture {
 protected:
  void SetUp() override {
    CAttachedFixture::SetUp();
    client.AnswerOthers([](const std::string& command) { return Lines{command.substr(4) + " asked"}; });
  }
};

TEST_F(Cache, KeepsWhatALineTells) {
  const struct {
    const char* line;
    const wchar_t* key;
    const char* value;
  } cases[] = {
      {"CALL 12 STATUS RINGING", L"call 12 status", "RINGING"},
      {"#77 call 12 status inProgress \t", L"CALL 12 STATUS", "inProgress"},
      {"CHAT #alice/$bob;1a2b TOPIC", L"CHAT #ALICE/$BOB;1A2B TOPIC", ""},
      {"CHATMESSAGE 55 BODY a\nb", L"CHATMESSAGE 55 BODY", "a\nb"},
      {"CHATMEMBER 5 ROLE USER", L"CHATMEMBER 5 ROLE", "USER"},
      {"APPLICATION a STREAMS s", L"APPLICATION a STREAMS", "s"},
      {"GROUP 7 DISPLAYNAME Friends", L"GROUP 7 DISPLAYNAME", "Friends"},
      {"SMS 1 BODY hi", L"SMS 1 BODY", "hi"},
      {"USER +1.b-c,* CITY Oslo", L"USER +1.b-c,* CITY", "Oslo"},
      {"VOICEMAIL 1 OUTPUT x", L"VOICEMAIL 1 OUTPUT", "x"},
      {"PROFILE PSTN_BALANCE_CURRENCY EUR", L"PROFILE PSTN_BALANCE_CURRENCY", "EUR"},
      {"profile fullname  John", L"PROFILE FULLNAME", " John"},

      {"CALL 12 OUTPUT x", L"CALL 12 OUTPUT", "asked"},
      {"CALL 12 INPUT x", L"CALL 12 INPUT", "asked"},
      {"CALL 12 CAPTURE_MIC x", L"CALL 12 CAPTURE_MIC", "asked"},
      {"GROUP 7 USERS a, b", L"GROUP 7 USERS", "asked"},
      {"#77 GROUP 7 NROFUSERS 2", L"GROUP 7 NROFUSERS", "asked"},
      {"CHAT #x MEMBEROBJECTS 1", L"CHAT #x MEMBEROBJECTS", "asked"},
      {"FILETRANSFER 1 STATUS NEW", L"FILETRANSFER 1 STATUS", "asked"},
      {"SILENT_MODE ON", L"SILENT_MODE", "asked"},
  };
  for (const auto& [line, key, value] : cases) {
    client.Send(line);  // The read itself must take it from the queue.
    EXPECT_EQ(Variable(key), value) << line;
  }
}

TEST_F(Cache, KnowsTheGeneralVariables) {
  const std::pair<const char*, Lines> families[] = {
      {"",
       {"AEC", "AEG", "AUDIO_IN", "AUDIO_OUT", "AUTOAWAY", "AVATAR", "CONNSTATUS", "CURRENTUSERHANDLE", "MUTE",
        "PCSPEAKER", "RINGER", "RINGTONE", "ORVIXVERSION", "UI_LANGUAGE", "USERSTATUS", "VIDEO_IN", "WALLPAPER"}},
      {"PRIVILEGE ", {"ORVIXIN", "ORVIXOUT", "VOICEMAIL"}},
      {"PROFILE ",
       {"ABOUT",
        "BIRTHDAY",
        "CALL_APPLY_CF",
        "CALL_FORWARD_RULES",
        "CALL_NOANSWER_TIMEOUT",
        "CALL_SEND_TO_VM",
        "CITY",
        "COUNTRY",
        "FULLNAME",
        "HOMEPAGE",
        "IPCOUNTRY",
        "LANGUAGES",
        "MOOD_TEXT",
        "PHONE_HOME",
        "PHONE_MOBILE",
        "PHONE_OFFICE",
        "PROVINCE",
        "PSTN_BALANCE",
        "SEX",
        "TIMEZONE"}},
  };
  for (const auto& [family, names] : families) {
    for (const std::string& name : names) {
      client.Send(family + name + " told");
      EXPECT_EQ(Variable(Platform::FromUtf8(family + name)), "told") << name;
    }
  }
}

TEST_F(Cache, AReplyServesTheNextReadUntilTheCacheIsCleared) {
  const auto read = [&] {
    EXPECT_EQ(ValueOf([&](auto& value) { return link.GetProperty(L"USER", L"bob", L"CITY", value); }), "asked");
    return client.TakeCommands();
  };
  EXPECT_EQ(read(), Lines{"GET USER BOB CITY"});
  EXPECT_EQ(read(), Lines{});
  link.ClearCache();
  EXPECT_EQ(read(), Lines{"GET USER BOB CITY"});

  client.Announce(CStandInClient::kAvailable);
  EXPECT_EQ(read(), Lines{});
  client.Announce(CStandInClient::kNotAvailable);
  EXPECT_EQ(read(), Lines{"GET USER BOB CITY"});
}

TEST_F(Cache, SwitchedOffItNeitherAnswersNorKeeps) {
  Notify("MUTE ON");
  link.SetCache(false);
  EXPECT_EQ(Variable(L"MUTE"), "asked");
  Notify("AUTOAWAY ON");
  link.SetCache(true);
  EXPECT_EQ(Variable(L"AUTOAWAY"), "asked");
  EXPECT_EQ(Variable(L"MUTE"), "asked");  // What it held before may be out of date.
}

TEST_F(Cache, IsUpdatedBetweenTheReplyAndTheNotification) {
  Notify("MUTE OFF");
  Lines seen;
  link.recordsTraffic = true;
  link.inside = [&](const std::string& callback) { seen.push_back(callback + ' ' + Variable(L"MUTE")); };
  Notify("MUTE ON");
  EXPECT_EQ(seen, (Lines{"Reply(|MUTE ON) OFF", "Mute(true) ON"}));
}

}  // namespace
}  // namespace Testing
