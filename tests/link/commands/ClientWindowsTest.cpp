#include "tests/link/commands/CommandRig.h"
#include "tests/support/Pump.h"

namespace Testing {
namespace {

TEST(ClientWindows, DialogsKeepTheBlanksOfEmptyParameters) {
  CCommandRig rig;
  rig.ExpectExchanges({
      {{&Api::OpenProfile}, "OPEN PROFILE  ", "OPEN PROFILE"},
      {{&Api::OpenUserInfo, L"Bob"}, "OPEN USERINFO Bob ", "OPEN USERINFO"},
      {{&Api::OpenConference}, "OPEN CONFERENCE  ", "OPEN CONFERENCE"},
      {{&Api::OpenSearch}, "OPEN SEARCH  ", "OPEN SEARCH"},
      {{&Api::OpenOptions, L"privacy"}, "OPEN OPTIONS privacy ", "OPEN OPTIONS"},
      {{&Api::OpenCallHistory}, "OPEN CALLHISTORY  ", "OPEN CALLHISTORY"},
      {{&Api::OpenContacts}, "OPEN CONTACTS  ", "OPEN CONTACTS"},
      {{&Api::OpenLiveTab}, "OPEN LIVETAB  ", "OPEN LIVETAB"},
      {{&Api::OpenDialpad}, "OPEN DIALPAD  ", "OPEN DIALPAD"},
      {{&Api::OpenSendContacts, L"Bob"}, "OPEN SENDCONTACTS Bob ", "OPEN SENDCONTACTS"},
      {{&Api::OpenBlockedUsers}, "OPEN BLOCKEDUSERS  ", "OPEN BLOCKEDUSERS"},
      {{&Api::OpenImportContacts}, "OPEN IMPORTCONTACTS  ", "OPEN IMPORTCONTACTS"},
      {{&Api::OpenGettingStarted}, "OPEN GETTINGSTARTED  ", "OPEN GETTINGSTARTED"},
      {{&Api::OpenAuthorization, L"Bob"}, "OPEN AUTHORIZATION Bob ", "OPEN AUTHORIZATION"},
      {{&Api::OpenVideoTest}, "OPEN VIDEOTEST  ", "OPEN VIDEOTEST"},
      {{&Api::OpenAddAFriend, L"Bob"}, "OPEN ADDAFRIEND Bob ", "OPEN ADDAFRIEND"},
      {{&Api::OpenIm, Id{L"Bob"}, L"A b"}, "OPEN IM Bob A b", "OPEN IM"},
      {{&Api::OpenSms, L"5"}, "OPEN SMS 5 ", "OPEN SMS"},
      {{&Api::OpenDialog, Id{L"Other"}, L"", L"B"}, "OPEN Other  B", "OPEN Other"},
      {{&Api::OpenSendContacts, L"Al,Bob"}, "OPEN SENDCONTACTS Al,Bob ", "OPEN SENDCONTACTS"},
      {{&Api::OpenFileTransfer, Id{L"Bob"}, L"A b"}, "OPEN FILETRANSFER Bob IN A b", "OPEN FILETRANSFER"},
      {{&Api::OpenFileTransfer, L"", L"A b"}, "OPEN FILETRANSFER  IN A b", "OPEN FILETRANSFER"},
      {{&Api::OpenFileTransfer, L"", L""}, "OPEN FILETRANSFER ", "OPEN FILETRANSFER"},
  });
}

TEST(ClientWindows, ActionsAndVariables) {
  CCommandRig rig("1.3.0.42");
  rig.ExpectExchanges({
      {{&Api::Focus}, "FOCUS"},
      {{&Api::Minimize}, "MINIMIZE"},
      {{&Api::BtnPressed, L"a"}, "BTN_PRESSED a", "BTN_PRESSED "},
      {{&Api::BtnReleased, L"a"}, "BTN_RELEASED a", "BTN_RELEASED "},
      {{&Api::Name, L"My program"}, "NAME My program", "NAME"},
      {{&Api::ResetIdleTimer}, "RESETIDLETIMER"},
      {{&Api::SetWallpaper, L"A b.png"}, "SET WALLPAPER A b.png", "WALLPAPER"},
      {{&Api::SetSilentMode, true}, "SET SILENT_MODE ON", "SILENT_MODE"},
      {{&Api::SetUiLanguage, L"nl"}, "SET UI_LANGUAGE nl", "UI_LANGUAGE"},
  });
  rig.ExpectReadings({
      {{&Api::GetOrvixVersion}, "GET ORVIXVERSION"},
      {{&Api::GetWallpaper}, "GET WALLPAPER"},
      {{&Api::GetSilentMode}, "GET SILENT_MODE", "on ", true},
      {{&Api::GetUiLanguage}, "GET UI_LANGUAGE"},
  });
}

TEST(ClientWindows, AnOldClientIsMinimisedThroughItsWindow) {
  CCommandRig rig("1.3.9.41", CStandInClient::kMainClass);
  ShowWindow(rig.client.Window(), SW_SHOWNOACTIVATE);
  EXPECT_EQ(rig.api.Minimize(), S_OK);
  EXPECT_TRUE(PumpUntil([&] { return IsIconic(rig.client.Window()); }));
  EXPECT_EQ(rig.client.TakeLines(), Lines{});

  rig.client.Vanish();
  EXPECT_EQ(rig.api.Minimize(), kNotAttached);
}

TEST(ClientWindows, NothingOpensWhenTheClientRefusesTheLink) {
  CCommandRig rig;
  rig.client.AnswerDiscovery({CStandInClient::kRefused});
  rig.client.Announce(CStandInClient::kRefused);
  rig.ExpectFailure({&Api::OpenProfile}, kRefused, {});
  rig.ExpectFailure({&Api::Focus}, kRefused, {});
  rig.ExpectInvalid({{&Api::OpenIm, L"bob eve", L"Hi"}});  // Arguments are judged before any attach.
}

}  // namespace
}  // namespace Testing
