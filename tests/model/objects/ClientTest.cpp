// The client's program and windows, and the entries that a caller adds to them.
#include "tests/client/StandInProcess.h"
#include "tests/model/objects/ObjectFixture.h"
#include "tests/support/Pump.h"
#include "tests/support/ScopedRegistryValue.h"

namespace Testing {
namespace {

using ClientProgram = ObjectFixture;

TEST_F(ClientProgram, Windows) {
  const LateBound program = orvix.Get("Client");
  ExpectExchanges(program,
                  {
                      {Do("Minimize"), "MINIMIZE"},
                      {Do("Focus"), "FOCUS"},
                      {Do("OpenProfileDialog"), "OPEN PROFILE  "},
                      {Do("OpenUserInfoDialog", "bob"), "OPEN USERINFO bob "},
                      {Do("OpenConferenceDialog"), "OPEN CONFERENCE  "},
                      {Do("OpenSearchDialog"), "OPEN SEARCH  "},
                      {Do("OpenOptionsDialog", "privacy"), "OPEN OPTIONS privacy "},
                      {Do("OpenCallHistoryTab"), "OPEN CALLHISTORY  "},
                      {Do("OpenContactsTab"), "OPEN CONTACTS  "},
                      {Do("OpenDialpadTab"), "OPEN DIALPAD  "},
                      {Do("OpenSendContactsDialog"), "OPEN SENDCONTACTS  "},
                      {Do("OpenSendContactsDialog", "bob"), "OPEN SENDCONTACTS bob "},
                      {Do("OpenBlockedUsersDialog"), "OPEN BLOCKEDUSERS  "},
                      {Do("OpenImportContactsWizard"), "OPEN IMPORTCONTACTS  "},
                      {Do("OpenGettingStartedWizard"), "OPEN GETTINGSTARTED  "},
                      {Do("OpenAuthorizationDialog", "bob"), "OPEN AUTHORIZATION bob "},
                      {Do("OpenDialog", "X"), "OPEN X  "},
                      {Do("OpenDialog", "X", "a", "b"), "OPEN X a b"},
                      {Do("OpenVideoTestDialog"), "OPEN VIDEOTEST  "},
                      {Do("OpenAddContactDialog"), "OPEN ADDAFRIEND  "},
                      {Do("OpenAddContactDialog", "bob"), "OPEN ADDAFRIEND bob "},
                      {Do("OpenMessageDialog", "bob"), "OPEN IM bob "},
                      {Do("OpenMessageDialog", "bob", "Hi you"), "OPEN IM bob Hi you"},
                      {Do("OpenFileTransferDialog", "bob", "c:\\My files"), "OPEN FILETRANSFER bob IN c:\\My files"},
                      {Do("OpenSmsDialog", "3"), "OPEN SMS 3 "},
                      {Do("OpenLiveTab"), "OPEN LIVETAB  "},
                      {Do("ButtonPressed", "5"), "BTN_PRESSED 5"},
                      {Do("ButtonReleased", "5"), "BTN_RELEASED 5"},
                      {Put("Wallpaper", "a b.png"), "SET WALLPAPER a b.png"},
                  });
  ExpectReadings(program, "", {{"Wallpaper", "WALLPAPER"}});
  // The second parameter always follows the first, so the first cannot hold a blank.
  ExpectLocal(program, {
                           {Do("OpenMessageDialog", "bob hello"), kInvalidArgument},
                           {Do("OpenUserInfoDialog", "bob smith"), kInvalidArgument},
                           {Do("OpenDialog", "IM", "bob hello"), kInvalidArgument},
                       });
}

TEST_F(ClientProgram, IsStartedAndShutDown) {
  const CScopedRegistryValue path(HKEY_CURRENT_USER, L"Software\\Orvix\\Phone", L"OrvixPath", CStandInProcess::Path());
  const LateBound program = orvix.Get("Client");
  const std::pair<Use, const wchar_t*> rows[] = {{Do("Start", true), L" /minimized"},
                                                 {Do("Start", kOne, true), L" /nosplash"}};
  for (const auto& [start, switches] : rows) {
    const std::wstring commandLine = L'"' + CStandInProcess::Path() + L'"' + switches;
    ASSERT_EQ(start.on(program).text, "");
    EXPECT_TRUE(PumpUntil([&] { return FindWindowW(CStandInClient::kMainClass, commandLine.c_str()); })) << switches;
    EXPECT_EQ(program.Get("IsRunning").text, "True");
    EXPECT_EQ(program.Call("Shutdown").text, "");
    ASSERT_TRUE(PumpUntil([&] { return program.Get("IsRunning").text == "False"; }));
  }
}

TEST_F(ClientProgram, PluginEntriesAreMade) {
  const LateBound program = orvix.Get("Client");
  Expect(program, Do("CreateEvent", "e", "A b", "C d"), {{R"(CREATE EVENT e CAPTION "A b" HINT "C d")"}},
         "PluginEvent e");
  const auto expectItem = [&](const Use& use, const std::string& rest) {
    Expect(program, use, {{"CREATE MENU_ITEM m CONTEXT " + rest}}, "PluginMenuItem m");
  };
  expectItem(
      Do("CreateMenuItem", "m", pluginContextContact, "A"),
      R"(CONTACT CAPTION "A" HINT "" ICON "" ENABLED true CONTACT_TYPE_FILTER ALL ENABLE_MULTIPLE_CONTACTS false)");
  expectItem(
      Do("CreateMenuItem", "m", pluginContextContact, "A", "B", "C", kOne, pluginContactTypeOrvix, true),
      R"(CONTACT CAPTION "A" HINT "B" ICON "C" ENABLED false CONTACT_TYPE_FILTER ORVIX ENABLE_MULTIPLE_CONTACTS true)");
  ExpectLocal(program, {{Do("CreateMenuItem", "m", 5, "A"), kInvalidArgument}});
}

TEST_F(ClientProgram, PluginEntriesAreChangedAndDeleted) {
  const auto children = EveryChild();
  ExpectExchanges(children.at("IPluginEvent"), {{Do("Delete"), "DELETE EVENT e"}});
  ExpectExchanges(children.at("IPluginMenuItem"), {
                                                      {Put("Caption", "A b"), R"(SET MENU_ITEM m CAPTION "A b")"},
                                                      {Put("Hint", "A b"), R"(SET MENU_ITEM m HINT "A b")"},
                                                      {Put("Enabled", true), "SET MENU_ITEM m ENABLE true"},
                                                      {Put("Enabled", kOne), "SET MENU_ITEM m ENABLE false"},
                                                      {Do("Delete"), "DELETE MENU_ITEM m"},
                                                  });
}

}  // namespace
}  // namespace Testing
