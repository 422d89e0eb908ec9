// The connection point: how sinks come and go, how they are called, and what they may do meanwhile.
#include "tests/support/Pump.h"
#include "tests/support/RootFixture.h"
#include "tests/support/Sink.h"

namespace Testing {
namespace {

using Platform::Query;

constexpr DISPID kCommand = 1, kReply = 2, kError = 3, kAttachmentStatus = 4, kMute = 10, kMessageHistory = 12;

// Sinks that record their calls in one shared string, so that a test can compare who was called
// and in what order.
class Sinks : public RootFixture {
 protected:
  /// Connects a sink that answers the mute event by doing `action`, writing its name down and failing.
  DWORD Connect(
      char name, std::function<void()> action = [] {}) {
    return CSink::Connect(root.Get(), kMute, [this, name, action](const Invocation&) {
      action();
      called += name;
      // The failure is deliberate: in the order tests each sink fails, so the later names appear
      // only if the root goes on regardless.
      return E_FAIL;
    });
  }

  HRESULT Disconnect(DWORD cookie) { return CSink::PointOf(root.Get())->Unadvise(cookie); }

  /// The names of the sinks that a line reaches, in order.
  std::string Notify(std::string_view line = "MUTE ON") {
    // The line reaches the root only when messages are pumped. Taking the record empties it, so
    // each call reports its own line alone.
    client.Send(line);
    PumpMessages();
    return std::exchange(called, "");
  }

  /// Leaves the root's one reference to a sink of this event, which drops it.
  IOrvix* HandOverToASinkOf(DISPID event) {
    // The late-bound wrapper must let go first, or the root would outlive the sink's Reset. The
    // sink that drops the root is connected before the one that watches, and so is called before
    // it. The plain pointer returned holds no reference, so it is good for a single call during
    // which the event is raised.
    orvix = {};
    CSink::Connect(root.Get(), event, [this](const Invocation&) { return root.Reset(), S_OK; });
    CSink::Connect(root.Get(), event, [this](const Invocation&) {
      called += IsWindow(client.Peer()) ? "+" : "-";
      return S_OK;
    });
    return root.Get();
  }

  /// The later sink was called while the root still lived, and now it has gone.
  void ExpectAnOrderlyEnd() {
    // At least one plus and no minus: the later sink was reached, and the root's window existed
    // each time. DllCanUnloadNow then shows that no object was left behind.
    EXPECT_THAT(called, testing::MatchesRegex("\\++"));
    EXPECT_FALSE(IsWindow(client.Peer()));
    EXPECT_EQ(DllCanUnloadNow(), S_OK);
  }

  std::string called;
};

TEST_F(Sinks, TheRootHasOneConnectionPoint) {
  const auto container = Query<IConnectionPointContainer>(root.Get());
  ComPtr<IConnectionPoint> point;
  EXPECT_EQ(container->FindConnectionPoint(IID_IPropertyNotifySink, &point), CONNECT_E_NOCONNECTION);
  EXPECT_EQ(container->FindConnectionPoint(DIID__IOrvixEvents, nullptr), E_POINTER);

  ComPtr<IEnumConnectionPoints> points;
  // A second pointer, because the first one is still needed for the comparison below.
  ComPtr<IConnectionPoint> none;
  ASSERT_EQ(container->EnumConnectionPoints(&points), S_OK);
  ASSERT_EQ(points->Next(1, &point, nullptr), S_OK);
  // The enumerator ends after one item, which must be the same object that a lookup by interface
  // gives.
  EXPECT_EQ(points->Next(1, &none, nullptr), S_FALSE);
  EXPECT_EQ(point.Get(), CSink::PointOf(root.Get()).Get());

  IID iid{};
  ComPtr<IConnectionPointContainer> owner;
  EXPECT_TRUE(point->GetConnectionInterface(&iid) == S_OK && iid == DIID__IOrvixEvents);
  EXPECT_TRUE(point->GetConnectionPointContainer(&owner) == S_OK && owner.Get() == container.Get());
}

TEST_F(Sinks, AHostLearnsOfTheEventsFromTheClassInformation) {
  const auto information = Query<IProvideClassInfo2>(root.Get());
  GUID guid{};
  EXPECT_TRUE(information->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID, &guid) == S_OK && guid == DIID__IOrvixEvents);
  // The failing call must also clear the output, which still holds the event interface from the
  // line before.
  EXPECT_TRUE(information->GetGUID(2, &guid) == E_INVALIDARG && guid == GUID_NULL);
  EXPECT_EQ(information->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID, nullptr), E_POINTER);
}

TEST_F(Sinks, BadSinksAndCookiesAreRefused) {
  const auto point = CSink::PointOf(root.Get());
  // Starting from 7 shows that a refused Advise sets the cookie to zero.
  DWORD cookie = 7;
  EXPECT_TRUE(point->Advise(nullptr, &cookie) == E_POINTER && cookie == 0);
  EXPECT_EQ(point->Advise(root.Get(), nullptr), E_POINTER);
  cookie = 7;
  // The root is a valid object but no sink for these events, so it is refused with an error of its
  // own and not as a null pointer.
  EXPECT_TRUE(point->Advise(root.Get(), &cookie) == CONNECT_E_CANNOTCONNECT && cookie == 0);
  EXPECT_EQ(Disconnect(Connect('a')), S_OK);
  // Cookie 1 was given out and returned just above, so returning it again must fail like cookies
  // that never existed. As a DWORD, -1 is the largest value, which tests the upper bound.
  for (const DWORD bad : {0, 1, 2, 5, -1}) EXPECT_EQ(Disconnect(bad), CONNECT_E_NOCONNECTION) << bad;
}

// Cookies count from 1, and a new sink takes the lowest free one. With 2 and 4 returned, sink n
// gets 2 and is called between 1 and 3, not at the end.
TEST_F(Sinks, AreCalledInTheOrderOfTheirCookiesWhateverTheyAnswer) {
  Attach();
  for (const char name : {'1', '2', '3', '4', '5'}) EXPECT_EQ(Connect(name), name - '0');
  Disconnect(2);
  Disconnect(4);
  EXPECT_EQ(Notify(), "135");
  EXPECT_EQ(Connect('n'), 2u);
  EXPECT_EQ(Notify(), "1n35");

  ComPtr<IEnumConnections> connections;
  ASSERT_EQ(CSink::PointOf(root.Get())->EnumConnections(&connections), S_OK);
  std::vector<DWORD> cookies;
  for (CONNECTDATA data; connections->Next(1, &data, nullptr) == S_OK; cookies.push_back(data.dwCookie)) {
    // The enumerator hands over a reference with each sink; putting the pointer in a ComPtr
    // releases it.
    ComPtr<IUnknown> sink;
    *sink.GetAddressOf() = data.pUnk;
  }
  EXPECT_THAT(cookies, testing::ElementsAre(1, 2, 3, 5));
}

// Sinks a, b and c hold cookies 1 to 3. While a runs, d takes the free slot 4, e gets a newly
// added one, and a and b leave. The same event still reaches d but neither b nor e, giving acd;
// the next one gives cde.
TEST_F(Sinks, MayComeAndGoInsideAnEvent) {
  Attach();
  Connect('a', [&] {
    for (const char name : {'d', 'e'}) Connect(name);  // The last free slot, and one that is added.
    Disconnect(1);
    Disconnect(2);
  });
  Connect('b');
  Connect('c');
  EXPECT_EQ(Notify(), "acd");
  EXPECT_EQ(Notify(), "cde");
}

// Automation passes arguments in reverse, so the text comes first in the array and the object
// last. The first sink spoils its text and number, and the second must still see the original
// values.
TEST_F(Sinks, EachGetsArgumentsOfItsOwnLastFirst) {
  Attach();
  const auto judgeAndSpoil = [&](const Invocation& call) {
    EXPECT_TRUE(call.iid == IID_NULL && call.locale == 0x400 && call.flags == DISPATCH_METHOD);
    EXPECT_TRUE(call.parameters->cArgs == 3 && call.parameters->cNamedArgs == 0 && call.result->vt == VT_EMPTY);
    VARIANT* arguments = call.parameters->rgvarg;
    called += LateBound(arguments[0]).text + LateBound(arguments[1]).text + LateBound(arguments[2]).text + ' ';
    arguments[0].bstrVal[0] = L'?';
    arguments[1].lVal = 0;
    // This puts a further reference to the object into the result, which the root has to release.
    // If it did not, the DLL could not be unloaded at the end.
    VariantCopy(call.result, &arguments[2]);
    return S_OK;
  };
  CSink::Connect(root.Get(), kError, judgeAndSpoil);
  CSink::Connect(root.Get(), kError, judgeAndSpoil);
  EXPECT_EQ(Notify("ERROR 68 No"), "No68object No68object ");

  orvix = {};
  root.Reset();
  EXPECT_EQ(DllCanUnloadNow(), S_OK);  // Neither the arguments nor the results are left.
}

TEST_F(Sinks, TrueIsMinusOneAndAnEmptyTextIsNotNull) {
  Attach();
  CSink::Connect(root.Get(), kMute, [&](const Invocation& call) {
    return called += std::to_string(call.parameters->rgvarg->boolVal), S_OK;
  });
  // A null BSTR conventionally counts as an empty text, but a sink that looks at the pointer can
  // tell them apart, so a real empty string is required.
  CSink::Connect(root.Get(), kMessageHistory, [&](const Invocation& call) {
    return called += call.parameters->rgvarg->bstrVal ? "text" : "null", S_OK;
  });
  EXPECT_EQ(Notify("MUTE ON"), "-1");
  EXPECT_EQ(Notify("IMHISTORYCHANGED"), "text");
}

TEST_F(Sinks, AreReleasedWithTheRoot) {
  auto token = std::make_shared<int>();
  Connect('a', [token] {});
  orvix = {};
  // One count is the test's own and the other is held by the connected sink. Dropping the wrapper
  // changes nothing; dropping the root must release the sink and its copy of the token.
  EXPECT_EQ(token.use_count(), 2);
  root.Reset();
  EXPECT_EQ(token.use_count(), 1);
}

// Both lines are sent before any message is pumped, so the second is already under way when a sink
// drops the root on the first.
TEST_F(Sinks, MayReleaseTheRootInsideANotification) {
  Attach();
  HandOverToASinkOf(kMute);
  client.Send("MUTE ON");
  client.Send("CALL 12 STATUS RINGING");
  PumpMessages();
  ExpectAnOrderlyEnd();
}

TEST_F(Sinks, MayReleaseTheRootInsideAnAttach) {
  // The event is raised while Attach is still running, so the root must last until the method has
  // returned its result.
  EXPECT_EQ(HandOverToASinkOf(kAttachmentStatus)->Attach(8, VARIANT_TRUE), S_OK);
  ExpectAnOrderlyEnd();
}

// A single failing read of Mute raises all three of these events, and each in turn is where the
// root is dropped. The result must be the same whichever it was.
class SinksOfACall : public Sinks, public testing::WithParamInterface<DISPID> {};
INSTANTIATE_TEST_SUITE_P(, SinksOfACall, testing::Values(kCommand, kReply, kError));

TEST_P(SinksOfACall, MayReleaseTheRoot) {
  Attach();
  VARIANT_BOOL mute = VARIANT_FALSE;
  EXPECT_EQ(HandOverToASinkOf(GetParam())->get_Mute(&mute), DISP_E_EXCEPTION);
  ExpectAnOrderlyEnd();
}

}  // namespace
}  // namespace Testing
