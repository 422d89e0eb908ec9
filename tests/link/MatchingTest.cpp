// Which line answers which command.
#include "tests/link/LinkFixture.h"

namespace Testing {
namespace {

using OrvixLink::COrvixCommand;

COrvixCommand Record(Text command, Text expected, LONG id = 0, bool blocking = false) {
  COrvixCommand record;
  record.SetCommand(command);
  record.SetExpected(expected);
  record.SetId(id);
  record.SetBlocking(blocking);
  return record;
}

TEST(CommandRecord, KnowsItsReplyAndItsError) {
  const struct {
    const wchar_t *command, *expected, *pattern, *line;
    bool reply, error;
  } cases[] = {
      {L"#12 GET MUTE", L"#12 MUTE", L"", L"#12 OTHER", true, false},
      {L"#12 GET MUTE", L"#1", L"", L"#13 MUTE ON", false, false},
      {L"#12 GET MUTE", L"#12 MUTE", L"", L"#123 ERROR 1", false, false},
      {L"#12 GET MUTE", L"#12 MUTE", L"", L"#12 error 9501 bad", true, true},
      {L"#12 GET MUTE", L"#12 MUTE", L"", L"ERROR 9501 bad", false, false},
      {L"#12", L"", L"", L"#12", true, false},
      {L"X", L"CALL 5 STATUS", L"", L"call 5 status ROUTING", true, false},
      {L"X", L"CALL 5 STATUS", L".", L"CALL 5 STAT", false, false},
      {L"X", L"CALL 5 STATUS", L"", L"", false, false},
      {L"X", L"", L"", L"error 68", false, true},
      {L"X", L"", L"", L"ERRO", false, false},
      {L"X", L"", LR"(^GROUP\s+(\d+)\s+NROFUSERS\s+\d+$)", L"group 7 nrofusers 3", true, false},
      {L"X", L"", L"NROF", L"GROUP 7 NROFUSERS 3", true, false},
      {L"X", L"", L"(GROUP", L"(GROUP", false, false},
  };
  for (const auto& [command, expected, pattern, line, reply, error] : cases) {
    COrvixCommand record = Record(command, expected);
    record.SetPattern(pattern);
    EXPECT_EQ(record.IsReplyFor(line), reply) << line;
    EXPECT_EQ(record.IsErrorReply(line), error) << line;
  }
}

/// A client that answers nothing by itself.
class Matching : public CAttachedFixture {
 protected:
  void SetUp() override {
    CAttachedFixture::SetUp();
    client.AnswerOthers([](const std::string&) { return Lines{}; });
    link.recordsTraffic = true;
  }

  void Send(COrvixCommand record) {
    EXPECT_EQ(link.SendCommand(record), S_OK);
    link.TakeCallbacks();
  }
};

TEST_F(Matching, TheOldestPendingCommandTakesALineOnce) {
  Send(Record(L"FIRST", L"MUTE"));
  Send(Record(L"SECOND", L"MUTE"));
  EXPECT_EQ(Notify("MUTE ON"), Lines{"Reply(FIRST|MUTE ON)"});
  EXPECT_EQ(Notify("MUTE OFF"), Lines{"Reply(SECOND|MUTE OFF)"});
  EXPECT_EQ(Notify("MUTE ON"), (Lines{"Reply(|MUTE ON)", "Mute(true)"}));
}

TEST_F(Matching, IdsSortRepliesThatComeInAnotherOrder) {
  Send(Record(L"A", L"X", 7));
  Send(Record(L"B", L"", 8));
  EXPECT_EQ(Notify("X 0"), Lines{"Reply(|X 0)"});
  EXPECT_EQ(Notify("#8 X 2"), Lines{"Reply(#8 B|#8 X 2)"});
  EXPECT_EQ(Notify("#7 X 1"), Lines{"Reply(#7 A|#7 X 1)"});
}

TEST_F(Matching, AnErrorGoesToItsCommandOrToNone) {
  Send(Record(L"A", L"X", 7));
  EXPECT_EQ(Notify("errors"), Lines{"Error(|errors)"});
  Send(Record(L"B", L"Y"));
  EXPECT_EQ(Notify("ERROR 1 b"), Lines{"Error(B|ERROR 1 b)"});
  EXPECT_EQ(Notify("#7 ERROR 2 a"), (Lines{"Reply(#7 A|#7 ERROR 2 a)", "Error(#7 A|#7 ERROR 2 a)"}));
}

TEST_F(Matching, ACommandThatAwaitsNothingOrHasTimedOutIsForgotten) {
  Send(Record(L"A", L"", 0, true));
  EXPECT_EQ(Execute(L"B", L"X", 999), "0x80040201");
  EXPECT_EQ(link.TakeCallbacks(), Lines{"Command(#3 B|)"});
  EXPECT_EQ(Notify("#3 X"), Lines{"Reply(|#3 X)"});
  EXPECT_EQ(Notify("ERROR 1"), Lines{"Error(|ERROR 1)"});
}

TEST_F(Matching, ACallersRecordGetsItsOwnIdAndKeepsItsReply) {
  link.SetCommandId(false);
  client.Answer("PING", "ERROR 2 No");
  COrvixCommand record = Record(L"PING", L"PONG", 5, true);
  EXPECT_EQ(link.SendCommand(record), S_OK);
  EXPECT_EQ(client.TakeLines(), Lines{"#5 PING"});
  EXPECT_EQ(record.GetExpected(), L"#5 PONG");
  EXPECT_EQ(record.GetReply(), L"#5 ERROR 2 No");
}

TEST_F(Matching, ANestedWaitEndsOnItsOwnReplyOnly) {
  client.SetTiming(CStandInClient::Timing::kAfter);
  client.Answer("OUTER", Lines{"MUTE ON", "#id VALUE outer"});
  client.Answer("INNER", "VALUE inner");
  std::string inner;
  link.inside = [&](const std::string& callback) {
    if (callback == "Mute(true)") inner = Execute(L"INNER", L"VALUE");
  };
  EXPECT_EQ(Execute(L"OUTER", L"VALUE"), "outer");
  EXPECT_EQ(inner, "inner");
}

}  // namespace
}  // namespace Testing
