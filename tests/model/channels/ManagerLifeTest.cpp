// Connecting, creating and retrying, and what sinks and clients can do to a manager in the middle of its work.
#include "tests/model/channels/ChannelFixture.h"

namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr UINT_PTR kRetryTimer = 1;

class ChannelManager : public ChannelFixture {
 protected:
  /// The link's own windows are of the same class, but have a title.
  static HWND RetryWindow() { return FindWindowW(L"COrvixLinkClass", L""); }

  static void Tick() {
    ASSERT_NE(RetryWindow(), nullptr);
    PostMessageW(RetryWindow(), WM_TIMER, kRetryTimer, 0);
    PumpMessages();
  }

  /// Leaves "Game" waiting for the next tick, at which the client grants it. Only the test ticks from here on.
  void CreateRefusedGame() {
    client.Answer("CREATE APPLICATION Game", "ERROR 536 Not now");
    ASSERT_EQ(manager.Call("CreateApplication", "Game").text, "");
    ASSERT_TRUE(KillTimer(RetryWindow(), kRetryTimer));
    client.Answer("CREATE APPLICATION Game", "CREATE APPLICATION Game");
    client.TakeLines();
  }

  /// The first sink on the root, or null.
  ComPtr<IDispatch> SinkOnRoot() const {
    ComPtr<IConnectionPoint> point;
    ComPtr<IEnumConnections> connections;
    CONNECTDATA connection{};
    Platform::Query<IConnectionPointContainer>(root.Get())->FindConnectionPoint(__uuidof(_IOrvixEvents), &point);
    point->EnumConnections(&connections);
    connections->Next(1, &connection, nullptr);
    ComPtr<IUnknown> sink;
    *sink.GetAddressOf() = connection.pUnk;
    return Platform::Query<IDispatch>(sink.Get());
  }

  void ReleaseManager() {
    events.Disconnect();
    events.Take();
    manager = {};
  }
};

TEST_F(ChannelManager, ListensToOneRootAtATime) {
  EXPECT_EQ(manager.Call("Connect", nullptr).result, E_POINTER);
  EXPECT_NE(SinkOnRoot().Get(), nullptr);
  EXPECT_EQ(manager.Call("Connect", CreateInstance<IOrvix>(CLSID_Orvix)).result, S_OK);
  EXPECT_EQ(SinkOnRoot().Get(), nullptr);
  EXPECT_EQ(manager.Call("Disconnect").result, S_OK);
  EXPECT_EQ(manager.Call("Disconnect").result, E_FAIL);
}

TEST_F(ChannelManager, CreatesOnceAndConnectsCallsOfEveryTypeUntilOneFails) {
  SetActiveCalls("8, 9, 404, 7");
  manager.Put("Name", "Game");
  events.OnEvent([&](auto&) { EXPECT_EQ(manager.Call("CreateApplication", "Other").result, E_UNEXPECTED); });
  EXPECT_EQ(manager.Call("CreateApplication").result, DISP_E_EXCEPTION);
  EXPECT_EQ(TakeActions(), (Lines{"CREATE APPLICATION Game", "ALTER APPLICATION Game CONNECT carol",
                                  "ALTER APPLICATION Game CONNECT dave"}));
  EXPECT_THAT(events.TakeStrings(), ElementsAre("Created()"));
  EXPECT_EQ(manager.Get("Name").text, "Game");
}

TEST_F(ChannelManager, RetriesARefusedCreationAtEachTick) {
  CreateRefusedGame();
  EXPECT_FALSE(IsWindowVisible(RetryWindow()));
  client.Answer("CREATE APPLICATION Game", "ERROR 536 Not now");
  Tick();
  EXPECT_EQ(client.TakeCommands(), Lines{"CREATE APPLICATION Game"});
  EXPECT_EQ(manager.Get("Created").text, "False");
  EXPECT_THAT(events.TakeStrings(), IsEmpty());

  client.Answer("CREATE APPLICATION Game", "CREATE APPLICATION Game");
  SetActiveCalls("7");
  Tick();
  EXPECT_EQ(TakeActions(), (Lines{"CREATE APPLICATION Game", "ALTER APPLICATION Game CONNECT bob"}));
  EXPECT_THAT(events.TakeStrings(), ElementsAre("Created()"));
  EXPECT_EQ(RetryWindow(), nullptr);
}

TEST_F(ChannelManager, IgnoresATickInsideAnAttempt) {
  CreateRefusedGame();
  CEventRecorder rootEvents(root.Get(), __uuidof(_IOrvixEvents));
  rootEvents.OnEvent([&](auto&) {
    rootEvents.Disconnect();
    Tick();
  });
  Tick();
  EXPECT_EQ(TakeActions(), Lines{"CREATE APPLICATION Game"});
  EXPECT_THAT(events.TakeStrings(), ElementsAre("Created()"));
}

TEST_F(ChannelManager, KnowsNoCallsWithoutARoot) {
  CreateRefusedGame();
  SetActiveCalls("7");
  manager.Call("Disconnect");
  Tick();
  Notify("APPLICATION Game STREAMS bob:1");
  EXPECT_THAT(events.TakeStrings(), ElementsAre("Created()"));
  EXPECT_THAT(DescribeAll(manager.Get("Channels")), ElementsAre("bob:1 type 0 call 0x80004005"));
  EXPECT_EQ(client.TakeCommands(), Lines{"CREATE APPLICATION Game"});
  EXPECT_EQ(RetryWindow(), nullptr);
}

TEST_F(ChannelManager, FinishesAPassThatASinkDisconnects) {
  CreateGame();
  SetActiveCalls("7, 8");
  events.OnEvent([&](auto&) { manager.Call("Disconnect"); });
  Notify("APPLICATION Game RECEIVED bob:1=1 carol:1=1");
  EXPECT_THAT(TakeMessages(), ElementsAre("bob:1 type 1 call 7: ", "carol:1 type 1 call 0x80004005: "));
}

TEST_F(ChannelManager, LeavesNothingBehindWhenReleasedWhileWaiting) {
  CreateRefusedGame();
  PostMessageW(RetryWindow(), WM_TIMER, kRetryTimer, 0);
  ReleaseManager();
  PumpMessages();
  EXPECT_EQ(RetryWindow(), nullptr);
  EXPECT_EQ(SinkOnRoot().Get(), nullptr);
  EXPECT_THAT(client.TakeCommands(), IsEmpty());
}

TEST_F(ChannelManager, CanBeReleasedInsideTheEventOfATick) {
  CreateRefusedGame();
  Notify("APPLICATION Game STREAMS bob:1");
  events.OnEvent([&](auto&) { ReleaseManager(); });
  Tick();
  EXPECT_EQ(TakeActions(), (Lines{"CREATE APPLICATION Game", "ALTER APPLICATION Game DISCONNECT bob:1"}));
  EXPECT_EQ(RetryWindow(), nullptr);
}

TEST_F(ChannelManager, CanBeReleasedInsideAMessageAndHearsNothingWhileItClosesItsStreams) {
  CreateGame("bob:1 carol:1");
  client.Answer("ALTER APPLICATION Game DISCONNECT bob:1",
                Lines{"APPLICATION Game RECEIVED carol:1=2", "#id ALTER APPLICATION Game DISCONNECT bob:1"});
  events.OnEvent([&](auto&) { ReleaseManager(); });
  Notify("APPLICATION Game DATAGRAM bob:1 bye");
  EXPECT_EQ(TakeActions(),
            (Lines{"ALTER APPLICATION Game DISCONNECT bob:1", "ALTER APPLICATION Game DISCONNECT carol:1"}));
  EXPECT_EQ(SinkOnRoot().Get(), nullptr);
}

TEST_F(ChannelManager, EndsAHandlerWhoseClientIsGoneAndWorksAfterTheNextAttach) {
  CreateGame();
  CEventRecorder rootEvents(root.Get(), __uuidof(_IOrvixEvents));
  rootEvents.OnEvent([&](const RecordedEvent& event) {
    if (event.name != "Command") return;
    rootEvents.Disconnect();
    client.Vanish();
    client.Appear();  // A handler that went on would attach to this one.
  });
  const int discoveries = client.Discoveries();
  Notify("CALL 7 STATUS RINGING");
  EXPECT_EQ(client.Discoveries(), discoveries);
  EXPECT_THAT(client.TakeCommands(), IsEmpty());

  Attach();
  Notify("CALL 7 STATUS RINGING");
  EXPECT_EQ(TakeActions(), Lines{"ALTER APPLICATION Game CONNECT bob"});
}

TEST_F(ChannelManager, HasASinkThatChecksItsArgumentsAndOutlivesIt) {
  CreateGame();
  const ComPtr<IDispatch> sink = SinkOnRoot();
  const LateBound game = orvix.Get("Application", "Game");
  const auto object = [](IDispatch* value) {
    VARIANT variant{};
    variant.vt = VT_DISPATCH;
    variant.pdispVal = value;
    return variant;
  };
  const auto invoke = [&](DISPID event, std::vector<VARIANT> reversed) {
    DISPPARAMS arguments{reversed.data(), nullptr, reversed.size(), 0};
    return sink->Invoke(event, IID_NULL, 0, DISPATCH_METHOD, &arguments, nullptr, nullptr, nullptr);
  };
  constexpr DISPID kStreams = 17;
  constexpr DISPID kDatagram = 18;
  const VARIANT app = object(game.object.Get());
  const VARIANT nothing = object(nullptr);

  EXPECT_EQ(sink->Invoke(kStreams, IID_NULL, 0, DISPATCH_METHOD, nullptr, nullptr, nullptr, nullptr), E_POINTER);
  EXPECT_EQ(invoke(kStreams, {app}), DISP_E_BADPARAMCOUNT);
  EXPECT_EQ(invoke(kStreams, {app, app}), DISP_E_TYPEMISMATCH);
  EXPECT_EQ(invoke(kDatagram, {app, nothing, app}), DISP_E_TYPEMISMATCH);
  EXPECT_EQ(invoke(kStreams, {nothing, nothing}), S_OK);
  EXPECT_THAT(events.TakeStrings(), IsEmpty());
  EXPECT_EQ(invoke(kStreams, {nothing, app}), S_OK);
  EXPECT_THAT(events.TakeStrings(), ElementsAre("Channels(object, Nothing)"));

  ReleaseManager();
  EXPECT_EQ(invoke(kStreams, {app}), S_OK);
}

}  // namespace
