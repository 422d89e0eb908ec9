// The command object, and sending one.
#include "platform/Bstr.h"
#include "platform/Object.h"
#include "platform/ObjectSafety.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/Pump.h"
#include "tests/support/RootFixture.h"

namespace Testing {
namespace {

using Platform::Query;
using RawCommand = RootFixture;

// Joins Id, Timeout, Blocking, Command, Expected and Reply with bars, so that one comparison
// covers the whole object. A new command gives 0|30000|False|||, where the last three bars stand
// before three empty texts.
std::string Fields(const LateBound& command) {
  std::string fields = command.Get("Id").text;
  for (const char* name : {"Timeout", "Blocking", "Command", "Expected", "Reply"})
    fields += '|' + command.Get(name).text;
  return fields;
}

TEST(CommandObject, KeepsWhatItIsGiven) {
  const auto command = CreateInstance<ICommand>(CLSID_Command);
  const LateBound script(command);
  EXPECT_EQ(Fields(script), "0|30000|False|||");
  script.Put("Id", -7);
  script.Put("Timeout", -5);
  script.Put("Blocking", true);
  script.Put("Command", "c");
  script.Put("Expected", "e");
  script.Put("Reply", "r");
  EXPECT_EQ(Fields(script), "-7|-5|True|c|e|r");

  // Only VARIANT_TRUE, which is -1, counts as true, so 1 reads as False. A null text becomes an
  // empty one, and a text is cut at its first null character, so three characters become one.
  command->put_Blocking(1);
  command->put_Command(nullptr);
  command->put_Reply(Platform::CBstr(Text(L"a\0b", 3)).Get());
  EXPECT_EQ(Fields(script), "-7|-5|False||e|a");
  Platform::CBstr reply;
  command->get_Reply(reply.Put());
  EXPECT_EQ(SysStringLen(reply.Get()), 1u);
  EXPECT_THAT((std::vector{command->get_Id(nullptr), command->get_Blocking(nullptr), command->get_Reply(nullptr)}),
              testing::Each(E_POINTER));
}

TEST(CommandObject, AnswersItsOwnInterfacesOnly) {
  const auto command = CreateInstance(CLSID_Command);
  EXPECT_TRUE(Query<IProvideClassInfo2>(command.Get()) && Query<IObjectSafety>(command.Get()));
  EXPECT_FALSE(Query<IOrvix>(command.Get()));
  // Error texts are promised for ICommand, but not for the root's IOrvix.
  EXPECT_EQ(Query<ISupportErrorInfo>(command.Get())->InterfaceSupportsErrorInfo(IID_ICommand), S_OK);
  EXPECT_EQ(Query<ISupportErrorInfo>(command.Get())->InterfaceSupportsErrorInfo(IID_IOrvix), S_FALSE);
}

TEST_F(RawCommand, TheRootFillsOneWithoutSendingIt) {
  // The arguments are id, text, expected reply, blocking and timeout. Those left out become an
  // empty text, False and 30000.
  EXPECT_EQ(Fields(orvix.Get("Command", 1, "PING")), "1|30000|False|PING||");
  EXPECT_EQ(Fields(orvix.Get("Command", 2, "PING", "PONG", true, 5)), "2|5|True|PING|PONG|");
  ComPtr<ICommand> command;
  EXPECT_EQ(root->get_Command(3, Platform::CBstr(L"PING").Get(), nullptr, 1, 5, &command), S_OK);
  EXPECT_EQ(Fields(LateBound(command)), "3|5|False|PING||");
  // Filling a command needs no attachment, so no client has been looked for.
  EXPECT_EQ(client.Discoveries(), 0);
}

TEST_F(RawCommand, ABlockingOneGetsTheWholeReplyAndKeepsItsOwnTexts) {
  Attach();
  client.Answer("PING", "PONG 1");
  const struct {
    LONG id;
    // The line is what the client must receive, and fields is the command afterwards, in the form
    // of Fields. An id other than 0 goes before the line, as in #3. The reply is kept whole, with
    // that mark, while Command and Expected stay as given.
    const char *command, *line, *fields;
  } cases[] = {
      {3, "PING", "#3 PING", "3|30000|True|PING|PONG|#3 PONG 1"},
      {0, "PING", "PING", "0|30000|True|PING|PONG|PONG 1"},
      {4, "ODD", "#4 ODD", "4|30000|True|ODD|PONG|#4 ERROR 2 Unknown command"},  // The caller judges the reply.
  };
  for (const auto& [id, text, line, fields] : cases) {
    const LateBound command = orvix.Get("Command", id, text, "PONG", true);
    // An empty text means success, also for ODD, whose reply is an error line and not the expected
    // PONG.
    EXPECT_EQ(orvix.Call("SendCommand", command).text, "");
    EXPECT_EQ(client.TakeLines(), Lines{line});
    EXPECT_EQ(Fields(command), fields);
  }
}

TEST_F(RawCommand, ATimeOutRestoresTheIdSwitchAndLeavesNoOlderReply) {
  Attach();
  CEventRecorder events(root.Get(), DIID__IOrvixEvents);
  // The command brings its own id, so the root's switch reads False while the event is raised. It
  // must be True again after the failure, or later commands would go out without ids.
  events.OnEvent([&](const RecordedEvent&) { EXPECT_EQ(orvix.Get("CommandId").text, "False"); });
  client.Answer("PING", Lines{});
  const LateBound command = orvix.Get("Command", 3, "PING", "PONG", true, 500);
  // A reply from before must not pass for the answer, so it has to be gone after the time-out.
  command.Put("Reply", "PONG from before");
  EXPECT_EQ(orvix.Call("SendCommand", command).text, "0x80040201 Wait timeout.");
  // One event proves that the handler ran, and with it the check of CommandId.
  EXPECT_EQ(events.Events().size(), 1u);
  EXPECT_EQ(command.Get("Reply").text, "");
  EXPECT_EQ(orvix.Get("CommandId").text, "True");
}

TEST_F(RawCommand, TheAnswerToANonBlockingOneComesAsAnEventWithAnObjectOfItsOwn) {
  Attach();
  CEventRecorder events(root.Get(), DIID__IOrvixEvents);
  events.OnEvent([](const RecordedEvent& event) {
    // The sink changes the object it was given. Neither the next event's object nor the caller's
    // may show the change.
    if (event.name == "Command") event.arguments[0].Put("Command", "CHANGED");
  });
  // The client stays silent, so SendCommand has to return without an answer.
  client.Answer("PING", Lines{});
  const LateBound command = orvix.Get("Command", 9, "PING", "PONG");
  EXPECT_EQ(orvix.Call("SendCommand", command).text, "");
  EXPECT_EQ(client.TakeLines(), Lines{"#9 PING"});

  client.Send("#9 PONG");
  PumpMessages();
  ASSERT_EQ(events.Events().size(), 2u);
  // In both events the expected reply carries the mark #9, and in the Reply event the command's
  // text does too. The caller's own object keeps PING and PONG without it and gets no reply.
  EXPECT_EQ(Fields(events.Events()[0].arguments[0]), "9|30000|False|CHANGED|#9 PONG|");
  EXPECT_EQ(Fields(events.Events()[1].arguments[0]), "9|30000|False|#9 PING|#9 PONG|#9 PONG");
  EXPECT_EQ(Fields(command), "9|30000|False|PING|PONG|");
}

}  // namespace
}  // namespace Testing
