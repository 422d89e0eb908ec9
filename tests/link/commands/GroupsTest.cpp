#include "tests/link/commands/CommandRig.h"

namespace Testing {
namespace {

constexpr Id kGroup{L"4"};

const Exchange kChangesOfUsers[] = {
    {{&Api::AlterGroupAddUser, kGroup, L"Bob"}, "ALTER GROUP 4 ADDUSER Bob"},
    {{&Api::AlterGroupRemoveUser, kGroup, L"Bob"}, "ALTER GROUP 4 REMOVEUSER Bob"},
};

TEST(Groups, Properties) {
  CCommandRig rig;
  rig.ExpectReadings<5>({
      {{&Api::GetGroupTypeText, kGroup}, "GET GROUP 4 TYPE"},
      {{&Api::GetGroupType, kGroup}, "GET GROUP 4 TYPE", "ALL_USERS", grpAllUsers},
      {{&Api::GetGroupCustomGroupId, kGroup}, "GET GROUP 4 CUSTOM_GROUP_ID"},
      {{&Api::GetGroupDisplayName, kGroup}, "GET GROUP 4 DISPLAYNAME"},
      {{&Api::GetGroupUsers, kGroup}, "GET GROUP 4 USERS"},
      {{&Api::GetGroupVisibleText, kGroup}, "GET GROUP 4 VISIBLE"},
      {{&Api::GetGroupVisible, kGroup}, "GET GROUP 4 VISIBLE", " true\t", true},
      {{&Api::GetGroupExpandedText, kGroup}, "GET GROUP 4 EXPANDED"},
      {{&Api::GetGroupExpanded, kGroup}, "GET GROUP 4 EXPANDED", " true\t", true},
  });
}

TEST(Groups, Actions) {
  CCommandRig rig;
  rig.ExpectExchanges({{{&Api::DeleteGroup, L"4"}, "DELETE GROUP 4"}});
  rig.ExpectExchanges<5>({
      {{&Api::SetGroupDisplayName, kGroup, L"A b"}, "SET GROUP 4 DISPLAYNAME A b", "GROUP 4 DISPLAYNAME"},
      {{&Api::SearchAllGroups}, "SEARCH GROUPS ALL", "GROUPS ", "1, 2", "1, 2"},
      {{&Api::SearchCustomGroups}, "SEARCH GROUPS CUSTOM", "GROUPS ", "1, 2", "1, 2"},
      {{&Api::SearchHardwiredGroups}, "SEARCH GROUPS HARDWIRED", "GROUPS ", "1, 2", "1, 2"},
  });
  rig.ExpectExchanges<6>({
      {{&Api::AlterGroupShare, kGroup, L"A b"}, "ALTER GROUP 4 SHARE A b"},
      {{&Api::AlterGroupAccept, kGroup}, "ALTER GROUP 4 ACCEPT"},
      {{&Api::AlterGroupDecline, kGroup}, "ALTER GROUP 4 DECLINE"},
  });
}

TEST(Groups, ANewOneIsKnownByItsUserCountLine) {
  CCommandRig rig;
  rig.api.SetCommandId(true);
  rig.ExpectExchanges<5>({
      {{&Api::CreateGroup, L"A b"}, "CREATE GROUP A b", "", "GROUP 42 NROFUSERS 0", "42"},
      {{&Api::CreateGroup, L"A b"}, "CREATE GROUP A b", "", "group  42\tnrofusers 0", "42"},
  });
  EXPECT_EQ(rig.api.lastCommand.GetTimeout(), 30000);
  EXPECT_TRUE(rig.api.GetCommandId());
}

TEST(Groups, AChangeOfUsersWaitsForAnyUserCountAndReportsItsOwnGroup) {
  CCommandRig rig;
  rig.api.SetCommandId(true);
  rig.UseProtocol(5);
  rig.client.Answer("GET GROUP 4 USERS", "GROUP 4 USERS al, bob");
  for (const Exchange& change : kChangesOfUsers) {
    rig.client.Answer(change.line, Lines{"GROUP 4 NROFUSERS_ONLINE 1", "GROUP 77 NROFUSERS 2"});
    EXPECT_EQ(change.operation.Run(rig.api).result, S_OK);
    const auto readWithId = testing::AllOf(testing::StartsWith("#"), testing::EndsWith(" GET GROUP 4 USERS"));
    EXPECT_THAT(rig.client.TakeLines(), testing::ElementsAre(change.line, readWithId));
    EXPECT_EQ(std::exchange(rig.api.groupUsers, {}), Lines{"4: al, bob"});
  }
}

TEST(Groups, AChangeOfUsersThatFailsReportsNoUsers) {
  CCommandRig rig;
  rig.api.SetCommandId(true);
  rig.client.Answer("GET GROUP 4 USERS", "GROUP 4 USERS al");
  for (const Exchange& change : kChangesOfUsers) {
    SCOPED_TRACE(change.line);
    rig.UseProtocol(5);
    rig.ExpectFailure(change.operation, E_INVALIDARG, {}, L" SHARE");
    rig.ExpectFailure(change.operation, kErrorReply, {change.line});

    rig.UseProtocol(4);  // The change itself has no minimum, but the read after it has.
    rig.client.Answer(change.line, "GROUP 4 NROFUSERS 1");
    rig.ExpectFailure(change.operation, kTooOld, {change.line});
    EXPECT_EQ(rig.api.groupUsers, Lines{});
    EXPECT_TRUE(rig.api.GetCommandId());
  }
}

}  // namespace
}  // namespace Testing
