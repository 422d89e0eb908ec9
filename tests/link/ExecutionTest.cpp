// The way of a command to the client, and of its value back.
#include "tests/link/LinkFixture.h"

namespace Testing {
namespace {

using Execution = CAttachedFixture;

TEST_F(Execution, TheValueIsWhatFollowsTheEcho) {
  const struct {
    const wchar_t* expected;
    const char *reply, *value;
  } cases[] = {
      {L"USERSTATUS", "userstatus Online", "Online"}, {L"PROTOCOL ", "PROTOCOL 8", "8"},
      {L"USERSTATUS", "USERSTATUSONLINE", "NLINE"},   {L"USERSTATUS", "USERSTATUS", ""},
      {L"BODY", "BODY  two\nlines ", " two\nlines "}, {L"BODY", "BODY ERROR 1", "ERROR 1"},
      {L"BODY", "error 71 bad", "0x80040203"},
  };
  for (const bool withId : {true, false}) {
    link.SetCommandId(withId);
    for (const auto& [expected, reply, value] : cases) {
      client.Answer("ASK", reply);
      EXPECT_EQ(Execute(L"ASK", expected), value) << reply;
    }
  }
  EXPECT_EQ(link.failures.size(), 2u);
}

TEST_F(Execution, AReplyThatOnlyTheIdMatchesGivesNoValue) {
  client.Answer("ASK", Lines{"ERROR 71 for another", "#id SOMETHING ELSE"});
  EXPECT_EQ(Execute(L"ASK", L"MUTE"), "");
  EXPECT_EQ(Execute(L"ASK", L""), "");
}

TEST_F(Execution, OnlyBlockingCommandsToANewerClientCarryTheirId) {
  client.Answer("PING", "PONG");
  const auto ping = [&](bool blocking) {
    EXPECT_EQ(link.Execute(L"PING", L"PONG", nullptr, 0, blocking), S_OK);
    link.PumpMessages();
    return client.TakeLines();
  };
  EXPECT_EQ(ping(true), Lines{"#3 PING"});
  EXPECT_EQ(ping(false), Lines{"PING"});
  link.SetCommandId(false);
  EXPECT_EQ(ping(true), Lines{"PING"});
  link.SetCommandId(true);
  EXPECT_EQ(ping(true), Lines{"#6 PING"});

  AttachTo("1.2.9.48");
  EXPECT_EQ(ping(true), Lines{"PING"});
  AttachTo("1.2.0.49");
  EXPECT_EQ(ping(true), Lines{"#12 PING"});
}

TEST_F(Execution, TextTravelsAsUtf8UpToItsFirstNul) {
  client.Answer("SAY \xC3\xA9\xF0\x9F\x98\x80", "SAID \xE2\x82\xAC");
  std::wstring value;
  EXPECT_EQ(link.Execute(Text(L"SAY \u00E9\U0001F600\0more", 12), L"SAID", &value), S_OK);
  EXPECT_EQ(value, L"\u20AC");
}

TEST_F(Execution, ReadsGoOutTrimmedAndInUpperCase) {
  client.Answer("GET PROFILE CITY", "PROFILE CITY Tartu");
  client.Answer("GET USER BOB CITY", "USER bob CITY Oslo");
  EXPECT_EQ(Variable(L" profile city\t"), "Tartu");
  EXPECT_EQ(ValueOf([&](auto& value) { return link.GetProperty(L"user ", L" bob ", L" city", value); }), "Oslo");
}

TEST_F(Execution, WritesAwaitTheEchoThatTheClientGives) {
  const struct {
    const wchar_t *object, *id, *property, *value;
    const char *command, *echo;
  } cases[] = {
      {L" user", L" Bob ", L"Alias ", L" a b ", "SET USER Bob Alias  a b ", "USER Bob Alias"},
      {L"call", L"12", L"SEEN", L"", "SET CALL 12 SEEN", "CALL 12 STATUS"},
      {L"CALL", L"12", L"seen", L"", "SET CALL 12 seen", "CALL 12 SEEN"},
      {L"MESSAGE", L"4", L"SEEN", L"", "SET MESSAGE 4 SEEN", "MESSAGE 4 STATUS"},
      {L"SMS", L"4", L"SEEN", L"", "SET SMS 4 SEEN", "SMS 4 SEEN"},
      {L"CALL", L"12", L"JOIN_CONFERENCE", L"13", "SET CALL 12 JOIN_CONFERENCE 13", "CALL 12 CONF_ID"},
      {L"CALL", L"12", L"DTMF", L"5", "SET CALL 12 DTMF 5", "SET CALL 12 DTMF"},
  };
  link.SetCommandId(false);
  link.SetTimeout(999);  // The answers are there when the send returns.
  for (const auto& [object, id, property, value, command, echo] : cases) {
    client.Answer(command, echo);
    EXPECT_EQ(link.SetProperty(object, id, property, value), S_OK) << command;
  }
  client.Answer("SET MUTE on", "MUTE ON");
  client.Answer("SET WALLPAPER", "WALLPAPER");
  EXPECT_EQ(link.SetVariable(L" mute ", L"on"), S_OK);
  EXPECT_EQ(link.SetVariable(L"wallpaper", L""), S_OK);
}

}  // namespace
}  // namespace Testing
