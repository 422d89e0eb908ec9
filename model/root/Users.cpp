// IOrvixUser.
#include "model/root/Shapes.h"

namespace {

HRESULT ToBirthday(Text text, DATE* out) { return Platform::Output(OrvixLink::ParseBirthday(text), out); }

}  // namespace

HRESULT COrvix::get_UserFullName(BSTR username, BSTR* result) noexcept {
  return Read(kContacts, &COrvixApi::GetUserFullName, username, result);
}

HRESULT COrvix::get_UserBirthday(BSTR username, DATE* result) noexcept {
  return ReadAs(ToBirthday, kContacts, &COrvixApi::GetUserBirthday, username, result);
}

HRESULT COrvix::get_UserSex(BSTR username, TUserSex* result) noexcept {
  return Read(kContacts, &COrvixApi::GetUserSex, username, result);
}

HRESULT COrvix::get_UserCountry(BSTR username, BSTR* result) noexcept {
  return Read(kContacts, &COrvixApi::GetUserCountry, username, result);
}

HRESULT COrvix::get_UserProvince(BSTR username, BSTR* result) noexcept {
  return Read(kContacts, &COrvixApi::GetUserProvince, username, result);
}

HRESULT COrvix::get_UserCity(BSTR username, BSTR* result) noexcept {
  return Read(kContacts, &COrvixApi::GetUserCity, username, result);
}

HRESULT COrvix::get_UserPhoneHome(BSTR username, BSTR* result) noexcept {
  return Read(kContacts, &COrvixApi::GetUserPhoneHome, username, result);
}

HRESULT COrvix::get_UserPhoneOffice(BSTR username, BSTR* result) noexcept {
  return Read(kContacts, &COrvixApi::GetUserPhoneOffice, username, result);
}

HRESULT COrvix::get_UserPhoneMobile(BSTR username, BSTR* result) noexcept {
  return Read(kContacts, &COrvixApi::GetUserPhoneMobile, username, result);
}

HRESULT COrvix::get_UserHomepage(BSTR username, BSTR* result) noexcept {
  return Read(kContacts, &COrvixApi::GetUserHomepage, username, result);
}

HRESULT COrvix::get_UserAbout(BSTR username, BSTR* result) noexcept {
  return Read(kContacts, &COrvixApi::GetUserAbout, username, result);
}

HRESULT COrvix::get_UserHasCallEquipment(BSTR username, VARIANT_BOOL* result) noexcept {
  return Read(kContacts, &COrvixApi::GetUserHasCallEquipment, username, result);
}

HRESULT COrvix::get_UserBuddyStatus(BSTR username, TBuddyStatus* result) noexcept {
  return Read(kContacts, &COrvixApi::GetUserBuddyStatus, username, result);
}

HRESULT COrvix::put_UserBuddyStatus(BSTR username, TBuddyStatus value) noexcept {
  return Run(kContacts, &COrvixApi::SetUserBuddyStatus, username, value);
}

HRESULT COrvix::get_UserIsAuthorized(BSTR username, VARIANT_BOOL* result) noexcept {
  return Read(kContacts, &COrvixApi::GetUserIsAuthorized, username, result);
}

HRESULT COrvix::put_UserIsAuthorized(BSTR username, VARIANT_BOOL value) noexcept {
  return Run(kContacts, &COrvixApi::SetUserIsAuthorized, username, value);
}

HRESULT COrvix::get_UserIsBlocked(BSTR username, VARIANT_BOOL* result) noexcept {
  return Read(kContacts, &COrvixApi::GetUserIsBlocked, username, result);
}

HRESULT COrvix::put_UserIsBlocked(BSTR username, VARIANT_BOOL value) noexcept {
  return Run(kContacts, &COrvixApi::SetUserIsBlocked, username, value);
}

HRESULT COrvix::get_UserDisplayName(BSTR username, BSTR* result) noexcept {
  return Read(kContacts, &COrvixApi::GetUserDisplayName, username, result);
}

HRESULT COrvix::get_UserOnlineStatus(BSTR username, TOnlineStatus* result) noexcept {
  return Read(kContacts, &COrvixApi::GetUserOnlineStatus, username, result);
}

HRESULT COrvix::get_UserLastOnline(BSTR username, DATE* result) noexcept {
  return Read(kContacts, &COrvixApi::GetUserLastOnlineTimestamp, username, result);
}

HRESULT COrvix::get_UserCountryCode(BSTR username, BSTR* result) noexcept {
  return Read(kContacts, &COrvixApi::GetUserCountryCode, username, result);
}

HRESULT COrvix::get_UserReceivedAuthRequest(BSTR username, BSTR* result) noexcept {
  return Read(kContacts, &COrvixApi::GetUserReceivedAuthRequest, username, result);
}

HRESULT COrvix::get_UserSpeedDial(BSTR username, BSTR* result) noexcept {
  return Read(kContacts, &COrvixApi::GetUserSpeedDial, username, result);
}

HRESULT COrvix::put_UserSpeedDial(BSTR username, BSTR value) noexcept {
  return Run(kContacts, &COrvixApi::SetUserSpeedDial, username, OrEmpty{value});
}

HRESULT COrvix::get_UserCanLeaveVoicemail(BSTR username, VARIANT_BOOL* result) noexcept {
  return Read(kContacts, &COrvixApi::GetUserCanLeaveVm, username, result);
}

HRESULT COrvix::get_UserMoodText(BSTR username, BSTR* result) noexcept {
  return Read(kContacts, &COrvixApi::GetUserMoodText, username, result);
}

HRESULT COrvix::get_UserAliases(BSTR username, BSTR* result) noexcept {
  return Read(kContacts, &COrvixApi::GetUserAliases, username, result);
}

HRESULT COrvix::get_UserTimezone(BSTR username, LONG* result) noexcept {
  return Read(kContacts, &COrvixApi::GetUserTimezone, username, result);
}

HRESULT COrvix::get_IsCallForwardActive(BSTR username, VARIANT_BOOL* result) noexcept {
  return Read(kContacts, &COrvixApi::GetUserIsCfActive, username, result);
}

HRESULT COrvix::get_UserLanguage(BSTR username, BSTR* result) noexcept {
  return Read(kContacts, &COrvixApi::GetUserLanguage, username, result);
}

HRESULT COrvix::get_UserLanguageCode(BSTR username, BSTR* result) noexcept {
  return Read(kContacts, &COrvixApi::GetUserLanguageCode, username, result);
}

HRESULT COrvix::get_UserIsVideoCapable(BSTR username, VARIANT_BOOL* result) noexcept {
  return Read(kContacts, &COrvixApi::GetUserIsVideoCapable, username, result);
}

HRESULT COrvix::get_UserNumberOfAuthBuddies(BSTR username, LONG* result) noexcept {
  return Read(kContacts, &COrvixApi::GetUserNrofAuthedBuddies, username, result);
}

HRESULT COrvix::put_UserDisplayName(BSTR username, BSTR value) noexcept {
  return Run(kContacts, &COrvixApi::SetUserDisplayName, username, value);
}

HRESULT COrvix::get_UserRichMoodText(BSTR username, BSTR* result) noexcept {
  return Read(kContacts, &COrvixApi::GetUserRichMoodText, username, result);
}

HRESULT COrvix::get_UserIsVoicemailCapable(BSTR username, VARIANT_BOOL* result) noexcept {
  return Read(kContacts, &COrvixApi::GetUserIsVoicemailCapable, username, result);
}
