// The members that ask the client again and again until something has happened.
#include "tests/model/objects/ObjectFixture.h"

namespace Testing {
namespace {

using Waits = ObjectFixture;

/// Calls that would never end by themselves, and that the cache answers after their first round.
class EndlessWaits : public ObjectFixture {
 protected:
  // Runs three calls whose condition the client never meets: Connect while al stays among the
  // connecting users, then ChangeUserStatus in two states of the connection.
  void ExpectEachToEndWith(const char* code) {
    const LateBound application = orvix.Get("Application", "a");
    // With the cache on, later rounds need no exchange with the client, so a wait that looked for
    // its end only while exchanging lines would hang.
    root->put_Cache(VARIANT_TRUE);
    client.Answer("ALTER APPLICATION a CONNECT al", "ALTER APPLICATION a CONNECT al");
    client.Answer("GET APPLICATION A CONNECTING", "APPLICATION A CONNECTING al");
    EXPECT_THAT(application.Call("Connect", "al", true).text, testing::StartsWith(code));

    client.Answer("SET USERSTATUS ONLINE", "USERSTATUS ONLINE");
    client.Answer("SET USERSTATUS AWAY", "USERSTATUS ONLINE");
    // While CONNECTING, the call is stuck on getting online. Once ONLINE, it gets past that and is
    // stuck on AWAY, since the client answers that wish with ONLINE.
    for (const char* connection : {"CONNSTATUS CONNECTING", "CONNSTATUS ONLINE"}) {
      client.Send(connection);
      EXPECT_THAT(orvix.Call("ChangeUserStatus", cusAway).text, testing::StartsWith(code)) << connection;
    }
    // Both commands must have gone out, which shows that both kinds of wait were reached.
    EXPECT_THAT(client.TakeCommands(), testing::IsSupersetOf({"SET USERSTATUS ONLINE", "SET USERSTATUS AWAY"}));
  }
};

TEST_F(Waits, ConnectWaitsForItsOwnUserOnly) {
  // The first list still holds al, so the call asks again. The second has al only as a part of
  // alice and val, which must not count, so the call ends there.
  Expect(orvix.Get("Application", "a"), Do("Connect", "al", true),
         {
             {"ALTER APPLICATION a CONNECT al"},
             Read("APPLICATION A CONNECTING", "bob al alice"),
             Read("APPLICATION A CONNECTING", "alice val"),
         });
}

TEST_F(Waits, AChangeOfStatusIsReadBackTwice) {
  const Step online = Read("CONNSTATUS", "ONLINE"), away = Read("USERSTATUS", "AWAY"), busy = Read("USERSTATUS", "DND");
  Expect(orvix, Do("ChangeUserStatus", cusAway), {online, away});
  // After the SET, one AWAY is not enough here: DND is read after it, and the call goes on to the
  // next AWAY.
  Expect(orvix, Do("ChangeUserStatus", cusAway), {online, busy, {"SET USERSTATUS AWAY"}, away, busy, away});
  // The value 8 is turned down after the two reads and without a SET.
  Expect(orvix, Do("ChangeUserStatus", 8), {online, busy}, kInvalidArgument);
}

TEST_F(Waits, AChangeOfStatusGoesOnlineFirst) {
  client.Answer("GET CONNSTATUS", "CONNSTATUS OFFLINE");
  // One answer brings both the status and the connection. With the cache on, the call finds both
  // there and sends no further GET.
  client.Answer("SET USERSTATUS ONLINE", Lines{"USERSTATUS ONLINE", "CONNSTATUS ONLINE"});
  client.Answer("SET USERSTATUS AWAY", "USERSTATUS AWAY");
  root->put_Cache(VARIANT_TRUE);
  EXPECT_EQ(root->ChangeUserStatus(cusAway), S_OK);
  EXPECT_EQ(client.TakeCommands(), (Lines{"GET CONNSTATUS", "SET USERSTATUS ONLINE", "SET USERSTATUS AWAY"}));
}

TEST_F(EndlessWaits, EndWithTheConnectionsTimeout) {
  root->put_Timeout(1000);
  ExpectEachToEndWith("0x80040201 ");
}

TEST_F(EndlessWaits, EndWithAQuitMessageAndLeaveItInTheQueue) {
  // One quit message has to end all three calls, so it must still be in the queue after each of
  // them.
  PostQuitMessage(3);
  ExpectEachToEndWith("0x80040202 ");
  // Zeroed, so that an empty queue fails the checks below instead of leaving them to chance.
  MSG message{};
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) && message.message != WM_QUIT) DispatchMessageW(&message);
  EXPECT_EQ(message.message, UINT{WM_QUIT});
  EXPECT_EQ(message.wParam, 3u);
}

}  // namespace
}  // namespace Testing
