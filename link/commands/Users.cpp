// Users: their properties, and the searches for them.
#include "link/OrvixApi.h"
#include "link/Text.h"
#include "link/Values.h"
#include "link/Words.h"

namespace OrvixLink {

HRESULT COrvixApi::GetUserProperty(Text handle, Text property, std::wstring& value) {
  return ReadProperty(L"USER", handle, property, value);
}

HRESULT COrvixApi::GetUserDisplayName(Text handle, std::wstring& value) {
  return GetUserProperty(handle, L"DISPLAYNAME", value);
}

HRESULT COrvixApi::GetUserFullName(Text handle, std::wstring& value) {
  return GetUserProperty(handle, L"FULLNAME", value);
}

HRESULT COrvixApi::GetUserBirthday(Text handle, std::wstring& value) {
  return GetUserProperty(handle, L"BIRTHDAY", value);
}

HRESULT COrvixApi::GetUserSexText(Text handle, std::wstring& value) { return GetUserProperty(handle, L"SEX", value); }

HRESULT COrvixApi::GetUserSex(Text handle, TUserSex& value) {
  return ReadAs(ParseUserSex, value, &COrvixApi::GetUserSexText, handle);
}

HRESULT COrvixApi::GetUserProvince(Text handle, std::wstring& value) {
  return GetUserProperty(handle, L"PROVINCE", value);
}

HRESULT COrvixApi::GetUserCity(Text handle, std::wstring& value) { return GetUserProperty(handle, L"CITY", value); }

HRESULT COrvixApi::GetUserPhoneHome(Text handle, std::wstring& value) {
  return GetUserProperty(handle, L"PHONE_HOME", value);
}

HRESULT COrvixApi::GetUserPhoneOffice(Text handle, std::wstring& value) {
  return GetUserProperty(handle, L"PHONE_OFFICE", value);
}

HRESULT COrvixApi::GetUserPhoneMobile(Text handle, std::wstring& value) {
  return GetUserProperty(handle, L"PHONE_MOBILE", value);
}

HRESULT COrvixApi::GetUserHomepage(Text handle, std::wstring& value) {
  return GetUserProperty(handle, L"HOMEPAGE", value);
}

HRESULT COrvixApi::GetUserAbout(Text handle, std::wstring& value) { return GetUserProperty(handle, L"ABOUT", value); }

HRESULT COrvixApi::GetUserHasCallEquipment(Text handle, std::wstring& value) {
  return GetUserProperty(handle, L"HASCALLEQUIPMENT", value);
}

HRESULT COrvixApi::GetUserBuddyStatusText(Text handle, std::wstring& value) {
  return GetUserProperty(handle, L"BUDDYSTATUS", value);
}

HRESULT COrvixApi::GetUserBuddyStatus(Text handle, TBuddyStatus& value) {
  return ReadAs(ParseBuddyStatus, value, &COrvixApi::GetUserBuddyStatusText, handle);
}

HRESULT COrvixApi::GetUserIsAuthorized(Text handle, std::wstring& value) {
  return GetUserProperty(handle, L"ISAUTHORIZED", value);
}

HRESULT COrvixApi::GetUserIsBlocked(Text handle, std::wstring& value) {
  return GetUserProperty(handle, L"ISBLOCKED", value);
}

HRESULT COrvixApi::GetUserOnlineStatusText(Text handle, std::wstring& value) {
  return GetUserProperty(handle, L"ONLINESTATUS", value);
}

HRESULT COrvixApi::GetUserOnlineStatus(Text handle, TOnlineStatus& value) {
  return ReadAs(ParseOnlineStatus, value, &COrvixApi::GetUserOnlineStatusText, handle);
}

HRESULT COrvixApi::GetUserLastOnlineTimestamp(Text handle, std::wstring& value) {
  return GetUserProperty(handle, L"LASTONLINETIMESTAMP", value);
}

HRESULT COrvixApi::GetUserSpeedDial(Text handle, std::wstring& value) {
  RETURN_IF_FAILED(RequireProtocol(5));
  return GetUserProperty(handle, L"SPEEDDIAL", value);
}

HRESULT COrvixApi::GetUserReceivedAuthRequest(Text handle, std::wstring& value) {
  return GetUserProperty(handle, L"RECEIVEDAUTHREQUEST", value);
}

HRESULT COrvixApi::GetUserCanLeaveVm(Text handle, std::wstring& value) {
  return GetUserProperty(handle, L"CAN_LEAVE_VM", value);
}

HRESULT COrvixApi::GetUserMoodText(Text handle, std::wstring& value) {
  return GetUserProperty(handle, L"MOOD_TEXT", value);
}

HRESULT COrvixApi::GetUserRichMoodText(Text handle, std::wstring& value) {
  return GetUserProperty(handle, L"RICH_MOOD_TEXT", value);
}

HRESULT COrvixApi::GetUserAliases(Text handle, std::wstring& value) {
  return GetUserProperty(handle, L"ALIASES", value);
}

HRESULT COrvixApi::GetUserTimezone(Text handle, std::wstring& value) {
  return GetUserProperty(handle, L"TIMEZONE", value);
}

HRESULT COrvixApi::GetUserIsCfActive(Text handle, std::wstring& value) {
  return GetUserProperty(handle, L"IS_CF_ACTIVE", value);
}

HRESULT COrvixApi::GetUserIsVideoCapable(Text handle, std::wstring& value) {
  return GetUserProperty(handle, L"IS_VIDEO_CAPABLE", value);
}

HRESULT COrvixApi::GetUserIsVoicemailCapable(Text handle, std::wstring& value) {
  return GetUserProperty(handle, L"IS_VOICEMAIL_CAPABLE", value);
}

HRESULT COrvixApi::GetUserNrofAuthedBuddies(Text handle, LONG& value) {
  return ReadAs(ToNumber, value, &COrvixApi::GetUserProperty, handle, L"NROF_AUTHED_BUDDIES");
}

HRESULT COrvixApi::GetUserCountry(Text handle, std::wstring& value) { return GetUserNamed(handle, L"COUNTRY", value); }

HRESULT COrvixApi::GetUserCountryCode(Text handle, std::wstring& value) {
  return GetUserCoded(handle, L"COUNTRY", value);
}

HRESULT COrvixApi::GetUserLanguage(Text handle, std::wstring& value) {
  return GetUserNamed(handle, L"LANGUAGE", value);
}

HRESULT COrvixApi::GetUserLanguageCode(Text handle, std::wstring& value) {
  return GetUserCoded(handle, L"LANGUAGE", value);
}

// From protocol 4 on, a country or a language comes as a code of two letters, a blank and the name.
HRESULT COrvixApi::GetUserNamed(Text handle, Text property, std::wstring& name) {
  RETURN_IF_FAILED(GetUserProperty(handle, property, name));
  if (m_protocol >= 4 && name.size() > 4) name.erase(0, 3);
  return S_OK;
}

HRESULT COrvixApi::GetUserCoded(Text handle, Text property, std::wstring& code) {
  std::wstring value;
  RETURN_IF_FAILED(GetUserProperty(handle, property, value));
  if (m_protocol >= 4 && value.size() > 2) code = value.substr(0, 2);
  return S_OK;
}

HRESULT COrvixApi::SetUserProperty(Text handle, Text property, Text value) {
  return WriteProperty(L"USER", handle, property, Rest(value));
}

HRESULT COrvixApi::SetUserDisplayName(Text handle, Text name) { return SetUserProperty(handle, L"DISPLAYNAME", name); }

HRESULT COrvixApi::SetUserIsBlocked(Text handle, bool blocked) {
  RETURN_IF_FAILED(RequireProtocol(5));
  return SetUserProperty(handle, L"ISBLOCKED", TrueOrFalse(blocked));
}

HRESULT COrvixApi::SetUserIsAuthorized(Text handle, bool authorized) {
  RETURN_IF_FAILED(RequireProtocol(5));
  return SetUserProperty(handle, L"ISAUTHORIZED", TrueOrFalse(authorized));
}

HRESULT COrvixApi::SetUserSpeedDial(Text handle, Text code) {
  RETURN_IF_FAILED(RequireProtocol(5));
  return SetUserProperty(handle, L"SPEEDDIAL", code);
}

HRESULT COrvixApi::SetUserBuddyStatus(Text handle, TBuddyStatus status) {
  if (status != budDeletedFriend && status != budPendingAuthorization) return E_INVALIDARG;
  return SetUserProperty(handle, L"BUDDYSTATUS", WordOf(status));
}

HRESULT COrvixApi::SearchFriends(std::wstring& list) { return Ask({L"SEARCH FRIENDS"}, {L"USERS "}, list); }

HRESULT COrvixApi::SearchUsersWaitingMyAuthorization(std::wstring& list) {
  return Ask({L"SEARCH USERSWAITINGMYAUTHORIZATION"}, {L"USERS "}, list);
}

HRESULT COrvixApi::SearchUsers(Text target, std::wstring& list) {
  return Ask({L"SEARCH USERS ", Rest(target)}, {L"USERS "}, list);
}

HRESULT COrvixApi::GetContactsFocused(std::wstring& list) {
  return Ask({L"GET CONTACTS_FOCUSED"}, {L"CONTACTS FOCUSED "}, list);
}

// The result comes through `OnAsyncSearchUsersFinished`, under the same cookie.
HRESULT COrvixApi::AsyncSearchUsers(Text target, LONG& cookie) {
  COrvixCommand record;
  record.SetId(NextCommandId());
  record.SetExpected(L"USERS ");
  RETURN_IF_FAILED(SendRecord({L"SEARCH USERS ", Rest(target)}, record));
  cookie = record.GetId();
  return S_OK;
}

}  // namespace OrvixLink
