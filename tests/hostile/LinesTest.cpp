// A client that talks nonsense: damaged and random notifications and replies.
#include <random>
#include <set>

#include "tests/support/EventRecorder.h"
#include "tests/support/Notifications.h"
#include "tests/support/Pump.h"
#include "tests/support/WalkFixture.h"

namespace Testing {
namespace {

/// Damages lines. The same seed gives the same damage everywhere.
class CVandal {
 public:
  explicit CVandal(unsigned seed) : m_random(seed) {}

  size_t Below(size_t limit) { return m_random() % limit; }
  const auto& OneOf(const auto& choices) { return choices[Below(std::size(choices))]; }

  std::string Noise() {
    std::string bytes(Below(40), '\0');
    for (char& byte : bytes) byte = static_cast<char>(Below(256));
    return bytes;
  }

  /// Leaves the first `spared` bytes as they are.
  std::string Damage(std::string line, size_t spared = 0) {
    for (size_t blows = 1 + Below(3); blows > 0; --blows) {
      const size_t at = spared + Below(line.size() - spared + 1);
      switch (Below(7)) {
        case 0: line.resize(at); break;
        case 1: line.erase(at, Below(8)); break;
        case 2: line.insert(at, Noise()); break;
        case 3: line.insert(at, OneOf(kNotifications).line); break;
        case 4: line.insert(at, Repeat(OneOf(kSplinters), Below(8) == 0 ? 2000 : 3)); break;
        default: line.insert(at, OneOf(kSplinters));
      }
    }
    return line;
  }

 private:
  static constexpr const char* kSplinters[] = {" ",  "\t", "\n",   ", ",           "#",      "#3 ",       "=",
                                               ":",  "-",  "0",    "\"",           "%s",     "(",         "\\",
                                               "a ", ".",  "\xFF", "\xED\xA0\x80", "ERROR ", "2147483648"};

  static std::string Repeat(const char* piece, size_t times) {
    std::string text;
    while (times-- > 0) text += piece;
    return text;
  }

  std::mt19937 m_random;
};

class HostileLines : public WalkFixture {
 protected:
  /// An honest client is understood again.
  void TearDown() override {
    client.AnswerOthers([](const std::string&) { return Lines{"#id MUTE OFF", "CALLHISTORYCHANGED"}; });
    PumpMessages();
    CEventRecorder events(root.Get(), DIID__IOrvixEvents);
    events.Ignore({"Command", "Reply"});
    root->ResetCache();
    EXPECT_EQ(orvix.Get("Variable", "MUTE").text, "OFF");
    EXPECT_EQ(events.TakeStrings(), Lines{"CallHistory()"});
  }

  void CallAnyOf(const std::vector<CMember>& choices) {
    const CMember& member = vandal.OneOf(choices);
    EXPECT_NE(Invoke(member, Plausible()), E_UNEXPECTED) << member.FullName();
  }

  CVandal vandal{1};
};

TEST_F(HostileLines, NotificationsToASinkThatCallsBack) {
  CEventRecorder events(root.Get(), DIID__IOrvixEvents);
  const LateBound channels(CreateInstance(CLSID_CallChannelManager));  // The library's own sink.
  channels.Put("Name", "app");
  ASSERT_EQ(channels.Call("Connect", root).text, "");
  int callsLeft = 0;  // Each call raises further events.
  std::set<DISPID> seen;
  events.OnEvent([&](const RecordedEvent& event) {
    seen.insert(event.id);
    if (event.name == "Command" || (event.name == "Reply" && vandal.Below(4) != 0) || callsLeft-- <= 0) return;
    const bool carriesObject = !event.arguments.empty() && event.arguments[0].object;
    CallAnyOf(carriesObject ? CMember::AllOf(event.arguments[0].object.Get()) : members);
  });

  for (int burst = 0; burst < 300; ++burst) {
    root->put_Cache(VARIANT_TRUE);
    for (int line = 0; line < 10; ++line) {
      const std::string sound = vandal.Below(20) == 0 ? "ERROR 68 Access denied" : vandal.OneOf(kNotifications).line;
      client.SendBytes(vandal.Below(10) == 0 ? vandal.Noise() : vandal.Damage(sound) + '\0');
    }
    callsLeft = 8;
    PumpMessages();
    events.Take();
    client.TakeLines();
  }
  channels.Call("Disconnect");
  EXPECT_GE(seen.size(), std::size(kNotifications)) << "The damage keeps the lines from getting anywhere";
}

TEST_F(HostileLines, RepliesToEveryMember) {
  client.AnswerOthers([liar = CVandal(2)](const std::string& command) mutable {
    const std::string reply = ObligingAnswer(command);
    Lines lines{liar.Damage(reply, liar.Below(4) == 0 ? 0 : reply.rfind(' ') + 1)};
    if (reply.starts_with("GROUP 2 NROFUSERS "))
      lines.push_back(reply);  // Changes to groups wait half a minute for it.
    return lines;
  });
  for (int round = 0; round < 4; ++round) {
    for (const CMember& member : members) EXPECT_NE(Invoke(member, Plausible()), E_UNEXPECTED) << member.FullName();
  }
}

}  // namespace
}  // namespace Testing
