// Security mode: its switch, and the context of every member and every event.
#include <optional>

#include "platform/ObjectSafety.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/Notifications.h"
#include "tests/support/PageSite.h"
#include "tests/support/Pump.h"
#include "tests/support/TypeLibrary.h"
#include "tests/support/WalkFixture.h"
#include "tests/support/ZoneManager.h"

namespace Testing {
namespace {

// The four contexts are single bits, so that a page's permissions can be a mask of them. kRaw is
// zero and so matches no mask: its members are refused to each of these pages. kNothing and
// kHandshake lie outside the contexts, and the test adds them to the mask itself.
enum Need { kRaw = 0, kVoice = 1, kMessaging = 2, kAccount = 4, kContacts = 8, kNothing = 16, kHandshake = 32 };

/// What a member needs: by its full name, or else by that without "get_" or "put_", or else by its interface.
/// The root's public interface is not listed as a whole, so a new member of it fails until it has been given a place.
const std::pair<Need, std::string> kNeeds[] = {
    // The only members that reach the client unasked.
    {kHandshake, "IOrvix.Attach IOrvix.put_Protocol"},

    // The root's own settings, the making of children, and what a child knows by itself.
    {kNothing,
     "IOrvix.Timeout IOrvix.get_Protocol IOrvix.AttachmentStatus IOrvix.CommandId IOrvix.Cache IOrvix.ResetCache "
     "IOrvix.ApiWrapperVersion IOrvix.ApiSecurityContextEnabled IOrvix.Convert IOrvix.Command IOrvix.User "
     "IOrvix.Message IOrvix.Call IOrvix.Chat IOrvix.Conference IOrvix.Application IOrvix.Voicemail "
     "IOrvix.CurrentUserProfile IOrvix.Settings IOrvix.Client ICommand IConversion IApplication.Name "
     "IApplicationStream.ApplicationName IApplicationStream.Handle IApplicationStream.DataLength "
     "IApplicationStream.PartnerHandle IChat.Name ISmsChunk.Message ISmsTarget.Message ISmsTarget.Number "
     "IUser.Handle"},

    {kRaw, "IOrvix.Property IOrvix.Variable IOrvix.SendCommand IParticipant"},

    {kVoice,
     "IOrvixCall ICall IOrvixConference IConference IOrvixVoicemail IVoicemail IOrvix.Mute IOrvix.Calls "
     "IOrvix.ActiveCalls IOrvix.MissedCalls IOrvix.PlaceCall IOrvix.ClearCallHistory IOrvix.Conferences "
     "IOrvix.Voicemails IOrvix.MissedVoicemails IOrvix.SendVoicemail IOrvix.Greeting IOrvix.ClearVoicemailHistory "
     "IOrvix.EnableApiSecurityContext"},  // Which the walk asks for voice.

    {kMessaging,
     "IOrvixChat IChat IOrvixChatMessage IChatMessage IOrvixChatMember IChatMember IOrvixSms ISmsMessage ISmsChunk "
     "ISmsTarget IOrvixApplication IApplication IApplicationStream IOrvixFileTransfer IFileTransfer "
     "IOrvix.Messages IOrvix.MissedMessages IOrvix.SendMessage IOrvix.Chats IOrvix.ActiveChats IOrvix.MissedChats "
     "IOrvix.RecentChats IOrvix.BookmarkedChats IOrvix.CreateChatWith IOrvix.CreateChatMultiple "
     "IOrvix.FindChatUsingBlob IOrvix.CreateChatUsingBlob IOrvix.ClearChatHistory IOrvix.CreateSms IOrvix.SendSms "
     "IOrvix.Smss IOrvix.MissedSmss IOrvix.FileTransfers IOrvix.ActiveFileTransfers"},

    {kAccount,
     "IClient ISettings IProfile IOrvixPlugin IPluginEvent IPluginMenuItem IOrvixChat.OpenChatWindow "
     "IChat.OpenWindow IOrvix.CurrentUser IOrvix.CurrentUserHandle IOrvix.CurrentUserStatus "
     "IOrvix.ChangeUserStatus IOrvix.ConnectionStatus IOrvix.Version IOrvix.Privilege IOrvix.Profile "
     "IOrvix.FriendlyName IOrvix.get_SilentMode IOrvix.PredictiveDialerCountry"},

    {kContacts,
     "IOrvixUser IUser IGroup IOrvix.Friends IOrvix.SearchForUsers IOrvix.AsyncSearchUsers "
     "IOrvix.UsersWaitingAuthorization IOrvix.FocusedContacts IOrvix.Groups IOrvix.CustomGroups "
     "IOrvix.HardwiredGroups IOrvix.CreateGroup IOrvix.DeleteGroup IOrvix.put_SilentMode"},
};

// Looks a member up from the narrowest key to the widest, so an entry for one member overrides
// that of its interface. IOrvixChat.OpenChatWindow is thus found under kAccount although
// IOrvixChat stands under kMessaging, and get_SilentMode and put_SilentMode can need different
// contexts.
std::optional<Need> NeedOf(const CMember& member) {
  const std::string& name = member.Name();
  // Settled before the table is searched, so collections and get_Id need no entry whatever
  // interface they belong to.
  if (member.Interface().ends_with("Collection") || name == "get_Id") return kNothing;
  // For get_Timeout this gives IOrvix.Timeout. In a name without an underscore, find returns npos,
  // and adding one wraps to zero, so the whole name is kept.
  const std::string property = member.Interface() + '.' + name.substr(name.find('_') + 1);
  for (const std::string& key : {member.FullName(), property, member.Interface()}) {
    for (const auto& [need, keys] : kNeeds) {
      // The blanks around both strings make this a match of whole words: IOrvix.Call is not found
      // inside IOrvix.Calls. For the same reason each piece of a list in the table must end with a
      // blank before the next piece begins.
      if ((' ' + keys + ' ').find(' ' + key + ' ') != std::string::npos) return need;
    }
  }
  // An unlisted member has no need at all, which the test reports as a failure rather than
  // guessing one.
  return std::nullopt;
}

// This is a base class and not a member because bases are built in the order they are listed: the
// zone manager is there before WalkFixture is built and goes after it.
struct Browser {
  CZoneManager zones;
};

/// A page that may use the contexts of the parameter, and is denied the others.
class PageAllowed : private Browser, public WalkFixture, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    // A failure in the base's set-up ends this one too, so no test runs on a half-made root.
    ASSERT_NO_FATAL_FAILURE(WalkFixture::SetUp());
    // The order matters: the first call denies every context with 3, then the second lifts that
    // for the bits of the parameter with 0. With the calls swapped, nothing would be allowed.
    zones.Set(URLZONE_INTERNET, ~0u, 3);
    zones.Set(URLZONE_INTERNET, GetParam(), 0);
    PutInPage(root.Get(), L"http://example.com/");
  }
};

// Nothing allowed, each context alone, and all four together, which is the mask 15.
INSTANTIATE_TEST_SUITE_P(, PageAllowed,
                         testing::Values(0, kVoice, kMessaging, kAccount, kContacts,
                                         kVoice | kMessaging | kAccount | kContacts));

// Calls each member that the walk found and compares both its result and the traffic with what the
// table says.
TEST_P(PageAllowed, EveryOtherMemberIsRefusedBeforeItReachesTheClient) {
  for (const CMember& member : members) {
    SCOPED_TRACE(member.FullName());
    const std::optional<Need> need = NeedOf(member);
    ASSERT_TRUE(need) << "Which context does it need?";
    const HRESULT result = Invoke(member, Plausible());
    // The lines are taken after each call, so that one member's traffic is not blamed on the next.
    const Lines lines = client.TakeLines();
    // With kVoice allowed the mask is 1 | 16 | 32. A messaging member has need 2, which gives 0,
    // so it must be denied. A kNothing member gives 16, so it may return anything but
    // E_ACCESSDENIED, including some other failure.
    EXPECT_EQ(result != E_ACCESSDENIED, (*need & (GetParam() | kNothing | kHandshake)) != 0) << std::hex << result;
    // A member whose context is allowed may talk to the client as it likes.
    if (*need & GetParam()) continue;
    // The handshake members may exchange lines with the client but must send no command. The
    // others must cause no line at all, whether they were denied or need nothing.
    EXPECT_EQ(need == kHandshake ? CommandsOf(lines) : lines, Lines{});
  }
}

TEST_P(PageAllowed, OnlyThoseEventsAndTheAttachmentStatusAreRaised) {
  CEventRecorder events(root.Get(), DIID__IOrvixEvents);
  std::vector<DISPID> expected;
  // Each notification is sent whatever the parameter is, but its event is expected only if its
  // context is among those allowed. The order of sending is also the order in which the events
  // must come.
  for (const auto& [line, context, id, event] : kNotifications) {
    client.Send(line);
    if (context & GetParam()) expected.push_back(id);
  }
  // The error line adds nothing to the expected events, so it must pass silently in every case.
  client.Send("ERROR 68 Access denied");
  client.Announce(CStandInClient::kNotAvailable);
  PumpMessages();
  Attach();
  // 4 is the attachment status. It is expected twice under each parameter, since it belongs to no
  // context.
  expected.insert(expected.end(), {4, 4});
  // The search needs kContacts. Where it is refused it fails at once, and no event 30 may follow.
  if (SUCCEEDED(orvix.Call("AsyncSearchUsers", "a").result)) expected.push_back(30);
  PumpMessages();

  std::vector<DISPID> raised;
  for (const RecordedEvent& event : events.Events()) raised.push_back(event.id);
  EXPECT_EQ(raised, expected);
}

using SecurityMode = WalkFixture;

// Guards the walk itself: a dual interface of the type library that the walk did not reach would
// have members that the tests above never call. Names beginning with ICallChannel are excepted.
TEST_F(SecurityMode, TheWalkMeetsEveryInterfaceThatARootLeadsTo) {
  for (const auto& [name, iid] : TypesOf(TKIND_DISPATCH, TYPEFLAG_FDUAL)) {
    EXPECT_TRUE(objects.contains(name) || name.starts_with("ICallChannel")) << name;
  }
}

// The root is marked between the start of the search and the pumping that would deliver its
// result, so the check must be made when the event is raised and not just when the search begins.
TEST_F(SecurityMode, ASearchFromBeforeItFinishesUnheard) {
  CEventRecorder events(root.Get(), DIID__IOrvixEvents);
  // The search raises this event while the root is still unmarked, so it would spoil the empty
  // list expected below.
  events.Ignore({"Command"});
  EXPECT_EQ(orvix.Call("AsyncSearchUsers", "a").result, S_OK);
  MarkUntrusted(root.Get());
  PumpMessages();
  EXPECT_EQ(events.TakeStrings(), Lines{});
}

TEST_F(SecurityMode, IsSwitchedByTheOneSupportedOptionAndGuardsTheCacheToo) {
  const auto safety = Platform::Query<IObjectSafety>(root.Get());
  const auto options = [&](REFIID iid) {
    // The nines show that both values are written on failure too, when they must become zero.
    DWORD supported = 9, enabled = 9;
    const HRESULT result = safety->GetInterfaceSafetyOptions(iid, &supported, &enabled);
    return std::tuple(result, supported, enabled);
  };
  // With the cache on, the first read of MUTE can leave its value behind. The refusal further down
  // then shows that a cached value is guarded like a fresh one.
  root->put_Cache(VARIANT_TRUE);
  EXPECT_EQ(options(IID_ICommand), std::tuple(E_NOINTERFACE, 0u, 0u));
  EXPECT_EQ(safety->GetInterfaceSafetyOptions(IID_IDispatch, nullptr, nullptr), E_POINTER);
  EXPECT_EQ(safety->SetInterfaceSafetyOptions(IID_ICommand, 1, 1), E_NOINTERFACE);
  // Option 3 contains a bit beyond the supported 1, so the whole request fails and nothing is
  // switched on, as the next line shows.
  EXPECT_EQ(safety->SetInterfaceSafetyOptions(IID_IDispatch, 3, 3), E_FAIL);
  EXPECT_EQ(options(IID_IDispatch), std::tuple(S_OK, 1u, 0u));
  EXPECT_EQ(orvix.Get("Variable", "MUTE").text, "2");

  // The mask of 1 picks the one bit that counts, so the extra bit in the value 3 does no harm. The
  // following call has an empty mask and must change nothing.
  EXPECT_EQ(safety->SetInterfaceSafetyOptions(IID_IDispatch, 1, 3), S_OK);
  EXPECT_EQ(safety->SetInterfaceSafetyOptions(IID_IDispatch, 0, 0), S_OK);
  // Asked through another interface than the one that set it, the option is still on, so the root
  // keeps one state for them all.
  EXPECT_EQ(options(IID_IOrvixCall), std::tuple(S_OK, 1u, 1u));
  EXPECT_EQ(orvix.Get("Variable", "MUTE").result, E_ACCESSDENIED);

  // With the bit in the mask but not in the value, the mode goes off again and the variable can be
  // read.
  EXPECT_EQ(safety->SetInterfaceSafetyOptions(IID_IDispatch, 1, 0), S_OK);
  EXPECT_EQ(orvix.Get("Variable", "MUTE").text, "2");
}

}  // namespace
}  // namespace Testing
