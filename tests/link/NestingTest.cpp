// Lines that arrive while a callback is pumping.
#include "tests/link/LinkFixture.h"

namespace Testing {
namespace {

constexpr int kBurst = 2000;

/// The text once for each number of a burst, with the number in place of the '%'.
Lines Numbered(const std::string& text) {
  Lines lines;
  for (int i = 1; i <= kBurst; ++i) lines.push_back(std::string(text).replace(text.find('%'), 1, std::to_string(i)));
  return lines;
}

Lines Beginning(std::string_view prefix, Lines lines) {
  std::erase_if(lines, [&](const std::string& line) { return !line.starts_with(prefix); });
  return lines;
}

using Nesting = CAttachedFixture;

TEST_F(Nesting, AKindWaitsForItselfAndNotForOthers) {
  Lines returned;
  link.inside = [&](const std::string& callback) {
    if (callback == "CallStatus(5|4)") {
      for (const char* line : {"CALL 5 STATUS INPROGRESS", "CALL 6 STATUS BUSY", "CALL 5 DTMF 1"}) client.Send(line);
      link.PumpMessages();
    }
    returned.push_back(callback);
  };
  Notify("CALL 5 STATUS RINGING");
  EXPECT_EQ(returned, (Lines{"CallDtmfReceived(5|1)", "CallStatus(5|4)", "CallStatus(5|5)", "CallStatus(6|10)"}));
}

TEST_F(Nesting, ACallbackThatThrowsHoldsNothingUp) {
  link.inside = [](const std::string&) { throw std::bad_alloc(); };
  for (const char* line : {"MUTE ON", "MUTE OFF"}) client.Send(line);
  EXPECT_EQ(link.TakeCallbacks(), (Lines{"Mute(true)", "Mute(false)"}));
}

TEST_F(Nesting, ABurstOfGroupSizesArrivesInOrderOnAFlatStack) {
  client.AnswerOthers([](const std::string& command) { return Lines{command.substr(4) + " bob"}; });
  for (const std::string& line : Numbered("GROUP % NROFUSERS 1")) client.Send(line);
  EXPECT_TRUE(link.TakeCallbacks() == Numbered("GroupUsers(%|bob)"));  // Nested handlers would end last first.
}

TEST_F(Nesting, ABurstIsBoundedAndInOrderThoughEveryReplyCallbackAsks) {
  client.Answer("PING", "PONG 1");
  link.recordsTraffic = true;
  link.inside = [&](const std::string& callback) {
    if (callback.starts_with("Reply(|")) {
      EXPECT_EQ(Execute(L"PING", L"PONG"), "1");
    }
  };
  for (const std::string& line : Numbered("UI_LANGUAGE %")) client.Send(line);
  const Lines callbacks = link.TakeCallbacks();
  EXPECT_LE(link.deepestNesting, 17);
  EXPECT_TRUE(Beginning("Reply(|", callbacks) == Numbered("Reply(|UI_LANGUAGE %)"));
  EXPECT_TRUE(Beginning("UILanguageChanged", callbacks) == Numbered("UILanguageChanged(%)"));
  EXPECT_EQ(Variable(L"UI_LANGUAGE"), std::to_string(kBurst));
}

TEST_F(Nesting, ABurstOfRepliesToNonBlockingCommandsIsBoundedToo) {
  client.AnswerOthers([](const std::string& command) { return Lines{"MUTE " + command}; });
  for (const std::string& command : Numbered("%")) {
    link.Execute(Platform::FromUtf8(command), L"MUTE", nullptr, 0, false);
  }
  link.recordsTraffic = true;
  link.inside = [&](const std::string&) { link.PumpMessages(); };
  EXPECT_EQ(std::ssize(link.TakeCallbacks()), kBurst);
  EXPECT_LE(link.deepestNesting, 16);
  EXPECT_EQ(Variable(L"MUTE"), std::to_string(kBurst));
}

TEST_F(Nesting, TheCacheKeepsTheNewestLineThoughItCameInsideAnOlderOnesCallback) {
  link.recordsTraffic = true;
  link.inside = [&](const std::string& callback) {
    if (callback == "Reply(|AUTOAWAY ON)") link.SetVariable(L"AUTOAWAY", L"OFF");
    link.PumpMessages();
  };
  client.Answer("GET MUTE", {"MUTE OFF", "MUTE ON"});
  EXPECT_EQ(Variable(L"MUTE"), "OFF");
  EXPECT_EQ(Variable(L"MUTE"), "ON");

  client.Answer("SET AUTOAWAY OFF", "AUTOAWAY OFF");
  EXPECT_EQ(Notify("AUTOAWAY ON").back(), "AutoAway(true)");
  EXPECT_EQ(Variable(L"AUTOAWAY"), "OFF");
}

}  // namespace
}  // namespace Testing
