// The client as another program.
#include "tests/client/StandInProcess.h"
#include "tests/link/LinkFixture.h"
#include "tests/support/Pump.h"
#include "tests/support/ScopedRegistryValue.h"

namespace Testing {
namespace {

constexpr Text kKey = L"Software\\Orvix\\Phone";
constexpr Text kValue = L"OrvixPath";

/// Puts an empty key in the place of a root of the registry, so that an installed client plays no part.
class CEmptyRoot {
 public:
  CEmptyRoot(HKEY root, const wchar_t* name) : m_root(root), m_name(name) {
    m_software.Open(HKEY_CURRENT_USER, L"Software", KEY_ALL_ACCESS);
    RegDeleteTreeW(m_software.Get(), m_name);  // What a killed run has left.
    Platform::CRegistryKey key;
    key.Create(m_software.Get(), m_name);
    EXPECT_EQ(RegOverridePredefKey(m_root, key.Get()), ERROR_SUCCESS);
  }
  ~CEmptyRoot() {
    RegOverridePredefKey(m_root, nullptr);
    RegDeleteTreeW(m_software.Get(), m_name);
  }

 private:
  HKEY m_root;
  const wchar_t* m_name;
  Platform::CRegistryKey m_software;
};

/// No client is installed, and the fixture's own stays away.
class ClientProcess : public CLinkFixture {
 protected:
  void SetUp() override { client.Vanish(); }

  std::string Path() {
    return ValueOf([&](std::wstring& path) { return link.GetClientPath(path); });
  }

  static HWND MainWindow() { return FindWindowW(CStandInClient::kMainClass, nullptr); }

 private:
  CEmptyRoot m_machine{HKEY_LOCAL_MACHINE, L"OrvixAutoTestMachine"};
  CEmptyRoot m_user{HKEY_CURRENT_USER, L"OrvixAutoTestUser"};
};

TEST_F(ClientProcess, IsTalkedToUntilItIsKilledInTheMiddleOfAWait) {
  CStandInProcess first("> SLEEP\n> WAKE\nAWAKE\nMUTE ON\n");
  EXPECT_EQ(Variable(L"USER carol FULLNAME"), "Carol Cort\u00E9s");
  EXPECT_EQ(first.TakeLines(), (Lines{"PROTOCOL 8", "GET ORVIXVERSION", "#3 GET USER CAROL FULLNAME"}));
  EXPECT_HRESULT_SUCCEEDED(link.AllowClientForeground());

  link.inside = [&](const std::string& callback) {
    if (callback == "Mute(true)") first.Kill();
  };
  link.Execute(L"WAKE", L"AWAKE", nullptr, 0, false);  // Its lines are handled inside the next wait.
  EXPECT_EQ(Execute(L"SLEEP", L"X"), "0x80040200");
  EXPECT_EQ(Code(link.AllowClientForeground()), "0x80040200");

  CStandInProcess second({}, L"/after");
  EXPECT_EQ(Variable(L"MUTE"), "OFF");
}

TEST_F(ClientProcess, OnlyItsWindowsAreListenedTo) {
  client.Appear();
  client.AnswerDiscovery({CStandInClient::kPending});
  link.Attach(8, false);
  EXPECT_EQ(client.Send("MUTE ON"), 0);
  client.Announce(CStandInClient::kAttached);
  EXPECT_EQ(link.TakeCallbacks(), (Lines{"AttachmentStatus(1)", "AttachmentStatus(0)"}));

  const auto sendAs = [&](HWND sender) {
    char line[] = "MUTE ON";
    COPYDATASTRUCT data{0, sizeof line, line};
    return SendMessageW(client.Peer(), WM_COPYDATA, reinterpret_cast<WPARAM>(sender), reinterpret_cast<LPARAM>(&data));
  };
  const CStandInProcess other;
  EXPECT_EQ(sendAs(MainWindow()), 0);
  EXPECT_EQ(sendAs(nullptr), 0);
  EXPECT_EQ(link.TakeCallbacks(), Lines{});
  EXPECT_EQ(sendAs(link.Handle()), 1);  // Any window of the client's process will do.
  EXPECT_EQ(link.TakeCallbacks(), Lines{"Mute(true)"});

  client.AnswerDiscovery({});
  client.Announce(CStandInClient::kNotAvailable);
  ASSERT_EQ(link.Attach(8, true), S_OK);
  EXPECT_EQ(client.Send("MUTE ON"), 0);
  EXPECT_EQ(sendAs(MainWindow()), 1);
}

TEST_F(ClientProcess, RunsWhileAWindowOfAMainClassExists) {
  const std::pair<const wchar_t*, bool> cases[] = {
      {L"TOXMAINFORM", true},
      {L"tOxMainForm.UnicodeClass", true},
      {L"TVekMainForm.unicodeclass", true},
      {L"TVekMainForm", false},
      {L"tOxMainForm2", false},
  };
  for (const auto& [windowClass, running] : cases) {
    client.Appear(windowClass);
    EXPECT_EQ(link.IsClientRunning(), running) << windowClass;
  }
}

TEST_F(ClientProcess, TheUsersKeyHidesTheMachines) {
  EXPECT_EQ(Path(), "0x80040207");
  const CScopedRegistryValue machine(HKEY_LOCAL_MACHINE, kKey, kValue, L"machine.exe");
  EXPECT_EQ(Path(), "machine.exe");

  const auto withUsers = [&](const auto&... value) {
    const CScopedRegistryValue user(HKEY_CURRENT_USER, kKey, kValue, value...);
    return Path();
  };
  EXPECT_EQ(withUsers(std::wstring(259, L'u')), std::string(259, 'u'));
  EXPECT_EQ(withUsers(std::wstring(260, L'u')), "0x80040207");
  EXPECT_EQ(withUsers(L""), "0x80040207");
  EXPECT_EQ(withUsers(L"user.exe", REG_EXPAND_SZ), "0x80040207");
  EXPECT_EQ(withUsers(std::nullopt), "0x80040207");
}

TEST_F(ClientProcess, AFailureToStartPassesTheHookOnce) {
  EXPECT_EQ(Code(link.ShutdownClient()), "0x80040207");
  const CScopedRegistryValue path(HKEY_CURRENT_USER, kKey, kValue, L"C:\\no such\\client.exe");
  EXPECT_EQ(Code(link.StartClient(false, false)), "0x80040206");
  EXPECT_EQ(link.failures.size(), 2u);
}

TEST_F(ClientProcess, IsStartedWithItsSwitchesAndShutDown) {
  const struct {
    bool minimized, nosplash;
    const wchar_t* switches;
  } cases[] = {{true, true, L" /minimized /nosplash"}, {false, true, L" /nosplash"}};

  const CScopedRegistryValue path(HKEY_CURRENT_USER, kKey, kValue, CStandInProcess::Path());
  for (const auto& [minimized, nosplash, switches] : cases) {
    ASSERT_EQ(link.StartClient(minimized, nosplash), S_OK);
    const std::wstring commandLine = L'"' + CStandInProcess::Path() + L'"' + switches;
    EXPECT_TRUE(PumpUntil([&] { return FindWindowW(CStandInClient::kMainClass, commandLine.c_str()); })) << switches;
    EXPECT_TRUE(link.IsClientRunning());
    EXPECT_EQ(link.ShutdownClient(), S_OK);
    ASSERT_TRUE(PumpUntil([&] { return !link.IsClientRunning(); }));
  }
}

}  // namespace
}  // namespace Testing
