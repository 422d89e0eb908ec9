#include "tests/link/commands/CommandRig.h"

namespace Testing {
namespace {

TEST(CurrentUser, Variables) {
  CCommandRig rig;
  rig.ExpectReadings({
      {{&Api::GetCurrentUserHandle}, "GET CURRENTUSERHANDLE"},
      {{&Api::GetUserStatusText}, "GET USERSTATUS"},
      {{&Api::GetUserStatus}, "GET USERSTATUS", "ORVIXME", cusOrvixMe},
      {{&Api::GetConnStatusText}, "GET CONNSTATUS"},
      {{&Api::GetConnStatus}, "GET CONNSTATUS", "ONLINE", conOnline},
      {{&Api::GetPrivilege, L"voicemail"}, "GET PRIVILEGE VOICEMAIL", " true\t", true},
  });
  rig.ExpectReadings<4>({{{&Api::GetProfile, L"city"}, "GET PROFILE CITY"}});
  rig.ExpectExchanges({
      {{&Api::SetProfile, Id{L"city"}, L"San Jose"}, "SET PROFILE CITY San Jose", "PROFILE CITY"},
      {{&Api::SetProfile, Id{L"city"}, L""}, "SET PROFILE CITY", "PROFILE CITY"},
      {{&Api::SetAvatar, L"My face.png", Id{L"1"}}, "SET AVATAR 1 My face.png", "AVATAR 1"},
      {{&Api::GetAvatar, L"My face.png", Id{L"1"}}, "GET AVATAR 1 My face.png", "AVATAR 1"},
  });
}

TEST(CurrentUser, Statuses) {
  CCommandRig rig;
  rig.ExpectExchanges({
      {{&Api::SetUserStatus, cusOffline}, "SET USERSTATUS OFFLINE", "USERSTATUS"},
      {{&Api::SetUserStatus, cusOnline}, "SET USERSTATUS ONLINE", "USERSTATUS"},
      {{&Api::SetUserStatus, cusAway}, "SET USERSTATUS AWAY", "USERSTATUS"},
      {{&Api::SetUserStatus, cusNotAvailable}, "SET USERSTATUS NA", "USERSTATUS"},
      {{&Api::SetUserStatus, cusDoNotDisturb}, "SET USERSTATUS DND", "USERSTATUS"},
      {{&Api::SetUserStatus, cusInvisible}, "SET USERSTATUS INVISIBLE", "USERSTATUS"},
      {{&Api::SetUserStatus, cusLoggedOut}, "SET USERSTATUS LOGGEDOUT", "USERSTATUS"},
      {{&Api::SetUserStatus, cusOrvixMe}, "SET USERSTATUS ORVIXME", "USERSTATUS"},
  });
  rig.ExpectInvalid({{&Api::SetUserStatus, cusUnknown}, {&Api::SetUserStatus, TUserStatus{8}}});
}

}  // namespace
}  // namespace Testing
