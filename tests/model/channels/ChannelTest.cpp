// Calls, streams and the texts on them.
#include "tests/model/channels/ChannelFixture.h"
#include "tests/support/ScriptHost.h"

namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

using Channels = ChannelFixture;

TEST_F(Channels, CarryTextBothWaysFromTheRingToTheEndOfACall) {
  EXPECT_THAT(DescribeAll(manager.Get("Channels")), IsEmpty());
  ASSERT_EQ(manager.Call("CreateApplication", "Game").text, "");
  EXPECT_EQ(client.TakeCommands(), (Lines{"CREATE APPLICATION Game", "SEARCH ACTIVECALLS"}));
  EXPECT_THAT(events.TakeStrings(), ElementsAre("Created()"));
  EXPECT_EQ(manager.Get("Created").text, "True");

  SetActiveCalls("8, 7");
  Notify("CALL 7 STATUS RINGING");
  EXPECT_EQ(client.TakeCommands(), (Lines{"GET CALL 7 TYPE", "GET CALL 7 PARTNER_HANDLE",
                                          "GET APPLICATION GAME STREAMS", "ALTER APPLICATION Game CONNECT bob"}));

  Notify("APPLICATION Game STREAMS bob:1");
  ASSERT_EQ(events.Events().size(), 1u);
  const RecordedEvent opened = events.Take()[0];
  ASSERT_EQ(opened.ToString(), "Channels(object, object)");
  EXPECT_EQ(opened.arguments[0].object.Get(), manager.object.Get());
  EXPECT_THAT(DescribeAll(opened.arguments[1]), ElementsAre("bob:1 type 0 call 7"));

  const LateBound channel = opened.arguments[1].Get("Item", 1);
  EXPECT_EQ(channel.Get("Manager").object.Get(), manager.object.Get());
  for (const TCallChannelType type : {cctDatagram, cctReliable, cctUnknown}) {
    channel.Put("Type", type);
    EXPECT_EQ(channel.Call("SendTextMessage", "e2 e4").text, "");
  }
  EXPECT_EQ(TakeActions(),
            (Lines{"ALTER APPLICATION Game DATAGRAM bob:1 e2 e4", "ALTER APPLICATION Game WRITE bob:1 e2 e4",
                   "ALTER APPLICATION Game DATAGRAM bob:1 e2 e4"}));

  client.Answer("ALTER APPLICATION Game READ bob:1", "ALTER APPLICATION Game READ bob:1 your move");
  Notify("APPLICATION Game RECEIVED bob:1=9");
  manager.Put("ChannelType", cctReliable);
  Notify("APPLICATION Game DATAGRAM bob:1 e7 e5");
  EXPECT_THAT(TakeMessages(), ElementsAre("bob:1 type 1 call 7: your move", "bob:1 type 0 call 7: e7 e5"));
  EXPECT_THAT(DescribeAll(manager.Get("Channels")), ElementsAre("bob:1 type 1 call 7"));

  client.TakeLines();
  client.Answer("ALTER APPLICATION Game DISCONNECT bob:1",
                Lines{"ALTER APPLICATION Game DISCONNECT bob:1", "APPLICATION Game STREAMS "});
  Notify("CALL 7 STATUS FINISHED");
  EXPECT_EQ(TakeActions(), Lines{"ALTER APPLICATION Game DISCONNECT bob:1"});
  ASSERT_TRUE(PumpUntil([&] { return !events.Events().empty(); }));
  EXPECT_THAT(DescribeAll(events.Take()[0].arguments.at(1)), IsEmpty());
}

TEST_F(Channels, FollowOnlyTheStatusesThatBeginOrEndACall) {
  const Lines closeBob = {"ALTER APPLICATION Game DISCONNECT bob:1", "ALTER APPLICATION Game DISCONNECT bob:2"};
  const std::string withBob = "bob:1 bobby:1 bob:2";
  const struct {
    std::string streams;
    std::string status;
    Lines actions;
  } cases[] = {
      {"Bob:1 bobby:1", "7 STATUS RINGING", {"ALTER APPLICATION Game CONNECT bob"}},
      {withBob, "7 STATUS RINGING", {}},
      {"", "8 STATUS RINGING", {}},
      {"", "9 STATUS RINGING", {}},
      {"", "7 STATUS INPROGRESS", {}},
      {withBob, "7 STATUS FINISHED", closeBob},
      {withBob, "7 STATUS FAILED", closeBob},
      {withBob, "7 STATUS REFUSED", closeBob},
      {withBob, "7 STATUS CANCELLED", closeBob},
      {withBob, "7 STATUS MISSED", {}},
      {withBob, "8 STATUS FINISHED", {}},
      {withBob, "404 STATUS FINISHED", {}},
  };
  Attach();
  Notify("CALL 7 STATUS RINGING");
  EXPECT_THAT(client.TakeCommands(), IsEmpty()) << "before the application is created";

  CreateGame();
  for (const auto& [streams, status, actions] : cases) {
    Notify("APPLICATION Game STREAMS " + streams);
    Notify("CALL " + status);
    EXPECT_EQ(TakeActions(), actions) << status << " with " << streams;
  }
}

TEST_F(Channels, OfOtherApplicationsAreIgnored) {
  CreateGame();
  for (const char* line : {"STREAMS bob:1", "DATAGRAM bob:1 hello", "RECEIVED bob:1=5"}) {
    Notify(std::string("APPLICATION game ") + line);
  }
  EXPECT_THAT(events.TakeStrings(), IsEmpty());
  EXPECT_THAT(client.TakeCommands(), IsEmpty());
}

TEST_F(Channels, DeliverALongDatagramWhole) {
  CreateGame();
  std::string text;
  while (text.size() < 300'000) text += "STREAMS  caf\u00E9\r\n";
  Notify("APPLICATION Game DATAGRAM bob:1 " + text);
  EXPECT_TRUE(TakeMessages() == Strings{"bob:1 type 0 call 0x80004005: " + text});
}

TEST_F(Channels, SurviveReadsThatFail) {
  CreateGame();
  client.Answer("ALTER APPLICATION Game READ bob:1", "ERROR 541 No such stream");
  client.Answer("ALTER APPLICATION Game READ carol:1", "ALTER APPLICATION Game READ carol:1 hi");
  SetActiveCalls("7, 8, 404");  // The search for a stream's call ends before the one that cannot be read.
  Notify("APPLICATION Game RECEIVED bob:1=5 carol:1=2");
  EXPECT_THAT(TakeMessages(), ElementsAre("bob:1 type 1 call 7: ", "carol:1 type 1 call 8: hi"));

  Notify("APPLICATION Game STREAMS bob:1 erin:1");
  Notify("APPLICATION Game DATAGRAM erin:1 hello");
  EXPECT_THAT(events.TakeStrings(), ElementsAre("Channels(object, Nothing)"));
  EXPECT_EQ(manager.Get("Channels").result, DISP_E_EXCEPTION);
}

TEST_F(Channels, MadeThroughTheirClassHaveNothingButATypeOrAText) {
  const LateBound channel(CreateInstance(CLSID_CallChannel));
  EXPECT_EQ(channel.Get("Type").text, "0");
  EXPECT_EQ(channel.Call("SendTextMessage", "hello").result, E_FAIL);
  for (const char* part : {"Stream", "Manager", "Call"}) EXPECT_EQ(channel.Get(part).result, E_FAIL) << part;
  EXPECT_EQ(Platform::Query<ICallChannel>(channel.object.Get())->get_Call(nullptr), E_POINTER);

  const LateBound message(CreateInstance(CLSID_CallChannelMessage));
  message.Put("Text", "hello");
  EXPECT_EQ(message.Get("Text").text, "hello");
}

TEST_F(Channels, WorkInAScriptWhoseManagerMakesItsOwnRoot) {
  RegisterDll();
  SetActiveCalls("8");
  client.Answer("GET APPLICATION CALLCHANNELMANAGER STREAMS", "APPLICATION CallChannelManager STREAMS carol:1");
  EXPECT_THAT(RunVBScript(R"(
    Set manager = CreateObject("OrvixAuto.CallChannelManager")
    manager.Name = ""
    manager.ChannelType = 1
    manager.CreateApplication
    For Each channel In manager.Channels
      channel.SendTextMessage "Hello, " & channel.Call.PartnerHandle
    Next
    Set channel = Nothing
    WScript.Echo manager.Name & " " & CInt(manager.Created)
    Set manager = Nothing
    WScript.Echo "done"
  )"),
              ElementsAre("CallChannelManager -1", "done"));
  EXPECT_EQ(TakeActions(),
            (Lines{"CREATE APPLICATION CallChannelManager", "ALTER APPLICATION CallChannelManager CONNECT carol",
                   "ALTER APPLICATION CallChannelManager WRITE carol:1 Hello, carol",
                   "ALTER APPLICATION CallChannelManager DISCONNECT carol:1"}));
}

}  // namespace
