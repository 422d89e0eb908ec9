// The client's process is killed at the worst moments, and then started again.
#include <gmock/gmock.h>

#include <thread>

#include "tests/client/StandInProcess.h"
#include "tests/support/Dll.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/Pump.h"

namespace Testing {
namespace {

constexpr const char* kNotAttached = "0x80040200 Not attached.";

class KilledClient : public testing::Test {
 protected:
  KilledClient() { events.Ignore({"Command", "Reply"}); }

  /// Kills the client from another thread, once it has received a line that ends so.
  static std::jthread KillAfter(CStandInProcess& client, std::string command) {
    return std::jthread([&client, command] {
      const auto isIt = [&](const std::string& line) { return line.ends_with(command); };
      EXPECT_TRUE(PumpUntil([&] { return std::ranges::any_of(client.TakeLines(), isIt); }));
      client.Kill();
    });
  }

  /// The sink has heard of the loss; an ordinary read finds the next client and nothing of the last one's.
  void ExpectRecovery() {
    EXPECT_TRUE(PumpUntil([&] { return orvix.Get("AttachmentStatus").text == "3"; }));
    PumpMessages();
    EXPECT_THAT(events.TakeStrings(), testing::Contains("AttachmentStatus(3)"));
    EXPECT_EQ(orvix.Get("CurrentUserHandle").text, kNotAttached);

    const CStandInProcess next("> GET CURRENTUSERHANDLE\nCURRENTUSERHANDLE zoe\n");
    // A client that is slow to answer the discovery has the first read fail still.
    EXPECT_TRUE(PumpUntil([&] { return orvix.Get("CurrentUserHandle").text != kNotAttached; }));
    EXPECT_EQ(orvix.Get("CurrentUserHandle").text, "zoe");
    EXPECT_EQ(bob.Get("FullName").text, "Bob Baker");
    EXPECT_EQ(events.TakeStrings(), Lines{"AttachmentStatus(0)"});
  }

  LateBound orvix{CreateInstance(CLSID_Orvix)};
  LateBound bob = orvix.Get("User", "bob");
  CEventRecorder events{orvix.object.Get(), DIID__IOrvixEvents};
};

TEST_F(KilledClient, DuringAnAttach) {
  CStandInProcess client("> PROTOCOL 8\n");
  const auto killer = KillAfter(client, "PROTOCOL 8");
  EXPECT_EQ(orvix.Call("Attach", 8).text, kNotAttached);
  ExpectRecovery();
}

TEST_F(KilledClient, DuringAWait) {
  CStandInProcess client("> GET USER BOB FULLNAME\n");
  EXPECT_EQ(orvix.Get("CurrentUserHandle").text, "alice");
  const auto killer = KillAfter(client, "FULLNAME");
  EXPECT_EQ(bob.Get("FullName").text, kNotAttached);
  ExpectRecovery();
}

TEST_F(KilledClient, BetweenCalls) {
  CStandInProcess client;
  EXPECT_EQ(orvix.Get("CurrentUserHandle").text, "alice");
  client.Kill();
  EXPECT_EQ(bob.Get("FullName").text, kNotAttached);
  ExpectRecovery();
}

}  // namespace
}  // namespace Testing
