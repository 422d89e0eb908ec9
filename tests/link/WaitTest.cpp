// How a wait ends other than by its reply, and what it leaves to the caller.
#include "link/Deadline.h"
#include "link/Wnd.h"
#include "tests/link/LinkFixture.h"

namespace Testing {
namespace {

/// The client answers "PING", and never "SLEEP".
class Waiting : public CAttachedFixture {
 protected:
  void SetUp() override {
    CAttachedFixture::SetUp();
    client.Answer("PING", "PONG 1");
    client.Answer("SLEEP", {});
  }

  /// Takes the quit message; -1 when there is none.
  static int ExitCode() {
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE); DispatchMessageW(&message)) {
      if (message.message == WM_QUIT) return message.wParam;
    }
    return -1;
  }
};

TEST_F(Waiting, SilenceTimesOutInWholeSeconds) {
  link.SetTimeout(1999);
  const ULONGLONG start = GetTickCount64();
  EXPECT_EQ(Execute(L"SLEEP", L"X"), "0x80040201");
  EXPECT_GE(GetTickCount64() - start, 900u);
  EXPECT_LE(OrvixLink::CDeadline(1999).Remaining(), 1000u);
  EXPECT_EQ(link.Wait(999), S_OK);

  client.SetTiming(CStandInClient::Timing::kAfter);
  EXPECT_EQ(Execute(L"PING", L"PONG", -1), "1");
  EXPECT_EQ(client.Discoveries(), 1);
}

TEST_F(Waiting, ARefusedLineDetachesUntilTheNextCommand) {
  client.Refuse("SLEEP");
  EXPECT_EQ(Execute(L"SLEEP", L"X"), "0x80040200");
  EXPECT_EQ(link.TakeCallbacks(), Lines{"AttachmentStatus(3)"});
  EXPECT_EQ(Execute(L"PING", L"PONG"), "1");
  EXPECT_EQ(link.TakeCallbacks(), Lines{"AttachmentStatus(0)"});
}

TEST_F(Waiting, AClientThatVanishesEndsTheWait) {
  client.Send("MUTE ON");  // Handled inside the wait.
  link.inside = [&](const std::string& callback) {
    if (callback == "Mute(true)") client.Vanish();
  };
  EXPECT_EQ(Execute(L"SLEEP", L"X"), "0x80040200");
  EXPECT_EQ(Execute(L"PING", L"PONG"), "0x80040200");

  client.Appear();
  EXPECT_EQ(Execute(L"PING", L"PONG"), "1");
}

TEST_F(Waiting, AReplyCountsThoughTheClientLeavesWithIt) {
  client.AnswerOthers([&](const std::string&) {
    client.Send("#3 BYE now");
    client.Announce(CStandInClient::kNotAvailable);
    return Lines{};
  });
  EXPECT_EQ(Execute(L"LEAVE", L"BYE"), "now");
  EXPECT_FALSE(link.IsAttached());
}

TEST_F(Waiting, AQuitMessageFailsEveryWaitAndIsKept) {
  PostQuitMessage(7);
  EXPECT_EQ(Execute(L"SLEEP", L"X"), "0x80040202");
  EXPECT_EQ(Code(link.Wait(30000)), "0x80040202");
  client.AnswerDiscovery({});
  EXPECT_EQ(Code(CRecordingLink().Attach(8, true)), "0x80040202");
  EXPECT_EQ(ExitCode(), 7);
}

TEST_F(Waiting, AQuitMessageEndsNestedWaitsAlike) {
  std::string inner;
  link.inside = [&](const std::string&) {
    PostQuitMessage(8);
    inner = Execute(L"SLEEP", L"X");
  };
  client.Send("MUTE ON");
  EXPECT_EQ(Execute(L"SLEEP", L"X"), "0x80040202");
  EXPECT_EQ(inner, "0x80040202");
  EXPECT_EQ(ExitCode(), 8);
}

TEST_F(Waiting, AQuitMessageDoesNotUndoWhatHasHappened) {
  PostQuitMessage(9);
  EXPECT_EQ(Execute(L"PING", L"PONG"), "1");
  EXPECT_EQ(Variable(L"ORVIXVERSION"), "5.5.0.124");
  EXPECT_EQ(CRecordingLink().Attach(8, true), S_OK);
  EXPECT_EQ(ExitCode(), 9);
}

TEST_F(Waiting, TheCallersOtherMessagesStayInTheQueue) {
  OrvixLink::CWnd other;
  other.Create(L"STATIC", L"");
  other.PostMessage(WM_APP, 0, 0);
  EXPECT_EQ(Execute(L"SLEEP", L"X", 999), "0x80040201");
  EXPECT_TRUE(CRecordingLink().PumpMessages());  // It has no window yet.
  MSG message;
  EXPECT_TRUE(PeekMessageW(&message, other.Handle(), WM_APP, WM_APP, PM_REMOVE));
}

}  // namespace
}  // namespace Testing
