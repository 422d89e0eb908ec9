// IOrvixSettings.
#include "conversion/Localization.h"
#include "model/root/Shapes.h"

namespace {

HRESULT ToSwitch(Text text, VARIANT_BOOL* out) { return Platform::OutputFlag(OrvixLink::IsOnUntrimmed(text), out); }

/// Older clients keep their language in the registry only. Here all four parts of the version count.
bool TellsItsLanguage(Text version) {
  return OrvixLink::CClientVersion::Split(version) >= OrvixLink::CClientVersion::Parts{2, 1, 0, 50};
}

}  // namespace

HRESULT COrvix::get_AudioIn(BSTR* result) noexcept { return Read(kAccount, &COrvixApi::GetAudioIn, result); }

HRESULT COrvix::put_AudioIn(BSTR value) noexcept { return Run(kAccount, &COrvixApi::SetAudioIn, OrEmpty{value}); }

HRESULT COrvix::get_AudioOut(BSTR* result) noexcept { return Read(kAccount, &COrvixApi::GetAudioOut, result); }

HRESULT COrvix::put_AudioOut(BSTR value) noexcept { return Run(kAccount, &COrvixApi::SetAudioOut, OrEmpty{value}); }

HRESULT COrvix::get_AutoAway(VARIANT_BOOL* result) noexcept { return Read(kAccount, &COrvixApi::GetAutoAway, result); }

HRESULT COrvix::put_AutoAway(VARIANT_BOOL value) noexcept { return Run(kAccount, &COrvixApi::SetAutoAway, value); }

HRESULT COrvix::get_Ringer(BSTR* result) noexcept { return Read(kAccount, &COrvixApi::GetRinger, result); }

HRESULT COrvix::put_Ringer(BSTR value) noexcept { return Run(kAccount, &COrvixApi::SetRinger, OrEmpty{value}); }

HRESULT COrvix::put_Avatar(BSTR id, BSTR file) noexcept { return LoadAvatarFromFile(file, id); }

HRESULT COrvix::get_RingToneStatus(BSTR id, VARIANT_BOOL* result) noexcept {
  return ReadAs(ToSwitch, kAccount.MissingText(E_POINTER), &COrvixApi::GetRingtoneStatus, id, result);
}

HRESULT COrvix::put_RingTone(BSTR id, BSTR file) noexcept {
  return Run(kAccount.MissingText(E_POINTER), &COrvixApi::SetRingtone, id, file);
}

HRESULT COrvix::get_VideoIn(BSTR* result) noexcept { return Read(kAccount, &COrvixApi::GetVideoIn, result); }

HRESULT COrvix::put_VideoIn(BSTR value) noexcept {
  return Run(kAccount.MissingText(E_POINTER), &COrvixApi::SetVideoIn, value);
}

HRESULT COrvix::get_PCSpeaker(VARIANT_BOOL* result) noexcept {
  return Read(kAccount, &COrvixApi::GetPcSpeaker, result);
}

HRESULT COrvix::put_PCSpeaker(VARIANT_BOOL value) noexcept { return Run(kAccount, &COrvixApi::SetPcSpeaker, value); }

HRESULT COrvix::get_AGC(VARIANT_BOOL* result) noexcept { return Read(kAccount, &COrvixApi::GetAgc, result); }

HRESULT COrvix::put_AGC(VARIANT_BOOL value) noexcept { return Run(kAccount, &COrvixApi::SetAgc, value); }

HRESULT COrvix::get_AEC(VARIANT_BOOL* result) noexcept { return Read(kAccount, &COrvixApi::GetAec, result); }

HRESULT COrvix::put_AEC(VARIANT_BOOL value) noexcept { return Run(kAccount, &COrvixApi::SetAec, value); }

HRESULT COrvix::get_Language(BSTR* result) noexcept {
  return Serve(kAccount, {result}, [&] {
    std::wstring version;
    RETURN_IF_FAILED(GetOrvixVersion(version));
    if (!TellsItsLanguage(version)) return Platform::OutputText(ClientUiLanguageOrEnglish(), result);
    std::wstring code;
    RETURN_IF_FAILED(GetUiLanguage(code));
    return Platform::OutputText(code, result);
  });
}

HRESULT COrvix::put_Language(BSTR value) noexcept { return Run(kAccount, &COrvixApi::SetUiLanguage, OrEmpty{value}); }

HRESULT COrvix::put_RingToneStatus(BSTR id, VARIANT_BOOL value) noexcept {
  return Run(kAccount.MissingText(E_POINTER), &COrvixApi::SetRingtoneStatus, id, value);
}

HRESULT COrvix::SaveAvatarToFile(BSTR filename, BSTR avatarId) noexcept {
  return Run(kAccount.MissingText(E_POINTER), &COrvixApi::GetAvatar, filename, avatarId);
}

HRESULT COrvix::LoadAvatarFromFile(BSTR filename, BSTR avatarId) noexcept {
  return Run(kAccount.MissingText(E_POINTER), &COrvixApi::SetAvatar, filename, avatarId);
}

HRESULT COrvix::ResetIdleTimer() noexcept { return Run(kAccount, &COrvixApi::ResetIdleTimer); }
