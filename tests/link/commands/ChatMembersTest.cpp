#include "tests/link/commands/CommandRig.h"

namespace Testing {
namespace {

constexpr Id kMember{L"8"};

TEST(ChatMembers, Properties) {
  CCommandRig rig;
  rig.ExpectReadings({
      {{&Api::GetChatMemberIdentity, kMember}, "GET CHATMEMBER 8 IDENTITY"},
      {{&Api::GetChatMemberChatName, kMember}, "GET CHATMEMBER 8 CHATNAME"},
      {{&Api::GetChatMemberRoleText, kMember}, "GET CHATMEMBER 8 ROLE"},
      {{&Api::GetChatMemberRole, kMember}, "GET CHATMEMBER 8 ROLE", "USER", chatMemberRoleUser},
      {{&Api::GetChatMemberIsActive, kMember}, "GET CHATMEMBER 8 IS_ACTIVE", "TRUE", true},
  });
}

TEST(ChatMembers, FourRolesCanBeGiven) {
  CCommandRig rig;
  constexpr auto kSet = &Api::AlterChatMemberSetRoleTo;
  rig.ExpectExchanges({
      {{kSet, kMember, chatMemberRoleMaster}, "ALTER CHATMEMBER 8 SETROLETO MASTER", "ALTER CHATMEMBER SETROLETO"},
      {{kSet, kMember, chatMemberRoleHelper}, "ALTER CHATMEMBER 8 SETROLETO HELPER", "ALTER CHATMEMBER SETROLETO"},
      {{kSet, kMember, chatMemberRoleUser}, "ALTER CHATMEMBER 8 SETROLETO USER", "ALTER CHATMEMBER SETROLETO"},
      {{kSet, kMember, chatMemberRoleListener}, "ALTER CHATMEMBER 8 SETROLETO LISTENER", "ALTER CHATMEMBER SETROLETO"},
  });
  rig.ExpectInvalid({
      {kSet, kMember, chatMemberRoleUnknown},
      {kSet, kMember, chatMemberRoleCreator},
      {kSet, kMember, chatMemberRoleApplicant},
  });
}

TEST(ChatMembers, EveryRoleCanBeAskedAboutAndOnlyAnExactTrueIsYes) {
  CCommandRig rig;
  constexpr auto kCan = &Api::AlterChatMemberCanSetRoleTo;
  constexpr const char* kEcho = "ALTER CHATMEMBER CANSETROLETO ";
  rig.ExpectExchanges({
      {{kCan, kMember, chatMemberRoleCreator}, "ALTER CHATMEMBER 8 CANSETROLETO CREATOR", kEcho, "TRUE", true},
      {{kCan, kMember, chatMemberRoleUser}, "ALTER CHATMEMBER 8 CANSETROLETO USER", kEcho, "true", false},
      {{kCan, kMember, chatMemberRoleApplicant}, "ALTER CHATMEMBER 8 CANSETROLETO APPLICANT", kEcho, "TRUE ", false},
  });
  rig.ExpectInvalid({{kCan, kMember, chatMemberRoleUnknown}, {kCan, kMember, TChatMemberRole{6}}});
}

}  // namespace
}  // namespace Testing
