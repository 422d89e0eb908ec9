// IOrvixVoicemail.
#include "model/root/Shapes.h"

HRESULT COrvix::get_VoicemailType(BSTR voicemailId, TVoicemailType* result) noexcept {
  return Read(kVoice, &COrvixApi::GetVoicemailType, voicemailId, result);
}

HRESULT COrvix::get_VoicemailPartnerHandle(BSTR voicemailId, BSTR* result) noexcept {
  return Read(kVoice, &COrvixApi::GetVoicemailPartnerHandle, voicemailId, result);
}

HRESULT COrvix::get_VoicemailPartnerDisplayName(BSTR voicemailId, BSTR* result) noexcept {
  return Read(kVoice, &COrvixApi::GetVoicemailPartnerDispName, voicemailId, result);
}

HRESULT COrvix::get_VoicemailStatus(BSTR voicemailId, TVoicemailStatus* result) noexcept {
  return Read(kVoice, &COrvixApi::GetVoicemailStatus, voicemailId, result);
}

HRESULT COrvix::get_VoicemailFailureReason(BSTR voicemailId, TVoicemailFailureReason* result) noexcept {
  return Read(kVoice, &COrvixApi::GetVoicemailFailureReason, voicemailId, result);
}

HRESULT COrvix::get_VoicemailTimestamp(BSTR voicemailId, DATE* result) noexcept {
  return Read(kVoice, &COrvixApi::GetVoicemailTimestamp, voicemailId, result);
}

HRESULT COrvix::get_VoicemailDuration(BSTR voicemailId, LONG* result) noexcept {
  return Read(kVoice, &COrvixApi::GetVoicemailDuration, voicemailId, result);
}

HRESULT COrvix::get_VoicemailAllowedDuration(BSTR voicemailId, LONG* result) noexcept {
  return Read(kVoice, &COrvixApi::GetVoicemailAllowedDuration, voicemailId, result);
}

HRESULT COrvix::OpenVoicemail(BSTR voicemailId) noexcept { return Run(kVoice, &COrvixApi::OpenVoicemail, voicemailId); }

HRESULT COrvix::StartVoicemailPlayback(BSTR voicemailId) noexcept {
  return Run(kVoice, &COrvixApi::AlterVoicemailStartPlayback, voicemailId);
}

HRESULT COrvix::StopVoicemailPlayback(BSTR voicemailId) noexcept {
  return Run(kVoice, &COrvixApi::AlterVoicemailStopPlayback, voicemailId);
}

HRESULT COrvix::UploadVoicemail(BSTR voicemailId) noexcept {
  return Run(kVoice, &COrvixApi::AlterVoicemailUpload, voicemailId);
}

HRESULT COrvix::DownloadVoicemail(BSTR voicemailId) noexcept {
  return Run(kVoice, &COrvixApi::AlterVoicemailDownload, voicemailId);
}

HRESULT COrvix::StartVoicemailRecording(BSTR voicemailId) noexcept {
  return Run(kVoice, &COrvixApi::AlterVoicemailStartRecording, voicemailId);
}

HRESULT COrvix::StopVoicemailRecording(BSTR voicemailId) noexcept {
  return Run(kVoice, &COrvixApi::AlterVoicemailStopRecording, voicemailId);
}

HRESULT COrvix::DeleteVoicemail(BSTR voicemailId) noexcept {
  return Run(kVoice, &COrvixApi::AlterVoicemailDelete, voicemailId);
}

HRESULT COrvix::StartVoicemailPlaybackInCall(BSTR voicemailId) noexcept {
  return Run(kVoice, &COrvixApi::AlterVoicemailStartPlaybackInCall, voicemailId);
}

HRESULT COrvix::SetVoicemailUnplayed(BSTR voicemailId) noexcept {
  return Run(kVoice, &COrvixApi::AlterVoicemailSetUnplayed, voicemailId);
}
