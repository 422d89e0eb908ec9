#include "tests/link/commands/CommandRig.h"

namespace Testing {
namespace {

constexpr Id kUser{L"Bob"};

TEST(Users, Properties) {
  CCommandRig rig;
  rig.ExpectReadings({
      {{&Api::GetUserDisplayName, kUser}, "GET USER BOB DISPLAYNAME"},
      {{&Api::GetUserFullName, kUser}, "GET USER BOB FULLNAME"},
      {{&Api::GetUserBirthday, kUser}, "GET USER BOB BIRTHDAY"},
      {{&Api::GetUserSexText, kUser}, "GET USER BOB SEX"},
      {{&Api::GetUserSex, kUser}, "GET USER BOB SEX", "FEMALE", usexFemale},
      {{&Api::GetUserProvince, kUser}, "GET USER BOB PROVINCE"},
      {{&Api::GetUserCity, kUser}, "GET USER BOB CITY"},
      {{&Api::GetUserPhoneHome, kUser}, "GET USER BOB PHONE_HOME"},
      {{&Api::GetUserPhoneOffice, kUser}, "GET USER BOB PHONE_OFFICE"},
      {{&Api::GetUserPhoneMobile, kUser}, "GET USER BOB PHONE_MOBILE"},
      {{&Api::GetUserHomepage, kUser}, "GET USER BOB HOMEPAGE"},
      {{&Api::GetUserAbout, kUser}, "GET USER BOB ABOUT"},
      {{&Api::GetUserHasCallEquipment, kUser}, "GET USER BOB HASCALLEQUIPMENT"},
      {{&Api::GetUserBuddyStatusText, kUser}, "GET USER BOB BUDDYSTATUS"},
      {{&Api::GetUserBuddyStatus, kUser}, "GET USER BOB BUDDYSTATUS", "3", budFriend},
      {{&Api::GetUserIsAuthorized, kUser}, "GET USER BOB ISAUTHORIZED"},
      {{&Api::GetUserIsBlocked, kUser}, "GET USER BOB ISBLOCKED"},
      {{&Api::GetUserOnlineStatusText, kUser}, "GET USER BOB ONLINESTATUS"},
      {{&Api::GetUserOnlineStatus, kUser}, "GET USER BOB ONLINESTATUS", "AWAY", olsAway},
      {{&Api::GetUserLastOnlineTimestamp, kUser}, "GET USER BOB LASTONLINETIMESTAMP"},
      {{&Api::GetUserReceivedAuthRequest, kUser}, "GET USER BOB RECEIVEDAUTHREQUEST"},
      {{&Api::GetUserCanLeaveVm, kUser}, "GET USER BOB CAN_LEAVE_VM"},
      {{&Api::GetUserMoodText, kUser}, "GET USER BOB MOOD_TEXT"},
      {{&Api::GetUserRichMoodText, kUser}, "GET USER BOB RICH_MOOD_TEXT"},
      {{&Api::GetUserAliases, kUser}, "GET USER BOB ALIASES"},
      {{&Api::GetUserTimezone, kUser}, "GET USER BOB TIMEZONE"},
      {{&Api::GetUserIsCfActive, kUser}, "GET USER BOB IS_CF_ACTIVE"},
      {{&Api::GetUserIsVideoCapable, kUser}, "GET USER BOB IS_VIDEO_CAPABLE"},
      {{&Api::GetUserIsVoicemailCapable, kUser}, "GET USER BOB IS_VOICEMAIL_CAPABLE"},
      {{&Api::GetUserNrofAuthedBuddies, kUser}, "GET USER BOB NROF_AUTHED_BUDDIES", "42", 42},
  });
  rig.ExpectReadings<5>({
      {{&Api::GetUserSpeedDial, kUser}, "GET USER BOB SPEEDDIAL"},
  });
}

TEST(Users, CountryAndLanguageCarryACodeFromProtocolFour) {
  CCommandRig rig;
  rig.ExpectExchangesAt<3>({
      {{&Api::GetUserCountry, kUser}, "GET USER BOB COUNTRY", "USER BOB COUNTRY", " Norway", "Norway"},
      {{&Api::GetUserCountryCode, kUser}, "GET USER BOB COUNTRY", "USER BOB COUNTRY", " Norway", kUntouched},
      {{&Api::GetUserLanguage, kUser}, "GET USER BOB LANGUAGE", "USER BOB LANGUAGE", " Polish", "Polish"},
      {{&Api::GetUserLanguageCode, kUser}, "GET USER BOB LANGUAGE", "USER BOB LANGUAGE", " Polish", kUntouched},
  });
  rig.ExpectExchangesAt<4>({
      {{&Api::GetUserCountry, kUser}, "GET USER BOB COUNTRY", "USER BOB COUNTRY", " no Norway", "Norway"},
      {{&Api::GetUserCountryCode, kUser}, "GET USER BOB COUNTRY", "USER BOB COUNTRY", " no Norway", "no"},
      {{&Api::GetUserLanguage, kUser}, "GET USER BOB LANGUAGE", "USER BOB LANGUAGE", " ii Yi", "Yi"},
      {{&Api::GetUserLanguage, kUser}, "GET USER BOB LANGUAGE", "USER BOB LANGUAGE", " ii Y", "ii Y"},
      {{&Api::GetUserLanguageCode, kUser}, "GET USER BOB LANGUAGE", "USER BOB LANGUAGE", " ii ", "ii"},
      {{&Api::GetUserLanguageCode, kUser}, "GET USER BOB LANGUAGE", "USER BOB LANGUAGE", " ii", kUntouched},
  });
}

TEST(Users, Writes) {
  CCommandRig rig;
  rig.ExpectExchanges({
      {{&Api::SetUserDisplayName, kUser, L"A b"}, "SET USER Bob DISPLAYNAME A b", "USER Bob DISPLAYNAME"},
      {{&Api::SetUserBuddyStatus, kUser, budDeletedFriend}, "SET USER Bob BUDDYSTATUS 1", "USER Bob BUDDYSTATUS"},
      {{&Api::SetUserBuddyStatus, kUser, budPendingAuthorization},
       "SET USER Bob BUDDYSTATUS 2",
       "USER Bob BUDDYSTATUS"},
  });
  rig.ExpectExchanges<5>({
      {{&Api::SetUserIsBlocked, kUser, true}, "SET USER Bob ISBLOCKED TRUE", "USER Bob ISBLOCKED"},
      {{&Api::SetUserIsAuthorized, kUser, false}, "SET USER Bob ISAUTHORIZED FALSE", "USER Bob ISAUTHORIZED"},
      {{&Api::SetUserSpeedDial, kUser, L"7"}, "SET USER Bob SPEEDDIAL 7", "USER Bob SPEEDDIAL"},
  });
  rig.ExpectInvalid({
      {&Api::SetUserBuddyStatus, kUser, budUnknown},
      {&Api::SetUserBuddyStatus, kUser, budNeverBeenFriend},
      {&Api::SetUserBuddyStatus, kUser, budFriend},
  });
}

TEST(Users, Searches) {
  CCommandRig rig;
  rig.ExpectExchanges({
      {{&Api::SearchFriends}, "SEARCH FRIENDS", "USERS ", "al, bob", "al, bob"},
      {{&Api::SearchUsersWaitingMyAuthorization}, "SEARCH USERSWAITINGMYAUTHORIZATION", "USERS ", "al", "al"},
      {{&Api::SearchUsers, L"Bob B"}, "SEARCH USERS Bob B", "USERS ", "al, bob", "al, bob"},
      {{&Api::GetContactsFocused}, "GET CONTACTS_FOCUSED", "CONTACTS FOCUSED ", "al", "al"},
  });
}

TEST(Users, SearchesThatDoNotWaitAreToldApartByTheirCookies) {
  CCommandRig rig;
  rig.client.AnswerOthers([](const std::string&) { return Lines{}; });
  LONG first = 0;
  LONG second = 0;
  ASSERT_EQ(rig.api.AsyncSearchUsers(L"Al A", first), S_OK);
  ASSERT_EQ(rig.api.AsyncSearchUsers(L"Bob", second), S_OK);
  EXPECT_EQ(second, first + 1);
  const std::string al = std::to_string(first);
  const std::string bob = std::to_string(second);
  EXPECT_EQ(rig.client.TakeLines(), (Lines{"#" + al + " SEARCH USERS Al A", "#" + bob + " SEARCH USERS Bob"}));

  rig.client.Send("#" + bob + " USERS bob1, bob2");
  rig.client.Send("#" + al + " USERS al1");
  rig.api.PumpMessages();
  EXPECT_EQ(rig.api.searchResults, (Lines{bob + ": bob1, bob2", al + ": al1"}));
}

}  // namespace
}  // namespace Testing
