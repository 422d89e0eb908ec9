#pragma once

#include "model/objects/ChildObject.h"

/// The client's settings.
class CSettings final : public ChildObject<ISettings, IOrvixSettings, 0> {
 public:
  using ChildObject::ChildObject;

  STDMETHODIMP get_AudioIn(BSTR* result) noexcept override { return Forward(&IOrvixSettings::get_AudioIn, result); }
  STDMETHODIMP put_AudioIn(BSTR value) noexcept override { return Forward(&IOrvixSettings::put_AudioIn, value); }
  STDMETHODIMP get_AudioOut(BSTR* result) noexcept override { return Forward(&IOrvixSettings::get_AudioOut, result); }
  STDMETHODIMP put_AudioOut(BSTR value) noexcept override { return Forward(&IOrvixSettings::put_AudioOut, value); }
  STDMETHODIMP get_AutoAway(VARIANT_BOOL* result) noexcept override {
    return Forward(&IOrvixSettings::get_AutoAway, result);
  }
  STDMETHODIMP put_AutoAway(VARIANT_BOOL value) noexcept override {
    return Forward(&IOrvixSettings::put_AutoAway, value);
  }
  STDMETHODIMP get_Ringer(BSTR* result) noexcept override { return Forward(&IOrvixSettings::get_Ringer, result); }
  STDMETHODIMP put_Ringer(BSTR value) noexcept override { return Forward(&IOrvixSettings::put_Ringer, value); }
  STDMETHODIMP put_Avatar(BSTR id, BSTR file) noexcept override {
    return Forward(&IOrvixSettings::put_Avatar, id, file);
  }
  STDMETHODIMP get_RingToneStatus(BSTR id, VARIANT_BOOL* result) noexcept override {
    return Forward(&IOrvixSettings::get_RingToneStatus, id, result);
  }
  STDMETHODIMP put_RingTone(BSTR id, BSTR file) noexcept override {
    return Forward(&IOrvixSettings::put_RingTone, id, file);
  }
  STDMETHODIMP get_VideoIn(BSTR* result) noexcept override { return Forward(&IOrvixSettings::get_VideoIn, result); }
  STDMETHODIMP put_VideoIn(BSTR value) noexcept override { return Forward(&IOrvixSettings::put_VideoIn, value); }
  STDMETHODIMP get_PCSpeaker(VARIANT_BOOL* result) noexcept override {
    return Forward(&IOrvixSettings::get_PCSpeaker, result);
  }
  STDMETHODIMP put_PCSpeaker(VARIANT_BOOL value) noexcept override {
    return Forward(&IOrvixSettings::put_PCSpeaker, value);
  }
  STDMETHODIMP get_AGC(VARIANT_BOOL* result) noexcept override { return Forward(&IOrvixSettings::get_AGC, result); }
  STDMETHODIMP put_AGC(VARIANT_BOOL value) noexcept override { return Forward(&IOrvixSettings::put_AGC, value); }
  STDMETHODIMP get_AEC(VARIANT_BOOL* result) noexcept override { return Forward(&IOrvixSettings::get_AEC, result); }
  STDMETHODIMP put_AEC(VARIANT_BOOL value) noexcept override { return Forward(&IOrvixSettings::put_AEC, value); }
  STDMETHODIMP get_Language(BSTR* result) noexcept override { return Forward(&IOrvixSettings::get_Language, result); }
  STDMETHODIMP put_Language(BSTR value) noexcept override { return Forward(&IOrvixSettings::put_Language, value); }
  STDMETHODIMP put_RingToneStatus(BSTR id, VARIANT_BOOL value) noexcept override {
    return Forward(&IOrvixSettings::put_RingToneStatus, id, value);
  }
  STDMETHODIMP SaveAvatarToFile(BSTR filename, BSTR avatarId) noexcept override {
    return Forward(&IOrvixSettings::SaveAvatarToFile, filename, avatarId);
  }
  STDMETHODIMP LoadAvatarFromFile(BSTR filename, BSTR avatarId) noexcept override {
    return Forward(&IOrvixSettings::LoadAvatarFromFile, filename, avatarId);
  }
  STDMETHODIMP ResetIdleTimer() noexcept override { return Forward(&IOrvixSettings::ResetIdleTimer); }
};
