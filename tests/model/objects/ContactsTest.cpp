// Users, and groups of them.
#include "tests/model/objects/ObjectFixture.h"

namespace Testing {
namespace {

using Contacts = ObjectFixture;

TEST_F(Contacts, UserProperties) {
  ExpectReadings(orvix.Get("User", "bob"), "USER BOB ",
                 {
                     {"FullName", "FULLNAME"},
                     {"Sex", "SEX", "FEMALE", "1"},
                     {"Country", "COUNTRY", "ee Estonia", "Estonia"},
                     {"CountryCode", "COUNTRY", "ee Estonia", "ee"},
                     {"CountryCode", "COUNTRY", "ee", ""},
                     {"Province", "PROVINCE"},
                     {"City", "CITY"},
                     {"PhoneHome", "PHONE_HOME"},
                     {"PhoneOffice", "PHONE_OFFICE"},
                     {"PhoneMobile", "PHONE_MOBILE"},
                     {"Homepage", "HOMEPAGE"},
                     {"About", "ABOUT"},
                     {"HasCallEquipment", "HASCALLEQUIPMENT", "true", "True"},
                     {"BuddyStatus", "BUDDYSTATUS", "3"},
                     {"IsAuthorized", "ISAUTHORIZED", "true", "True"},
                     {"IsBlocked", "ISBLOCKED", "true", "True"},
                     {"IsBlocked", "ISBLOCKED", " TRUE", "False"},
                     {"DisplayName", "DISPLAYNAME"},
                     {"OnlineStatus", "ONLINESTATUS", "ORVIXME", "6"},
                     {"IsOrvixOutContact", "ONLINESTATUS", "ORVIXOUT", "True"},
                     {"IsOrvixOutContact", "ONLINESTATUS", "ORVIXME", "False"},
                     {"LastOnline", "LASTONLINETIMESTAMP", "1000000000", LocalDate(1'000'000'000)},
                     {"ReceivedAuthRequest", "RECEIVEDAUTHREQUEST"},
                     {"SpeedDial", "SPEEDDIAL"},
                     {"CanLeaveVoicemail", "CAN_LEAVE_VM", "true", "True"},
                     {"MoodText", "MOOD_TEXT"},
                     {"Aliases", "ALIASES"},
                     {"Timezone", "TIMEZONE", "90000"},
                     {"Timezone", "TIMEZONE", "east", "0"},
                     {"IsCallForwardActive", "IS_CF_ACTIVE", "true", "True"},
                     {"Language", "LANGUAGE", "et Estonian", "Estonian"},
                     {"LanguageCode", "LANGUAGE", "et Estonian", "et"},
                     {"IsVideoCapable", "IS_VIDEO_CAPABLE", "true", "True"},
                     {"NumberOfAuthBuddies", "NROF_AUTHED_BUDDIES", "42"},
                     {"RichMoodText", "RICH_MOOD_TEXT"},
                     {"IsVoicemailCapable", "IS_VOICEMAIL_CAPABLE", "true", "True"},
                 });
}

TEST_F(Contacts, ABirthdayThatIsNoDateIsTheFirstDayOf1900) {
  const LateBound bob = orvix.Get("User", "bob");
  Expect(bob, "Birthday", {Read("USER BOB BIRTHDAY", "19800512")}, "1980-05-12 00:00:00");
  Expect(bob, "Birthday", {Read("USER BOB BIRTHDAY", "20000229")}, "2000-02-29 00:00:00");
  for (const char* text :
       {"", "0", "198005121", "00000000", "00000512", "19810229", "19801301", "19800500", "tomorrow"}) {
    Expect(bob, "Birthday", {Read("USER BOB BIRTHDAY", text)}, "1900-01-01 00:00:00");
  }
}

TEST_F(Contacts, UserChanges) {
  const LateBound user = orvix.Get("User", "Bob");
  ExpectExchanges(user, {
                            {Put("BuddyStatus", budPendingAuthorization), "SET USER Bob BUDDYSTATUS 2"},
                            {Put("IsAuthorized", true), "SET USER Bob ISAUTHORIZED TRUE"},
                            {Put("IsBlocked", true), "SET USER Bob ISBLOCKED TRUE"},
                            {Put("IsBlocked", kOne), "SET USER Bob ISBLOCKED FALSE"},
                            {Put("SpeedDial", "12"), "SET USER Bob SPEEDDIAL 12"},
                            {Put("DisplayName", "Old Bob"), "SET USER Bob DISPLAYNAME Old Bob"},
                        });
  ExpectLocal(user, {{Put("BuddyStatus", budFriend), kInvalidArgument}, {Put("Handle", "al"), ""}, {"Handle", "al"}});
  ExpectReadings(user, "USER AL ", {{"FullName", "FULLNAME"}});
}

TEST_F(Contacts, Groups) {
  const LateBound group = EveryChild().at("IGroup");
  ExpectReadings(group, "GROUP 6 ",
                 {
                     {"Type", "TYPE", "SHARED_GROUP", "12"},
                     {"CustomGroupId", "CUSTOM_GROUP_ID"},
                     {"DisplayName", "DISPLAYNAME"},
                     {"Users", "USERS", "a, b,c", "[User a, User b,c]"},
                     {"OnlineUsers", "USERS", "", "[]"},
                     {"IsVisible", "VISIBLE", "true ", "True"},
                     {"IsExpanded", "EXPANDED", "true ", "True"},
                 });
  ExpectExchanges(group, {
                             {Put("DisplayName", "Old pals"), "SET GROUP 6 DISPLAYNAME Old pals"},
                             {Do("Share"), "ALTER GROUP 6 SHARE "},
                             {Do("Share", "Join us"), "ALTER GROUP 6 SHARE Join us"},
                             {Do("Accept"), "ALTER GROUP 6 ACCEPT"},
                             {Do("Decline"), "ALTER GROUP 6 DECLINE"},
                         });
  const Step users = Read("GROUP 6 USERS", "al");
  Expect(group, Do("AddUser", "al"), {{"ALTER GROUP 6 ADDUSER al", "GROUP 6 NROFUSERS 1"}, users});
  Expect(group, Do("RemoveUser", "bob"), {{"ALTER GROUP 6 REMOVEUSER bob", "GROUP 6 NROFUSERS 1"}, users});
}

TEST_F(Contacts, TheOnlineUsersOfAGroupAreThoseWhoCanBeReached) {
  std::vector<Step> steps = {Read("GROUP 6 USERS", "ORVIXME OFFLINE ONLINE AWAY ORVIXOUT NA ODD DND")};
  for (const std::string user : {"ORVIXME", "OFFLINE", "ONLINE", "AWAY", "ORVIXOUT", "NA", "ODD", "DND"}) {
    steps.push_back(Read("USER " + user + " ONLINESTATUS", user));
  }
  Expect(EveryChild().at("IGroup"), "OnlineUsers", steps, "[User ORVIXME, User ONLINE, User AWAY, User NA, User DND]");
}

}  // namespace
}  // namespace Testing
