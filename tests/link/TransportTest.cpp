// What the command thread takes from the wire, however bad, and how it ends.
#include <malloc.h>

#include "platform/Handles.h"
#include "tests/link/LinkFixture.h"

namespace Testing {
namespace {

using namespace std::string_literals;
using Transport = CAttachedFixture;

std::string Repeated(std::string_view piece, size_t length) {
  std::string text;
  while (text.size() < length) text += piece;
  return text;
}

size_t BytesAllocated() {
  size_t bytes = 0;
  for (_HEAPINFO block{}; _heapwalk(&block) == _HEAPOK;) bytes += block._useflag == _USEDENTRY ? block._size : 0;
  return bytes;
}

TEST_F(Transport, ALineIsTheBytesUpToTheFirstNul) {
  const std::pair<std::string, Lines> cases[] = {
      {"OK", {"Reply(|OK)"}},
      {"OK\0MUTE ON\0"s, {"Reply(|OK)"}},
      {"A\xFF Z\0"s, {"Reply(|A\uFFFD Z)"}},
      {"A\xE2\0"s, {"Reply(|A\uFFFD)"}},
      {" \t\0"s, {"Reply(| \t)"}},
      {"\0"s, {}},
      {"", {}},
  };
  link.recordsTraffic = true;
  for (const auto& [bytes, callbacks] : cases) {
    EXPECT_EQ(client.SendBytes(bytes), 1) << bytes;
    EXPECT_EQ(link.TakeCallbacks(), callbacks) << bytes;
  }
}

TEST_F(Transport, EmptyLinesHoldNothingUp) {
  for (const char* line : {"MUTE ON", "", "", "MUTE OFF"}) client.Send(line);
  EXPECT_EQ(link.TakeCallbacks(), (Lines{"Mute(true)", "Mute(false)"}));
}

TEST_F(Transport, AMegabyteArrivesWhole) {
  const std::string text = Repeated("word\n", 1'000'000) + "end";
  EXPECT_TRUE(Notify("USER bob MOOD_TEXT " + text) == Lines{"UserMood(bob|" + text + ")"});
  EXPECT_TRUE(Notify("CHAT #c MEMBERS " + text) == Lines{"ChatMembersChanged(#c|" + text + ")"});
  EXPECT_TRUE(Variable(L"USER bob MOOD_TEXT") == text);
}

// Work that grew with the square of a line's length would not end within the time limit.
TEST_F(Transport, TheLineAfterAHostileOneIsHandled) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "\xFF\xC0"},
      {"#", "9"},
      {"CALL ", "9"},
      {"CALL 1 ", "S"},
      {"APPLICATION a STREAMS", " s"},
      {"SMS 1 TARGET_STATUSES +", "1"},
      {"SMS 1 TARGET_STATUSES ", "+1"},
      {"MENU_ITEM m CLICKED", " CONTEXT CHAT x"},
      {"MENU_ITEM m CLICKED CONTEXT CHAT", " "},
      {"CHATMEMBER 1 ROLE ", "R"},
  };
  for (const auto& [start, piece] : cases) {
    Notify(start + Repeated(piece, 300'000) + "!");
    EXPECT_EQ(Notify("MUTE ON"), Lines{"Mute(true)"}) << start;
  }
}

TEST_F(Transport, StoppingEndsTheThreadAndALaterCommandStartsAnother) {
  const HWND window = client.Peer();
  const Platform::UniqueHandle thread(OpenThread(SYNCHRONIZE, FALSE, GetWindowThreadProcessId(window, nullptr)));
  client.Send("MUTE ON");
  link.StopCommandThread();
  EXPECT_EQ(WaitForSingleObject(thread.get(), 0), WAIT_OBJECT_0);
  EXPECT_FALSE(IsWindow(window));
  EXPECT_EQ(link.GetAttachmentStatus(), apiAttachUnknown);
  EXPECT_EQ(link.TakeCallbacks(), Lines{});

  client.Answer("PING", "PONG 1");
  EXPECT_EQ(Execute(L"PING", L"PONG"), "1");
}

TEST_F(Transport, UnansweredCommandsAreFreedWithTheLink) {
  client.Listen([](const std::string&) {});
  client.AnswerOthers([](const std::string&) { return Lines{}; });
  const size_t before = BytesAllocated();
  {
    CRecordingLink other;
    for (int i = 0; i < 50; ++i) other.Execute(std::wstring(10'000, L'X'), L"NEVER", nullptr, 0, false);
    ASSERT_GT(BytesAllocated(), before + 900'000);
  }
  EXPECT_LT(BytesAllocated(), before + 100'000);
}

}  // namespace
}  // namespace Testing
