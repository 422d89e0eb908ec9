// The members of IOrvix for the current user and the client.
#include "conversion/Conversion.h"
#include "conversion/Localization.h"
#include "model/objects/Factories.h"
#include "model/root/Shapes.h"

HRESULT COrvix::get_CurrentUserHandle(BSTR* result) noexcept {
  return Read(kAccount, &COrvixApi::GetCurrentUserHandle, result);
}

HRESULT COrvix::get_Version(BSTR* result) noexcept { return Read(kAccount, &COrvixApi::GetOrvixVersion, result); }

HRESULT COrvix::get_Privilege(BSTR name, VARIANT_BOOL* result) noexcept {
  return Read(kAccount, &COrvixApi::GetPrivilege, name, result);
}

HRESULT COrvix::get_CurrentUser(IUser** result) noexcept {
  return ReadAs(CreateUserObject, kAccount, &COrvixApi::GetCurrentUserHandle, result);
}

HRESULT COrvix::get_Profile(BSTR property, BSTR* result) noexcept {
  return Read(kAccount, &COrvixApi::GetProfile, property, result);
}

HRESULT COrvix::put_Profile(BSTR property, BSTR value) noexcept {
  return Run(kAccount, &COrvixApi::SetProfile, property, value);
}

HRESULT COrvix::put_FriendlyName(BSTR value) noexcept { return Run(kAccount, &COrvixApi::Name, OrEmpty{value}); }

HRESULT COrvix::put_SilentMode(VARIANT_BOOL value) noexcept {
  return Run(kContacts, &COrvixApi::SetSilentMode, value);  // Not the context of the getter.
}

HRESULT COrvix::get_PredictiveDialerCountry(BSTR* result) noexcept {
  return Read(kAccount, &COrvixApi::GetPredictiveDialerCountry, result);
}

HRESULT COrvix::get_SilentMode(VARIANT_BOOL* result) noexcept {
  return Read(kAccount, &COrvixApi::GetSilentMode, result);
}

HRESULT COrvix::get_ConnectionStatus(TConnectionStatus* result) noexcept {
  return Read(kAccount, &COrvixApi::GetConnStatus, result);
}

HRESULT COrvix::get_CurrentUserStatus(TUserStatus* result) noexcept {
  return Read(kAccount, &COrvixApi::GetUserStatus, result);
}

HRESULT COrvix::put_CurrentUserStatus(TUserStatus value) noexcept {
  return Run(kAccount, &COrvixApi::SetUserStatus, value);
}

HRESULT COrvix::ChangeUserStatus(TUserStatus value) noexcept {
  return Serve(kUngated, {}, [&] {  // Each property that it uses asks the gate.
    const OrvixLink::CDeadline deadline(GetTimeout());
    RETURN_IF_FAILED(GoOnline(deadline));
    return SettleOnStatus(value, deadline);
  });
}

HRESULT COrvix::GoOnline(OrvixLink::CDeadline deadline) {
  TConnectionStatus connection = conUnknown;
  RETURN_IF_FAILED(get_ConnectionStatus(&connection));
  if (connection == conOnline) return S_OK;
  RETURN_IF_FAILED(put_CurrentUserStatus(cusOnline));
  return RepeatUntilDone(deadline, [&] {
    Wait(1000);
    RETURN_IF_FAILED(get_ConnectionStatus(&connection));
    return connection == conOnline ? S_OK : S_FALSE;
  });
}

HRESULT COrvix::SettleOnStatus(TUserStatus wanted, OrvixLink::CDeadline deadline) {
  TUserStatus status = cusUnknown;
  RETURN_IF_FAILED(get_CurrentUserStatus(&status));
  if (status == wanted) return S_OK;
  RETURN_IF_FAILED(put_CurrentUserStatus(wanted));
  int sightings = 0;  // It counts as settled once it has been read back twice.
  return RepeatUntilDone(deadline, [&] {
    Sleep(kPollPause);
    RETURN_IF_FAILED(get_CurrentUserStatus(&status));
    return status == wanted && ++sightings == 2 ? S_OK : S_FALSE;
  });
}

HRESULT COrvix::get_CurrentUserProfile(IProfile** result) noexcept {
  return Platform::Barrier([&] { return CreateProfileObject(Controller(), result); });
}

HRESULT COrvix::get_Settings(ISettings** result) noexcept {
  return Platform::Barrier([&] { return CreateSettingsObject(Controller(), result); });
}

HRESULT COrvix::get_Client(IClient** result) noexcept {
  return Platform::Barrier([&] { return CreateClientObject(Controller(), result); });
}

HRESULT COrvix::get_Convert(IConversion** result) noexcept {
  return Serve(kUngated, {result}, [&] {
    ComPtr<IConversion> conversion;  // One of the caller's own, not the one that the class object shares out.
    RETURN_IF_FAILED(Platform::Create<CConversion>(conversion.GetAddressOf()));
    RETURN_IF_FAILED(conversion->put_Language(Platform::CBstr(ClientUiLanguageOrEnglish()).Get()));
    return conversion.CopyTo(result);
  });
}
