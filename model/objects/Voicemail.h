#pragma once

#include "model/objects/ChildObject.h"

/// A voicemail or a greeting.
class CVoicemail final : public ChildObject<IVoicemail, IOrvixVoicemail> {
 public:
  using ChildObject::ChildObject;

  STDMETHODIMP get_Type(TVoicemailType* result) noexcept override {
    return Forward(&IOrvixVoicemail::get_VoicemailType, result);
  }
  STDMETHODIMP get_PartnerHandle(BSTR* result) noexcept override {
    return Forward(&IOrvixVoicemail::get_VoicemailPartnerHandle, result);
  }
  STDMETHODIMP get_PartnerDisplayName(BSTR* result) noexcept override {
    return Forward(&IOrvixVoicemail::get_VoicemailPartnerDisplayName, result);
  }
  STDMETHODIMP get_Status(TVoicemailStatus* result) noexcept override {
    return Forward(&IOrvixVoicemail::get_VoicemailStatus, result);
  }
  STDMETHODIMP get_FailureReason(TVoicemailFailureReason* result) noexcept override {
    return Forward(&IOrvixVoicemail::get_VoicemailFailureReason, result);
  }
  STDMETHODIMP get_Timestamp(DATE* result) noexcept override {
    return Forward(&IOrvixVoicemail::get_VoicemailTimestamp, result);
  }
  STDMETHODIMP get_Duration(LONG* result) noexcept override {
    return Forward(&IOrvixVoicemail::get_VoicemailDuration, result);
  }
  STDMETHODIMP get_AllowedDuration(LONG* result) noexcept override {
    return Forward(&IOrvixVoicemail::get_VoicemailAllowedDuration, result);
  }
  STDMETHODIMP get_Id(LONG* result) noexcept override { return NumericId(result); }
  STDMETHODIMP Open() noexcept override { return Forward(&IOrvixVoicemail::OpenVoicemail); }
  STDMETHODIMP StartPlayback() noexcept override { return Forward(&IOrvixVoicemail::StartVoicemailPlayback); }
  STDMETHODIMP StopPlayback() noexcept override { return Forward(&IOrvixVoicemail::StopVoicemailPlayback); }
  STDMETHODIMP Upload() noexcept override { return Forward(&IOrvixVoicemail::UploadVoicemail); }
  STDMETHODIMP Download() noexcept override { return Forward(&IOrvixVoicemail::DownloadVoicemail); }
  STDMETHODIMP StartRecording() noexcept override { return Forward(&IOrvixVoicemail::StartVoicemailRecording); }
  STDMETHODIMP StopRecording() noexcept override { return Forward(&IOrvixVoicemail::StopVoicemailRecording); }
  STDMETHODIMP Delete() noexcept override { return Forward(&IOrvixVoicemail::DeleteVoicemail); }
  STDMETHODIMP StartPlaybackInCall() noexcept override {
    return Forward(&IOrvixVoicemail::StartVoicemailPlaybackInCall);
  }
  STDMETHODIMP SetUnplayed() noexcept override { return Forward(&IOrvixVoicemail::SetVoicemailUnplayed); }
};
