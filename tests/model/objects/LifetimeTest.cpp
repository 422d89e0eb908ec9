// What keeps a root alive, and what is left when it has gone.
#include "platform/Handles.h"
#include "tests/model/objects/ObjectFixture.h"

namespace Testing {
namespace {

using Lifetime = ObjectFixture;

TEST_F(Lifetime, AnyChildKeepsTheRootAliveAndTheLastReleaseEndsItsThread) {
  const Platform::UniqueHandle thread(OpenThread(SYNCHRONIZE, FALSE, GetWindowThreadProcessId(client.Peer(), nullptr)));
  auto children = EveryChild();
  const auto references = [&] { return root->AddRef(), root->Release(); };
  while (!children.empty()) {
    const ULONG before = references();
    const std::string kind = children.extract(children.begin()).key();
    EXPECT_EQ(references(), before - 1) << kind;
  }

  LateBound friends = Obtain(orvix, "Friends", {"USERS bob"});
  orvix = {};
  root.Reset();
  ExpectReadings(friends.Get("Item", 1), "USER BOB ", {{"FullName", "FULLNAME"}});
  EXPECT_EQ(WaitForSingleObject(thread.get(), 0), DWORD{WAIT_TIMEOUT});
  EXPECT_EQ(DllCanUnloadNow(), S_FALSE);

  friends = {};
  EXPECT_EQ(WaitForSingleObject(thread.get(), 0), WAIT_OBJECT_0);
  EXPECT_EQ(DllCanUnloadNow(), S_OK);
}

TEST_F(Lifetime, AMemberThatFailsHalfWayKeepsNothing) {
  Obtain(orvix, Do("SendSms", "+1", "Hi"), {"SMS 3 STATUS COMPOSING"});
  Obtain(orvix.Get("Conference", 5), "Calls", {"CALLS 1, 2", "CALL 1 CONF_ID 5"});
  Obtain(orvix, Do("CreateChatMultiple", CollectUsers({orvix.Get("User", "bob"), orvix})), {});
  orvix = {};
  root.Reset();
  EXPECT_EQ(DllCanUnloadNow(), S_OK);
}

}  // namespace
}  // namespace Testing
