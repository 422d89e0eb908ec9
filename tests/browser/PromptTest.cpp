/*
 * Checks the prompt a page raises when it asks to use Orvix: its wording, its language, its place
 * on the screen and its answers to the keyboard. A test queues a handler with m_user.Expect before
 * the call that opens the prompt, because the handler examines the open dialog and presses its
 * buttons while that call waits. The answer is then seen in the call's result and, if it is to be
 * remembered, in StoredSite.
 */
#include "platform/Utf8.h"
#include "tests/browser/PageFixture.h"

namespace {

using namespace Testing;
using testing::HasSubstr;
using testing::StartsWith;

using CPromptTest = CPageFixture;

TEST_F(CPromptTest, NamesTheHostAndEachContext) {
  // The mask 15 below asks for four contexts at once, so four handlers are queued, in the order in
  // which the prompts come.
  for (const auto& [context, use] : {std::pair<std::string, std::string>{"voice services", "make voice, video"},
                                     {"messaging services", "send and receive chat messages"},
                                     {"account services", "access my user profile"},
                                     {"contact management", "create and manage contacts"}}) {
    // The strings are captured by copy, because the handlers run during Enable, after this loop
    // has ended.
    m_user.Expect([context, use](HWND prompt) {
      EXPECT_EQ(ItemText(prompt, IDC_HEADING), "A web page is attempting to use Orvix " + context);
      EXPECT_THAT(ItemText(prompt, IDC_MESSAGE),
                  StartsWith("A web page at example.com wants to use Orvix " + context + " to " + use));
      EXPECT_EQ(ItemText(prompt, IDC_DENY_SITE), "Do not allow this site to use Orvix " + context);
      Press(prompt, IDOK);
    });
  }
  EXPECT_EQ(Enable(15), S_OK);
}

TEST_F(CPromptTest, SpeaksTheClientsLanguage) {
  for (const auto& [language, cancel, rightToLeft] : {std::tuple{L"de", "Abbrechen", false}, {L"he", "ביטול", true}}) {
    SetClientLanguage(language);
    m_user.Expect([&](HWND prompt) {
      EXPECT_EQ(ItemText(prompt, IDCANCEL), cancel);
      EXPECT_EQ((GetWindowLongW(GetDlgItem(prompt, IDC_MESSAGE), GWL_EXSTYLE) & WS_EX_RTLREADING) != 0, rightToLeft);
    });
    Enable(apiContextVoice);
  }
}

TEST_F(CPromptTest, ShowsAHostileHostNameAsText) {
  // Only under an unknown scheme does the system let such a name pass.
  Load(L"other://a&b%domain%%context%\r\nssecurity_dialog_allow=x.example/");
  // This one-byte id gives the key "01" under which the answer is looked up below.
  m_site->securityId = {1};
  m_user.Expect([](HWND prompt) {
    // The carriage return and the line feed each turn into a space and the percent names stay
    // unexpanded, so the name can neither start a line of its own nor pull in other text.
    EXPECT_THAT(ItemText(prompt, IDC_MESSAGE),
                HasSubstr(" at a&b%domain%%context%  ssecurity_dialog_allow=x.example wants to use Orvix voice"));
    // Without this style the control would swallow the "&" and underline the "b".
    EXPECT_TRUE(GetWindowLongW(GetDlgItem(prompt, IDC_MESSAGE), GWL_STYLE) & SS_NOPREFIX);
    EXPECT_EQ(ItemText(prompt, IDC_ALLOW_SITE), "Allow this site to use Orvix voice services");
    // Choosing only marks the answer; OK gives it. An allowed site is stored as 2, a denied one as
    // 3.
    Press(prompt, IDC_ALLOW_SITE);
    Press(prompt, IDOK);
  });
  EXPECT_EQ(UseVoice(), S_OK);
  EXPECT_EQ(StoredSite(L"01"), "a&b%domain%%context%  ssecurity_dialog_allow=x.example 2 - - -");  // As it was shown.
}

TEST_F(CPromptTest, NamesThisComputerForAPageWithoutAHost) {
  wchar_t computer[MAX_PATH];
  DWORD length = MAX_PATH;
  ASSERT_TRUE(GetComputerNameExW(ComputerNameDnsHostname, computer, &length));
  m_zones.Set(URLZONE_LOCAL_MACHINE, apiContextVoice, 1);
  Load(L"file:///C:/page.html");
  m_user.Expect([&](HWND prompt) {
    EXPECT_THAT(ItemText(prompt, IDC_MESSAGE), HasSubstr(" at " + Platform::ToUtf8(computer) + " wants"));
  });
  Enable(apiContextVoice);
}

TEST_F(CPromptTest, BlocksThePagesWindowAndTakesEnterAsCancel) {
  Platform::Unique<HWND, DestroyWindow> page(
      CreateWindowW(L"Static", L"", WS_POPUP | WS_VISIBLE, 0, 0, 600, 400, nullptr, nullptr, nullptr, nullptr));
  m_site->window = page.get();
  m_user.Expect([&](HWND prompt) {
    EXPECT_FALSE(IsWindowEnabled(page.get()));
    RECT area;
    GetWindowRect(prompt, &area);
    // Centred over a 600 by 400 window at the origin, the prompt has its middle at 300, 200, so
    // opposite edges add up to 600 and 400. An odd width or height moves a sum by one.
    EXPECT_NEAR(area.left + area.right, 600, 1);
    EXPECT_NEAR(area.top + area.bottom, 400, 1);

    // IsDialogMessageW turns Enter into a press of the default button, as the focus is on a radio
    // button.
    MSG enter{GetFocus(), WM_KEYDOWN, VK_RETURN, 0, 0, {}};
    EXPECT_EQ(GetDlgCtrlID(enter.hwnd), IDC_ALLOW_ONCE);
    IsDialogMessageW(prompt, &enter);
    EXPECT_FALSE(IsWindowVisible(prompt));
  });
  EXPECT_EQ(UseVoice(), E_ACCESSDENIED);

  page.reset();  // Over a window that is gone, no prompt can be shown.
  EXPECT_EQ(UseVoice(), E_ACCESSDENIED);
}

TEST_F(CPromptTest, ArrowsMoveAmongTheAnswersOnly) {
  m_user.Expect([](HWND prompt) {
    // The focus starts on IDC_ALLOW_ONCE, and the mark follows it. The last step up leaves
    // IDC_DENY_SITE marked, so OK denies the call and stores 3.
    for (const auto& [key, answer] :
         {std::pair<WPARAM, int>{VK_DOWN, IDC_DENY_SITE}, {VK_DOWN, IDC_ALLOW_SITE}, {VK_UP, IDC_DENY_SITE}}) {
      MSG arrow{GetFocus(), WM_KEYDOWN, key, 0, 0, {}};
      IsDialogMessageW(prompt, &arrow);
      EXPECT_EQ(GetDlgCtrlID(GetFocus()), answer);
      EXPECT_TRUE(IsDlgButtonChecked(prompt, answer));
    }
    Press(prompt, IDOK);
  });
  EXPECT_EQ(UseVoice(), E_ACCESSDENIED);
  EXPECT_EQ(StoredSite(kSite), "example.com 3 - - -");
}

}  // namespace
