// Memory really runs out here: the address space is used up, so that no further copy of a huge text fits.
#include <set>

#include "platform/Bstr.h"
#include "tests/support/Pump.h"
#include "tests/support/RootFixture.h"
#include "tests/support/ScarceMemory.h"
#include "tests/support/Sink.h"

namespace Testing {
namespace {

using Platform::CBstr;
using OutOfMemory = RootFixture;

TEST_F(OutOfMemory, AMethodFailsAndLeavesEverythingAsItWas) {
  Attach();
  // The huge text and the command that holds it are made while there is still room for them.
  const CBstr huge(std::wstring(kHugeLength, L'x'));
  ComPtr<ICommand> command;
  ASSERT_EQ(root->get_Command(0, huge.Get(), nullptr, VARIANT_FALSE, 0, &command), S_OK);
  {
    // Memory is short up to the end of this block. The calls after it show whether the root still
    // works.
    const CScarceMemory scarce;
    CBstr text;
    ComPtr<ICommand> other;
    ComPtr<IUser> user;
    EXPECT_EQ(root->get_Variable(huge.Get(), text.Put()), E_OUTOFMEMORY);
    EXPECT_EQ(root->put_Variable(CBstr(L"RINGER").Get(), huge.Get()), E_OUTOFMEMORY);
    EXPECT_EQ(root->get_Command(0, huge.Get(), nullptr, VARIANT_FALSE, 0, &other), E_OUTOFMEMORY);
    EXPECT_EQ(root->get_User(huge.Get(), &user), E_OUTOFMEMORY);
    EXPECT_EQ(root->SendCommand(command.Get()), E_OUTOFMEMORY);
    EXPECT_EQ(command->put_Expected(huge.Get()), E_OUTOFMEMORY);
    EXPECT_EQ(command->get_Command(text.Put()), E_OUTOFMEMORY);
    EXPECT_FALSE(text.Get() || other || user);
  }
  client.Answer("GET MUTE", "MUTE ON");
  EXPECT_EQ(orvix.Get("Mute").text, "True");
  // The id is still 3, the first one used after attaching, so the failed calls sent nothing and
  // used up no id.
  EXPECT_EQ(client.TakeLines(), Lines{"#3 GET MUTE"});
}

// With more and more room, each copy on the way from the wire to the sink is in turn the one that fails.
TEST_F(OutOfMemory, AnEventIsDroppedWholeAndTheNextOneArrives) {
  constexpr DISPID kUserMood = 26;
  Attach();
  std::vector<UINT> lengths;
  // An event's arguments are stored last first, so rgvarg points to the mood's text.
  CSink::Connect(root.Get(), kUserMood, [&](const Invocation& call) {
    return lengths.push_back(SysStringLen(call.parameters->rgvarg->bstrVal)), S_OK;
  });
  const std::string line = "USER bob MOOD_TEXT " + std::string(kHugeLength, 'x');

  size_t copies = 0;
  // A round with too little room delivers the second line alone. The loop ends with the first
  // round that delivers both, or after 16.
  for (; copies < 16 && lengths.size() < 2; ++copies) {
    lengths.clear();
    root->ResetCache();
    // Both lines are sent before memory gets short, so what fails is the way from the received
    // line to the sink.
    client.Send(line);
    client.Send("USER bob MOOD_TEXT fine");
    const CScarceMemory scarce(copies);
    PumpMessages();
    // The text fine has 4 characters. The huge text comes whole or not at all, and the line after
    // it arrives in either case.
    ASSERT_THAT(lengths, testing::AnyOf(testing::ElementsAre(4), testing::ElementsAre(kHugeLength, 4))) << copies;
  }
  // The loop counts once more after its last round, so 1 would mean that the first round, with no
  // room, had already delivered both.
  EXPECT_GT(copies, 1u) << "Memory never ran out";
  EXPECT_EQ(lengths.size(), 2u);
}

TEST_F(OutOfMemory, AnObjectThatCannotBeMadeIsNullInAnOlderEventAndDropsANewerOne) {
  constexpr DISPID kCallStatus = 8, kCallVideoStatusChanged = 39;
  Attach();
  root->put_Cache(VARIANT_FALSE);
  std::map<DISPID, std::set<bool>> hadObject;
  for (const auto& [id, rest] : {std::pair(kCallStatus, " STATUS X"), {kCallVideoStatusChanged, " VIDEO_STATUS X"}}) {
    // The second entry is the first argument, the call, whose huge id makes the object costly to
    // build. The set notes whether it came as null, as an object or as both.
    CSink::Connect(root.Get(), id, [&](const Invocation& call) {
      return hadObject[call.id].insert(call.parameters->rgvarg[1].pdispVal != nullptr), S_OK;
    });
    for (size_t copies = 0; copies < 16 && !hadObject[id].contains(true); ++copies) {
      client.Send("CALL " + std::string(kHugeLength, '1') + rest);
      const CScarceMemory scarce(copies);
      PumpMessages();
    }
  }
  // Event 8 came with null at least once before it came with its object. Event 39 must not come
  // with null, so a round without room for the object gives no event.
  EXPECT_THAT(hadObject[kCallStatus], testing::ElementsAre(false, true));
  EXPECT_THAT(hadObject[kCallVideoStatusChanged], testing::ElementsAre(true));
}

TEST_F(OutOfMemory, ALineThatCannotEvenBeReceivedIsRefused) {
  Attach();
  const std::string line(kHugeLength, 'x');
  // The line is built first because it needs room itself. Memory then stays short to the end of
  // the test, so the small exchange below has to manage with what is left.
  const CScarceMemory scarce;
  EXPECT_NE(client.SendBytes(line), TRUE);
  client.Answer("GET MUTE", "MUTE ON");
  EXPECT_EQ(orvix.Get("Mute").text, "True");
}

}  // namespace
}  // namespace Testing
