#pragma once

#include "model/objects/ChildObject.h"

/// A user, known by a handle or a phone number.
class CUser final : public ChildObject<IUser, IOrvixUser> {
 public:
  using ChildObject::ChildObject;

  STDMETHODIMP get_Handle(BSTR* result) noexcept override { return TextId(result); }
  STDMETHODIMP put_Handle(BSTR value) noexcept override {
    return Platform::Barrier([&] { m_ids[0] = Platform::CBstr::CopyOf(value); });
  }
  STDMETHODIMP get_FullName(BSTR* result) noexcept override { return Forward(&IOrvixUser::get_UserFullName, result); }
  STDMETHODIMP get_Birthday(DATE* result) noexcept override { return Forward(&IOrvixUser::get_UserBirthday, result); }
  STDMETHODIMP get_Sex(TUserSex* result) noexcept override { return Forward(&IOrvixUser::get_UserSex, result); }
  STDMETHODIMP get_Country(BSTR* result) noexcept override { return Forward(&IOrvixUser::get_UserCountry, result); }
  STDMETHODIMP get_Province(BSTR* result) noexcept override { return Forward(&IOrvixUser::get_UserProvince, result); }
  STDMETHODIMP get_City(BSTR* result) noexcept override { return Forward(&IOrvixUser::get_UserCity, result); }
  STDMETHODIMP get_PhoneHome(BSTR* result) noexcept override { return Forward(&IOrvixUser::get_UserPhoneHome, result); }
  STDMETHODIMP get_PhoneOffice(BSTR* result) noexcept override {
    return Forward(&IOrvixUser::get_UserPhoneOffice, result);
  }
  STDMETHODIMP get_PhoneMobile(BSTR* result) noexcept override {
    return Forward(&IOrvixUser::get_UserPhoneMobile, result);
  }
  STDMETHODIMP get_Homepage(BSTR* result) noexcept override { return Forward(&IOrvixUser::get_UserHomepage, result); }
  STDMETHODIMP get_About(BSTR* result) noexcept override { return Forward(&IOrvixUser::get_UserAbout, result); }
  STDMETHODIMP get_HasCallEquipment(VARIANT_BOOL* result) noexcept override {
    return Forward(&IOrvixUser::get_UserHasCallEquipment, result);
  }
  STDMETHODIMP get_BuddyStatus(TBuddyStatus* result) noexcept override {
    return Forward(&IOrvixUser::get_UserBuddyStatus, result);
  }
  STDMETHODIMP put_BuddyStatus(TBuddyStatus value) noexcept override {
    return Forward(&IOrvixUser::put_UserBuddyStatus, value);
  }
  STDMETHODIMP get_IsAuthorized(VARIANT_BOOL* result) noexcept override {
    return Forward(&IOrvixUser::get_UserIsAuthorized, result);
  }
  STDMETHODIMP put_IsAuthorized(VARIANT_BOOL value) noexcept override {
    return Forward(&IOrvixUser::put_UserIsAuthorized, value);
  }
  STDMETHODIMP get_IsBlocked(VARIANT_BOOL* result) noexcept override {
    return Forward(&IOrvixUser::get_UserIsBlocked, result);
  }
  STDMETHODIMP put_IsBlocked(VARIANT_BOOL value) noexcept override {
    return Forward(&IOrvixUser::put_UserIsBlocked, value);
  }
  STDMETHODIMP get_DisplayName(BSTR* result) noexcept override {
    return Forward(&IOrvixUser::get_UserDisplayName, result);
  }
  STDMETHODIMP get_OnlineStatus(TOnlineStatus* result) noexcept override {
    return Forward(&IOrvixUser::get_UserOnlineStatus, result);
  }
  STDMETHODIMP get_LastOnline(DATE* result) noexcept override {
    return Forward(&IOrvixUser::get_UserLastOnline, result);
  }
  STDMETHODIMP get_CountryCode(BSTR* result) noexcept override {
    return Forward(&IOrvixUser::get_UserCountryCode, result);
  }
  STDMETHODIMP get_ReceivedAuthRequest(BSTR* result) noexcept override {
    return Forward(&IOrvixUser::get_UserReceivedAuthRequest, result);
  }
  STDMETHODIMP get_SpeedDial(BSTR* result) noexcept override { return Forward(&IOrvixUser::get_UserSpeedDial, result); }
  STDMETHODIMP put_SpeedDial(BSTR value) noexcept override { return Forward(&IOrvixUser::put_UserSpeedDial, value); }
  STDMETHODIMP get_CanLeaveVoicemail(VARIANT_BOOL* result) noexcept override {
    return Forward(&IOrvixUser::get_UserCanLeaveVoicemail, result);
  }
  STDMETHODIMP get_MoodText(BSTR* result) noexcept override { return Forward(&IOrvixUser::get_UserMoodText, result); }
  STDMETHODIMP get_Aliases(BSTR* result) noexcept override { return Forward(&IOrvixUser::get_UserAliases, result); }
  STDMETHODIMP get_Timezone(LONG* result) noexcept override {
    if (m_parent && !result) return E_POINTER;  // Here the output is checked before the handle.
    return Forward(&IOrvixUser::get_UserTimezone, result);
  }
  STDMETHODIMP get_IsCallForwardActive(VARIANT_BOOL* result) noexcept override {
    return Forward(&IOrvixUser::get_IsCallForwardActive, result);
  }
  STDMETHODIMP get_Language(BSTR* result) noexcept override { return Forward(&IOrvixUser::get_UserLanguage, result); }
  STDMETHODIMP get_LanguageCode(BSTR* result) noexcept override {
    return Forward(&IOrvixUser::get_UserLanguageCode, result);
  }
  STDMETHODIMP get_IsVideoCapable(VARIANT_BOOL* result) noexcept override {
    return Forward(&IOrvixUser::get_UserIsVideoCapable, result);
  }
  STDMETHODIMP get_IsOrvixOutContact(VARIANT_BOOL* result) noexcept override;
  STDMETHODIMP get_NumberOfAuthBuddies(LONG* result) noexcept override {
    return Forward(&IOrvixUser::get_UserNumberOfAuthBuddies, result);
  }
  STDMETHODIMP put_DisplayName(BSTR value) noexcept override {
    return Forward(&IOrvixUser::put_UserDisplayName, value);
  }
  STDMETHODIMP get_RichMoodText(BSTR* result) noexcept override {
    return Forward(&IOrvixUser::get_UserRichMoodText, result);
  }
  STDMETHODIMP get_IsVoicemailCapable(VARIANT_BOOL* result) noexcept override {
    return Forward(&IOrvixUser::get_UserIsVoicemailCapable, result);
  }

 private:
  /// The root gets a copy of the handle, because a sink may replace ours while the call is under way.
  template <class Method, class... Arguments>
  HRESULT Forward(Method method, Arguments... arguments) noexcept {
    if (!m_parent) return E_FAIL;
    return InSteps([&] { return (m_parent.Get()->*method)(Platform::CBstr(m_ids[0]).Get(), arguments...); });
  }
};
