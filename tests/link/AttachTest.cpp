#include "tests/link/LinkFixture.h"
#include "tests/support/Pump.h"

namespace Testing {
namespace {

using Attaching = CLinkFixture;
using enum CStandInClient::Status;

TEST_F(Attaching, NegotiatesAndReadsTheVersionBeforeItReturns) {
  EXPECT_EQ(link.GetAttachmentStatus(), apiAttachUnknown);
  client.SetTiming(CStandInClient::Timing::kAfter);
  client.SetHighestProtocol(7);
  ASSERT_EQ(link.Attach(8, true), S_OK);
  EXPECT_EQ(link.GetProtocol(), 7);
  EXPECT_EQ(link.GetClientVersion().GetText(), L"5.5.0.124");
  EXPECT_EQ(client.TakeLines(), (Lines{"PROTOCOL 8", "GET ORVIXVERSION"}));
  EXPECT_EQ(link.TakeCallbacks(), Lines{"AttachmentStatus(0)"});

  EXPECT_EQ(link.Attach(5, true), S_OK);
  EXPECT_EQ(link.GetProtocol(), 5);
  EXPECT_EQ(client.TakeLines(), Lines{"#3 PROTOCOL 5"});
  EXPECT_EQ(client.Discoveries(), 1);
}

TEST_F(Attaching, FailsAsTheClientAnswers) {
  const struct {
    std::vector<LPARAM> answers;
    const char* result;
    Lines callbacks;
  } cases[] = {
      {{kPending, kPending, kRefused}, "0x80040204", {"AttachmentStatus(1)", "AttachmentStatus(2)"}},
      {{kNotAvailable}, "0x80040200", {"AttachmentStatus(3)"}},
      {{kPending}, "0x80040201", {"AttachmentStatus(1)"}},
      {{kAvailable}, "0x80040201", {"AttachmentStatus(4)"}},
      {{4, 5, -1}, "0x80040201", {}},
      {{}, "0x80040201", {}},
  };
  for (const auto& [answers, result, callbacks] : cases) {
    SCOPED_TRACE(testing::PrintToString(answers));
    CRecordingLink fresh;
    fresh.SetTimeout(999);
    client.AnswerDiscovery(answers);
    const HRESULT attached = fresh.Attach(8, true);
    EXPECT_EQ(Code(attached), result);
    EXPECT_EQ(fresh.failures, std::vector{attached});
    EXPECT_EQ(fresh.TakeCallbacks(), callbacks);

    fresh.SetTimeout(30000);
    client.AnswerDiscovery({kAttached});
    EXPECT_EQ(fresh.Attach(8, true), S_OK);
    EXPECT_EQ(client.TakeLines(), (Lines{"PROTOCOL 8", "GET ORVIXVERSION"}));
  }
}

TEST_F(Attaching, WaitsWhileTheUserDecides) {
  client.AnswerDiscovery({kPending});
  std::jthread user;
  link.inside = [&](const std::string& callback) {
    if (callback == "AttachmentStatus(1)") user = std::jthread([&] { client.Announce(kAttached); });
  };
  EXPECT_EQ(link.Attach(6, true), S_OK);
  EXPECT_EQ(client.TakeLines(), (Lines{"PROTOCOL 6", "GET ORVIXVERSION"}));
}

TEST_F(Attaching, WithoutWaitingNegotiatesWhenTheAnswerComes) {
  client.AnswerDiscovery({});
  EXPECT_EQ(link.Attach(5, false), S_OK);
  EXPECT_FALSE(link.IsAttached());
  EXPECT_EQ(client.Announce(5), 0);
  EXPECT_EQ(client.Announce(kAttached), 1);
  EXPECT_EQ(link.TakeCallbacks(), Lines{"AttachmentStatus(0)"});
  EXPECT_EQ(client.TakeLines(), (Lines{"PROTOCOL 5", "GET ORVIXVERSION"}));
}

TEST_F(Attaching, ACommandAttachesWithProtocol8) {
  client.AnswerDiscovery({kRefused});
  EXPECT_EQ(Code(link.Attach(6, true)), "0x80040204");
  EXPECT_EQ(Variable(L"MUTE"), "0x80040204");

  client.AnswerDiscovery({kAttached});
  client.Answer("GET MUTE", "MUTE ON");
  EXPECT_EQ(Variable(L"MUTE"), "ON");
  EXPECT_EQ(client.TakeLines(), (Lines{"PROTOCOL 8", "GET ORVIXVERSION", "#3 GET MUTE"}));
}

TEST_F(Attaching, ABadGrantLeavesTheProtocolAsItWas) {
  AttachTo("5.5.0.124");
  for (const char* answer : {"ERROR 9 No", "PROTOCOL x", "PROTOCOL 65536", "PROTOCOL -1", "PROTOCOL "}) {
    client.Answer("PROTOCOL 5", answer);
    EXPECT_HRESULT_FAILED(link.SetProtocol(5)) << answer;
    EXPECT_EQ(link.GetProtocol(), 8) << answer;
  }
}

TEST_F(Attaching, TheOldVersionHoldsUntilTheNewOneIsRead) {
  AttachTo("5.5.0.124");
  client.Announce(kNotAvailable);
  client.Answer("GET ORVIXVERSION", "ERROR 7 GET: invalid WHAT");
  EXPECT_EQ(link.Attach(8, true), S_OK);
  EXPECT_EQ(client.TakeLines(), (Lines{"#3 PROTOCOL 8", "#4 GET ORVIXVERSION"}));
  EXPECT_TRUE(link.GetClientVersion().IsEqual(0, 0, 0));
}

TEST_F(Attaching, AClientThatAcceptsAndThenTakesNoLineIsAskedOnce) {
  client.Refuse("PROTOCOL 8");
  EXPECT_EQ(Code(link.Attach(8, true)), "0x80040200");
  EXPECT_EQ(client.Discoveries(), 1);
}

TEST_F(Attaching, AClientThatAcceptsAndLeavesAtOnceIsAskedOnce) {
  client.AnswerDiscovery({kAttached, kNotAvailable});
  EXPECT_EQ(Code(link.Attach(8, true)), "0x80040200");
  EXPECT_EQ(link.TakeCallbacks(), (Lines{"AttachmentStatus(0)", "AttachmentStatus(3)"}));
  EXPECT_EQ(client.Discoveries(), 1);
}

TEST_F(Attaching, AClientThatVanishesIsNoticedUnasked) {
  AttachTo("5.5.0.124");
  client.Vanish();
  ASSERT_TRUE(PumpUntil([&] { return !link.IsAttached(); }));
  EXPECT_EQ(link.TakeCallbacks(), Lines{"AttachmentStatus(3)"});
}

TEST_F(Attaching, LoggingOutDetachesOnlyWhileAMainWindowExists) {
  AttachTo("5.5.0.124");
  EXPECT_EQ(Notify("CONNSTATUS LOGGEDOUT"), Lines{"ConnectionStatus(4)"});

  CStandInClient mainWindow(CStandInClient::kMainClass);
  EXPECT_EQ(Notify("CONNSTATUS OFFLINE"), Lines{"ConnectionStatus(0)"});
  EXPECT_EQ(Notify("CONNSTATUS LOGGEDOUT"), (Lines{"ConnectionStatus(4)", "AttachmentStatus(3)"}));
}

}  // namespace
}  // namespace Testing
