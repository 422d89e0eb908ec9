// What the root is made of, its own settings, attaching, and raw access to properties and variables.
#include <set>

#include "platform/Bstr.h"
#include "platform/Handles.h"
#include "platform/Object.h"
#include "platform/ObjectSafety.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/Pump.h"
#include "tests/support/RootFixture.h"
#include "tests/support/TypeLibrary.h"

namespace Testing {
namespace {

using Platform::CBstr;
using Platform::Query;
using Root = RootFixture;

// Asks the object for the listed interfaces and checks that all lead back to one identity. COM
// promises a fixed pointer for IUnknown alone, so each side is asked for it again before
// comparing. A failure names the interface by its place in the list, counted from 0.
template <class... Interfaces>
void ExpectOneObject(IUnknown* object) {
  const auto identity = Query<IUnknown>(object);
  int place = 0;
  for (const ComPtr<IUnknown>& side : {ComPtr<IUnknown>(Query<Interfaces>(object))...}) {
    EXPECT_EQ(Query<IUnknown>(side.Get()).Get(), identity.Get()) << "interface " << place++;
  }
}

TEST_F(Root, IsOneObjectUnderAllItsInterfaces) {
  ExpectOneObject<IOrvixApplication, IOrvixCall, IOrvixChat, IOrvixChatMessage, IOrvixChatMember, IOrvixClient,
                  IOrvixConference, IOrvixFileTransfer, IOrvixGroup, IOrvixPlugin, IOrvixSettings, IOrvixSms,
                  IOrvixUser, IOrvixVoicemail, IProvideClassInfo, IProvideClassInfo2, ISupportErrorInfo,
                  IConnectionPointContainer, IObjectSafety>(root.Get());
  // Asked for IDispatch through IOrvixCall, the root still gives its main interface, so a caller
  // by name gets the root's own members.
  EXPECT_EQ(Query<IDispatch>(Query<IOrvixCall>(root.Get()).Get()).Get(), root.Get());
  EXPECT_FALSE(Query<ICommand>(root.Get()));
}

TEST_F(Root, StartsWithItsDefaultsAndKeepsItsSettingsToItself) {
  const struct {
    // A null in changed marks a setting that is just read here. Values go in and come out as
    // texts, and an empty text from Put means success.
    const char *name, *initial, *changed;
  } settings[] = {
      {"Timeout", "30000", "-5"},          {"CommandId", "True", "False"}, {"Cache", "True", "False"},
      {"AttachmentStatus", "-1", nullptr}, {"Protocol", "8", nullptr},     {"ApiWrapperVersion", "1.0.38.0", nullptr},
  };
  for (const auto& [name, initial, changed] : settings) {
    EXPECT_EQ(orvix.Get(name).text, initial) << name;
    if (!changed) continue;
    EXPECT_EQ(orvix.Put(name, changed).text, "") << name;
    EXPECT_EQ(orvix.Get(name).text, changed) << name;
  }
  EXPECT_EQ(root->ResetCache(), S_OK);
  // None of these settings needs a client, so none has been looked for.
  EXPECT_EQ(client.Discoveries(), 0);

  root->put_Cache(1);  // Only VARIANT_TRUE is true.
  root->put_CommandId(1);
  EXPECT_EQ(orvix.Get("Cache").text + orvix.Get("CommandId").text, "FalseFalse");
}

// A script is not to see the interfaces that serve the children; three of them are not described at all.
TEST(RootTypes, TheInterfacesForChildrenAreHiddenAndThoseOfSingleObjectsAreLeftOut) {
  // Collects the names starting with IOrvix among the dual interfaces that have at least the given
  // flags.
  const auto names = [](WORD flags) {
    std::set<std::string> found;
    for (const auto& [name, iid] : TypesOf(TKIND_DISPATCH, TYPEFLAG_FDUAL | flags)) {
      if (name.starts_with("IOrvix")) found.insert(name);
    }
    return found;
  };
  const std::set<std::string> hidden = {
      "IOrvixApplication",  "IOrvixCall",   "IOrvixChat", "IOrvixChatMember", "IOrvixChatMessage", "IOrvixConference",
      "IOrvixFileTransfer", "IOrvixPlugin", "IOrvixSms",  "IOrvixUser",       "IOrvixVoicemail"};
  EXPECT_EQ(names(TYPEFLAG_FHIDDEN), hidden);
  // IOrvixFileTransfer is hidden like the others but lacks the flag that rules out further
  // members.
  std::set<std::string> closed = hidden;
  closed.erase("IOrvixFileTransfer");
  EXPECT_EQ(names(TYPEFLAG_FHIDDEN | TYPEFLAG_FNONEXTENSIBLE), closed);
  std::set<std::string> all = hidden;
  all.insert("IOrvix");
  EXPECT_EQ(names(0), all);
  for (const TYPEKIND kind : {TKIND_INTERFACE, TKIND_DISPATCH}) {
    for (const char* name : {"IOrvixClient", "IOrvixGroup", "IOrvixSettings"}) {
      EXPECT_FALSE(TypesOf(kind).contains(name)) << name;
    }
  }
}

TEST_F(Root, AttachAsksForProtocolFiveAndWaitsByDefault) {
  EXPECT_EQ(orvix.Call("Attach").text, "");
  // The call has waited, so the handshake is over when it returns. Its two commands carry no id.
  EXPECT_EQ(client.TakeLines(), (Lines{"PROTOCOL 5", "GET ORVIXVERSION"}));
  EXPECT_EQ(orvix.Get("AttachmentStatus").text, "0");
  EXPECT_EQ(orvix.Get("Protocol").text, "5");
}

// A client may answer a discovery long after the broadcast, once its user has decided. A new attach waits for that
// answer, whatever the client said before, unless no client's window is left to give it.
TEST_F(Root, AnAttachIsJudgedByTheClientsAnswerToIt) {
  using enum CStandInClient::Status;
  using namespace std::chrono_literals;
  // What becomes of the client before a round: it stays as it is, it vanishes and appears again,
  // or it vanishes and stays away.
  enum Before { kAsItIs, kComesBack, kGoesAway };
  const struct {
    // The rounds share one root and one client, so their order matters. The second refusal raises
    // no event because the status is 2 already, and "back and refused" starts at status 3, so it
    // reports just the 2. A round that reads a property shows that the read attaches by itself.
    const char* round;
    Before before;
    std::vector<LPARAM> answers;
    std::chrono::milliseconds delay;
    const char* use;  // "Attach", or a property to read.
    const char* result;
    Lines events;
    LONG timeout = 30000;
  } rounds[] = {
      {"accepted late at first", kAsItIs, {kAttached}, 300ms, "Attach", "", {"AttachmentStatus(0)"}},
      {"refused", kComesBack, {kRefused}, 0ms, "Attach", "0x80040204", {"AttachmentStatus(3)", "AttachmentStatus(2)"}},
      {"refused again at once", kAsItIs, {kRefused}, 0ms, "Attach", "0x80040204", {}},
      {"then accepted late", kAsItIs, {kAttached}, 300ms, "Attach", "", {"AttachmentStatus(0)"}},
      {"back and accepted late",
       kComesBack,
       {kAttached},
       300ms,
       "Attach",
       "",
       {"AttachmentStatus(3)", "AttachmentStatus(0)"}},
      {"back and accepted late for a read",
       kComesBack,
       {kAttached},
       300ms,
       "Mute",
       "True",
       {"AttachmentStatus(3)", "AttachmentStatus(0)"}},
      {"gone for good", kGoesAway, {kAttached}, 0ms, "Attach", "0x80040200", {"AttachmentStatus(3)"}},
      {"back and refused", kComesBack, {kRefused}, 0ms, "Mute", "0x80040204", {"AttachmentStatus(2)"}},
      {"then silent", kAsItIs, {}, 0ms, "Attach", "0x80040201", {}, 1999},
  };
  client.Appear(CStandInClient::kMainClass);
  client.Answer("GET MUTE", "MUTE ON");
  CEventRecorder events(root.Get(), DIID__IOrvixEvents);
  events.Ignore({"Command", "Reply"});
  for (const auto& [round, before, answers, delay, use, result, expected, timeout] : rounds) {
    SCOPED_TRACE(round);
    if (before != kAsItIs) {
      client.Vanish();
      client.WaitUntilVanished();
      // The root notices the loss while messages are pumped. This has to happen before the client
      // comes back, or the round would still start from status 0.
      ASSERT_TRUE(PumpUntil([&] { return orvix.Get("AttachmentStatus").text != "0"; }));
    }
    if (before == kComesBack) client.Appear(CStandInClient::kMainClass);
    client.AnswerDiscovery(answers, delay);
    root->put_Timeout(timeout);
    // The std::string makes this a comparison of texts; two const char pointers would compare
    // addresses.
    const LateBound outcome = use == std::string("Attach") ? orvix.Call("Attach", 8) : orvix.Get(use);
    // Ten characters hold the code, as in 0x80040204. Shorter results such as True are not changed
    // by the cut.
    EXPECT_EQ(outcome.text.substr(0, 10), result);
    // Events still waiting have to come in now, or they would count for the next round.
    PumpMessages();
    EXPECT_EQ(events.TakeStrings(), expected);
  }
}

TEST_F(Root, AttachWithoutWaitingGoesOnWhenTheClientAccepts) {
  client.AnswerDiscovery({CStandInClient::kPending});
  EXPECT_EQ(orvix.Call("Attach", 7, false).text, "");
  // Because 1 is not VARIANT_TRUE, this call does not wait either, although the client has not
  // accepted yet.
  EXPECT_EQ(root->Attach(7, 1), S_OK);
  ASSERT_TRUE(PumpUntil([&] { return client.Discoveries() == 2 && orvix.Get("AttachmentStatus").text == "1"; }));
  client.Announce(CStandInClient::kAttached);
  PumpMessages();
  // Two attaches still lead to a single handshake, at the protocol they asked for.
  EXPECT_EQ(client.TakeLines(), (Lines{"PROTOCOL 7", "GET ORVIXVERSION"}));
}

TEST_F(Root, SettingTheProtocolAttachesFirstAndKeepsWhatIsGranted) {
  client.SetHighestProtocol(6);
  // The value 0x10007 is 65543, and just its lower 16 bits are used, which are 7. The root first
  // attaches with its default 8 and then asks for 7. The client goes no higher than 6, so 6 is
  // read afterwards.
  EXPECT_EQ(root->put_Protocol(0x10007), S_OK);
  EXPECT_THAT(client.TakeLines(), testing::ElementsAre("PROTOCOL 8", "GET ORVIXVERSION", "#3 PROTOCOL 7"));
  EXPECT_EQ(orvix.Get("Protocol").text, "6");
}

TEST_F(Root, ReadsAndWritesPropertiesAndVariables) {
  Attach();
  // Reading a property puts all three parts in capitals, while writing one leaves bob as given. A
  // variable's name is put in capitals both ways.
  client.Answer("GET USER BOB FULLNAME", "USER bob FULLNAME Bob Cort\u00E9s");
  client.Answer("SET USER bob DISPLAYNAME B b", "USER bob DISPLAYNAME B b");
  // A line without a value counts as a success with an empty text, not as an error.
  client.Answer("GET RINGER", "RINGER");
  client.Answer("SET MUTE ON", "MUTE ON");
  EXPECT_EQ(orvix.Get("Property", "user", "bob", "fullname").text, "Bob Cort\u00E9s");
  EXPECT_EQ(orvix.Put("Property", "USER", "bob", "DISPLAYNAME", "B b").text, "");
  CBstr empty;
  EXPECT_EQ(root->get_Variable(CBstr(L"ringer").Get(), empty.Put()), S_OK);
  EXPECT_STREQ(empty.Get(), L"");
  // From here on lines go out without a mark, so the last one is SET MUTE ON and not #6 SET MUTE
  // ON.
  root->put_CommandId(VARIANT_FALSE);
  EXPECT_EQ(orvix.Put("Variable", "mute", "ON").text, "");
  EXPECT_EQ(client.TakeLines(),
            (Lines{"#3 GET USER BOB FULLNAME", "#4 SET USER bob DISPLAYNAME B b", "#5 GET RINGER", "SET MUTE ON"}));
}

// Commands carry an id only for a client above 1.2.0.48. A version part is bare digits; a sign ends the version.
TEST_F(Root, ASignedVersionPartIsNoNumber) {
  // With the cache on, later rounds could take Mute from it and would send no line to compare.
  root->put_Cache(VARIANT_FALSE);
  client.Answer("GET MUTE", "MUTE ON");
  const std::pair<const char*, const char*> rows[] = {
      {"1.3.0.0", "#3 GET MUTE"}, {"+1.3.0.0", "GET MUTE"}, {" 1.3.0.0", "GET MUTE"}, {"1.2.0.+49", "GET MUTE"}};
  // A sign or a space at the start leaves no version at all, and 1.2.0.+49 ends before its last
  // part, which keeps it below 1.2.0.49. These three therefore get no id.
  for (const auto& [version, line] : rows) {
    client.SetVersion(version);
    // Losing the client makes the next attach repeat the handshake, which reads the new version.
    client.Announce(CStandInClient::kNotAvailable);
    Attach();
    EXPECT_EQ(orvix.Get("Mute").text, "True");
    EXPECT_EQ(client.TakeLines(), Lines{line}) << version;
  }
}

TEST_F(Root, TheCacheNeverGivesAValueFromBeforeItWasResetOrOff) {
  // Changes what the client would answer without telling the root, and then reads. The result
  // shows who answered: the new status comes from the client, an older one from the cache.
  const auto readAfterChangeTo = [&](const std::string& status) {
    client.Answer("GET USERSTATUS", "USERSTATUS " + status);
    return orvix.Get("Variable", "USERSTATUS").text;
  };
  EXPECT_EQ(readAfterChangeTo("ONLINE"), "ONLINE");
  EXPECT_EQ(readAfterChangeTo("AWAY"), "ONLINE");
  root->ResetCache();
  EXPECT_EQ(readAfterChangeTo("AWAY"), "AWAY");

  // While the cache is off, the client is asked. Switched on again, the cache must give neither
  // AWAY from before nor NA from meanwhile, so the first read fetches DND and the next one finds
  // it stored.
  root->put_Cache(VARIANT_FALSE);
  EXPECT_EQ(readAfterChangeTo("NA"), "NA");
  root->put_Cache(VARIANT_TRUE);
  EXPECT_EQ(readAfterChangeTo("DND"), "DND");
  EXPECT_EQ(readAfterChangeTo("ONLINE"), "DND");
}

TEST_F(Root, AMissingTextIsReportedBeforeAMissingOutputAndNothingIsSent) {
  const CBstr owner(L"x");
  BSTR x = owner.Get();
  BSTR none = nullptr;
  // Where a call has an output, that is null as well, and still the missing text decides the code.
  EXPECT_THAT(
      (std::vector{root->get_Property(none, x, x, nullptr), root->get_Property(x, none, x, nullptr),
                   root->get_Property(x, x, none, nullptr), root->put_Property(none, x, x, x),
                   root->put_Property(x, none, x, x), root->put_Property(x, x, none, x),
                   root->put_Property(x, x, x, none), root->get_Variable(none, nullptr), root->put_Variable(none, x),
                   root->put_Variable(x, none), root->get_Command(0, none, x, VARIANT_FALSE, 0, nullptr)}),
      testing::Each(E_INVALIDARG));
  EXPECT_THAT((std::vector{root->get_Property(x, x, x, nullptr), root->get_Variable(x, nullptr),
                           root->get_Command(0, x, x, VARIANT_FALSE, 0, nullptr), root->SendCommand(nullptr),
                           root->get_Timeout(nullptr), root->get_Protocol(nullptr), root->get_AttachmentStatus(nullptr),
                           root->get_CommandId(nullptr), root->get_Cache(nullptr), root->get_ApiWrapperVersion(nullptr),
                           root->get_ApiSecurityContextEnabled(apiContextVoice, nullptr)}),
              testing::Each(E_POINTER));
  // These mistakes are found before the root looks for a client, so the calls do not wait for one.
  EXPECT_EQ(client.Discoveries(), 0);
}

TEST_F(Root, AScriptsMistakesGetTheUsualCodes) {
  EXPECT_EQ(orvix.Get("Nonsense").result, DISP_E_UNKNOWNNAME);
  EXPECT_EQ(orvix.Put("Timeout", "soon").result, DISP_E_TYPEMISMATCH);
  EXPECT_EQ(orvix.Call("SendCommand", "PING").result, DISP_E_TYPEMISMATCH);
  // The root is an object but no command, and either of the two codes will do.
  EXPECT_THAT(orvix.Call("SendCommand", orvix).result, testing::AnyOf(DISP_E_TYPEMISMATCH, E_NOINTERFACE));
  EXPECT_THAT(orvix.Get("Variable").result, testing::AnyOf(DISP_E_BADPARAMCOUNT, DISP_E_PARAMNOTOPTIONAL));
  EXPECT_EQ(orvix.Put("ApiWrapperVersion", "2").result, DISP_E_MEMBERNOTFOUND);
  EXPECT_EQ(client.Discoveries(), 0);
}

TEST_F(Root, LivesOnInItsChildrenAndThenEndsItsThread) {
  Attach();
  // The thread is found through its window, so its handle has to be opened now, while that window
  // still exists.
  const Platform::UniqueHandle thread(OpenThread(SYNCHRONIZE, FALSE, GetWindowThreadProcessId(client.Peer(), nullptr)));
  LateBound bob = orvix.Get("User", "bob");
  // Both references to the root go, but the user object keeps it alive: it can still ask the
  // client, and the DLL must not be unloaded.
  orvix = {};
  root.Reset();
  client.Answer("GET USER BOB CITY", "USER bob CITY Tartu");
  EXPECT_EQ(bob.Get("City").text, "Tartu");
  EXPECT_EQ(DllCanUnloadNow(), S_FALSE);

  client.Send("MUTE ON");  // It is still waiting when the root goes.
  bob = {};
  // A time of 0 means no waiting, so the thread must have ended before the last release returned.
  // Otherwise the DLL could be unloaded while its code was still running.
  EXPECT_EQ(WaitForSingleObject(thread.get(), 0), WAIT_OBJECT_0);
  EXPECT_EQ(DllCanUnloadNow(), S_OK);
  PumpMessages();
}

}  // namespace
}  // namespace Testing
