/*
 * Checks when a page may use the control's voice, messaging, account and contacts contexts. A test
 * plants zone policies or site values, loads a control, queues the user's answers and then calls
 * it; the result, the lines that reached the client and the stored site show what was decided.
 * Answers must be queued before the call that prompts, since an unexpected prompt fails the test.
 * Loading again gives a new control, which knows only what the registry holds and not what the
 * last one was allowed.
 */
#include "platform/Win32.h"

#include <shlguid.h>

#include "tests/browser/PageFixture.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/Pump.h"

namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

// Enabled goes through late binding, so its text is "True", "False" or the code of the failure.
class CPermissionsTest : public CPageFixture {
 protected:
  /// What a script gets for `ApiSecurityContextEnabled`.
  std::string Enabled(int mask) const { return LateBound(m_orvix).Get("ApiSecurityContextEnabled", mask).text; }

  /// The events that the page gets when the client sends `line`.
  std::vector<std::string> EventsFor(std::string_view line) {
    EXPECT_EQ(m_orvix->Attach(8, VARIANT_TRUE), S_OK);
    // Drops what attaching sent, so that a later look at the client's lines sees only what came
    // after.
    m_client.TakeLines();
    CEventRecorder events(m_orvix.Get(), DIID__IOrvixEvents);
    m_client.Send(line);
    // The events have to be delivered before the recorder is read.
    PumpMessages();
    return events.TakeStrings();
  }
};

TEST_F(CPermissionsTest, ANewControlSuppliesTheZonePoliciesThatAreMissing) {
  EXPECT_EQ(m_zones.Policies(URLZONE_LOCAL_MACHINE), "0 0 0 0");
  EXPECT_EQ(m_zones.Policies(URLZONE_INTRANET), "0 0 1 0");
  EXPECT_EQ(m_zones.Policies(URLZONE_TRUSTED), "0 0 1 0");
  EXPECT_EQ(m_zones.Policies(URLZONE_INTERNET), "1 1 1 1");
  EXPECT_EQ(m_zones.Policies(URLZONE_UNTRUSTED), "3 3 3 3");

  // What is already there must survive the next control: the 3 stays, and the contacts value,
  // spoilt by its size of 2, shows as "?" and is not replaced by the default 1.
  m_zones.Set(URLZONE_INTERNET, apiContextVoice, 3);
  m_zones.Set(URLZONE_INTERNET, apiContextContacts, 0, URLZONEREG_HKCU, 2);
  Load(kUrl);
  EXPECT_EQ(m_zones.Policies(URLZONE_INTERNET), "3 1 1 ?");
}

TEST_F(CPermissionsTest, ThePagesZoneDecides) {
  // A local file belongs to the local machine zone, whose policies are all 0, so no prompt is
  // queued.
  Load(L"file:///C:/page.html");
  EXPECT_EQ(Enable(15), S_OK);
  EXPECT_EQ(UseVoice(), S_OK);

  // This moves the site out of the internet zone into one whose policies are all 3, which refuses
  // without asking.
  PutInZone(L"example.com", URLZONE_UNTRUSTED);
  Load(kUrl);
  for (const int mask : {1, 2, 4, 8}) EXPECT_EQ(Enable(mask), E_ACCESSDENIED);
  EXPECT_EQ(UseVoice(), E_ACCESSDENIED);
}

TEST_F(CPermissionsTest, TheHighestOfUserMachineAndSiteHolds) {
  constexpr LONG kUnreadable = 100;
  enum Outcome { kAllowed, kAsked, kDenied };
  // Unreadable values drop out and the highest of the rest counts: 0 allows, 1 asks, 2 allows, and
  // 3 or more denies. So 1, 1 and 2 give 2, which allows without a prompt, and 3, 0 and 2 give 3,
  // which denies. With nothing readable the user is asked. A site value of -1 is the largest
  // DWORD, so it denies.
  constexpr struct {
    LONG user, machine, site;
    Outcome outcome;
  } kCases[] = {
      {0, kUnreadable, kUnreadable, kAllowed},
      {1, 1, 2, kAllowed},
      {0, 0, 1, kAsked},
      {kUnreadable, kUnreadable, kUnreadable, kAsked},
      {3, 0, 2, kDenied},
      {0, 3, 2, kDenied},
      {0, 0, 3, kDenied},
      {4, 0, 2, kDenied},
      {0, 0, -1, kDenied},
  };
  for (const auto& [user, machine, site, outcome] : kCases) {
    SCOPED_TRACE(testing::Message() << user << ' ' << machine << ' ' << site);
    // What is unreadable would allow, if it were read all the same.
    for (const auto& [scope, policy] : {std::pair{URLZONEREG_HKCU, user}, {URLZONEREG_HKLM, machine}}) {
      m_zones.Set(URLZONE_INTERNET, apiContextVoice, policy % kUnreadable, scope, policy == kUnreadable ? 3 : 4);
    }
    Platform::CRegistryKey key;
    key.Create(HKEY_CURRENT_USER, SitePath(kSite).c_str());
    // 100 becomes 0, stored under the wrong type, while -1 stays -1.
    const LONG value = site % kUnreadable;
    RegSetValueExW(key.Get(), ContextKey(apiContextVoice), 0, site == kUnreadable ? REG_BINARY : REG_DWORD,
                   reinterpret_cast<const BYTE*>(&value), sizeof(value));
    // A new control, because the last one may hold on to what an earlier case allowed.
    Load(kUrl);

    EXPECT_EQ(Enabled(apiContextVoice), outcome == kAllowed ? "True" : "False");
    // Queued only after the query above, which must answer "False" without prompting.
    if (outcome == kAsked) m_user.Expect();
    EXPECT_EQ(UseVoice(), outcome == kAllowed ? S_OK : E_ACCESSDENIED);
  }
}

TEST_F(CPermissionsTest, CancelAsksAgainAndAllowingOnceLastsAsLongAsTheControl) {
  m_user.Expect([](HWND prompt) {
    Press(prompt, IDC_ALLOW_SITE);
    Press(prompt, IDCANCEL);
  });
  // Cancel outweighs the choice made before it: nothing is allowed, and the next call asks afresh.
  EXPECT_EQ(UseVoice(), E_ACCESSDENIED);
  // OK alone takes the choice that the prompt opens with, which allows once.
  m_user.Expect([](HWND prompt) { Press(prompt, IDOK); });
  EXPECT_EQ(UseVoice(), S_OK);
  // No answer is queued, so this passes only if the control remembers the last one.
  EXPECT_EQ(UseVoice(), S_OK);
  EXPECT_EQ(Enabled(apiContextVoice), "True");
  // A mask is enabled only when all its contexts are, and account is still undecided.
  EXPECT_EQ(Enabled(apiContextVoice | apiContextAccount), "False");
  EXPECT_EQ(StoredSite(kSite), "");

  Load(kUrl);
  EXPECT_EQ(Enabled(apiContextVoice), "False");
}

TEST_F(CPermissionsTest, RemembersAnAnswerForTheSiteAndTheContext) {
  Answer(IDC_ALLOW_SITE);
  EXPECT_EQ(UseVoice(), S_OK);
  Answer(IDC_DENY_SITE);
  EXPECT_EQ(Enable(apiContextContacts), E_ACCESSDENIED);
  // 2 stands for allowed and 3 for denied; messaging and account were not asked about and have no
  // value.
  EXPECT_EQ(StoredSite(kSite), "example.com 2 - - 3");

  // Another page of the same site shares its key, so the new control finds both answers there and
  // asks nothing.
  Load(L"http://example.com/other.html");
  EXPECT_EQ(UseVoice(), S_OK);
  EXPECT_EQ(Enable(apiContextContacts), E_ACCESSDENIED);
  Load(L"http://example.org/");
  EXPECT_EQ(Enabled(apiContextVoice), "False");
}

TEST_F(CPermissionsTest, WhileThePromptIsOpenNoOtherCallCanAsk) {
  constexpr struct {
    int choice, button;
    HRESULT outcome;
    const char* stored;
  } kCases[] = {
      {IDC_ALLOW_ONCE, IDOK, S_OK, ""},
      {IDC_ALLOW_SITE, IDOK, S_OK, "example.com 2 - - -"},
      {IDC_DENY_SITE, IDOK, E_ACCESSDENIED, "example.com 3 - - -"},
      {IDC_ALLOW_SITE, IDCANCEL, E_ACCESSDENIED, ""},
  };
  // Asks for something of the account context, and checks that a refusal sends the client nothing.
  const auto useAccount = [&] {
    const HRESULT result = LateBound(m_orvix).Get("CurrentUserHandle").result;
    EXPECT_THAT(m_client.TakeLines(), IsEmpty());
    return result;
  };
  m_zones.Set(URLZONE_INTERNET, apiContextMessaging, 0);
  for (const auto& [choice, button, outcome, stored] : kCases) {
    SCOPED_TRACE(testing::Message() << choice << ' ' << button);
    // The answer stored by the case before would otherwise settle this one without a prompt.
    RegDeleteTreeW(HKEY_CURRENT_USER, SitePath(kSite).c_str());
    Load(kUrl);
    // The page's other code, which the prompt's loop runs; a second prompt would fail the test as unexpected.
    m_user.Expect([&](HWND prompt) {
      // Even the context being asked about is refused at once; it neither waits for the answer nor
      // opens a second prompt.
      EXPECT_EQ(UseVoice(), E_ACCESSDENIED);
      EXPECT_EQ(useAccount(), E_ACCESSDENIED);
      EXPECT_EQ(Enable(apiContextMessaging), S_OK);  // Its zone decides it without asking.
      Press(prompt, choice);
      Press(prompt, button);
    });
    EXPECT_EQ(UseVoice(), outcome);
    EXPECT_EQ(StoredSite(kSite), stored);

    // Cancel has settled nothing, so the same call prompts again. After OK the answer holds, even
    // one given for once, and a prompt would be unexpected.
    if (button == IDCANCEL) m_user.Expect();
    EXPECT_EQ(UseVoice(), outcome);
    m_user.Expect();  // The calls inside the prompt decided nothing for the other context.
    EXPECT_EQ(useAccount(), E_ACCESSDENIED);
  }
}

TEST_F(CPermissionsTest, AnAnswerThatCannotBeRememberedDecidesNothing) {
  m_site->securityId.emplace(300, 'x');  // Too long for the name of a key.
  Answer(IDC_ALLOW_SITE);
  // The failure to store reaches the caller, and the choice is not kept for this control alone
  // either.
  EXPECT_EQ(UseVoice(), E_FAIL);
  EXPECT_EQ(Enabled(apiContextVoice), "False");
}

TEST_F(CPermissionsTest, EnablesContextsInTurnUpToTheFirstRefusal) {
  EXPECT_EQ(Enable(16), E_INVALIDARG);
  // One unknown bit spoils the whole mask, though 1 by itself is valid. The text is the code of
  // E_INVALIDARG.
  EXPECT_EQ(Enabled(17), "0x80070057");
  EXPECT_EQ(m_orvix->get_ApiSecurityContextEnabled(apiContextVoice, nullptr), E_POINTER);
  // An empty mask asks for nothing, so it succeeds without a prompt.
  EXPECT_EQ(Enable(0), S_OK);
  EXPECT_EQ(Enabled(0), "True");

  // Two answers serve three contexts: messaging is allowed and stored as 2, account is denied as
  // 3, and the refusal ends the call before contacts is asked about, which leaves its "-".
  Answer(IDC_ALLOW_SITE);
  Answer(IDC_DENY_SITE);
  EXPECT_EQ(Enable(apiContextMessaging | apiContextAccount | apiContextContacts), E_ACCESSDENIED);
  EXPECT_EQ(StoredSite(kSite), "example.com - 2 3 -");
}

TEST_F(CPermissionsTest, AnEventNeverPromptsAndRawAccessIsNeverAllowed) {
  // The voice policy is 1 here, for which a call would ask; the event is dropped instead.
  EXPECT_THAT(EventsFor("MUTE ON"), IsEmpty());
  m_zones.Set(URLZONE_INTERNET, 15, 0);
  EXPECT_THAT(EventsFor("MUTE ON"), ElementsAre("Mute(True)"));
  // Refused although all four contexts are now allowed, and before anything is sent.
  EXPECT_EQ(LateBound(m_orvix).Get("Variable", "MUTE").result, E_ACCESSDENIED);
  EXPECT_THAT(m_client.TakeLines(), IsEmpty());

  m_zones.Set(URLZONE_INTERNET, 15, 3);  // The event has settled the matter for this control.
  EXPECT_EQ(UseVoice(), S_OK);
}

TEST_F(CPermissionsTest, APageThatCannotBeToldGetsNothing) {
  // The zone would allow everything, so the failures below can only come from the page.
  m_zones.Set(URLZONE_INTERNET, 15, 0);
  const std::pair<std::function<void()>, HRESULT> kCases[] = {
      {[&] { m_site->containerResult = E_NOTIMPL; }, E_NOTIMPL},
      {[&] { m_site->missingService = SID_SWebBrowserApp; }, E_FAIL},
      {[&] { m_site->missingService = SID_SInternetSecurityManager; }, E_NOINTERFACE},
      {[&] { m_site->missingService = SID_SInternetHostSecurityManager; }, E_NOINTERFACE},
      {[&] { m_site->securityId.emplace(); }, E_FAIL},
      {[&] { Platform::Query<IOleObject>(m_orvix.Get())->SetClientSite(nullptr); }, E_FAIL},
  };
  for (const auto& [spoil, failure] : kCases) {
    // A fresh site for every case, so that the damage done by one does not carry over to the next.
    Load(kUrl);
    spoil();
    EXPECT_EQ(UseVoice(), failure);
    EXPECT_EQ(LateBound(m_orvix).Get("ApiSecurityContextEnabled", apiContextVoice).result, failure);
    EXPECT_THAT(EventsFor("MUTE ON"), IsEmpty());
  }
  // The same control gets a working site after its last one was taken away. It must recover, so
  // the failures were not remembered as refusals.
  m_site = PutInPage(m_orvix.Get(), kUrl);
  EXPECT_EQ(UseVoice(), S_OK);
}

}  // namespace
