// IOrvixCall.
#include <functional>

#include "model/objects/Builders.h"
#include "model/root/Shapes.h"

namespace {

using OrvixLink::CallDevices;

constexpr Text kCaptureMic = L"CAPTURE_MIC";

/// Null for a type of device that the direction does not have.
Text* FindDevice(CallDevices& devices, Text direction, TCallIoDeviceType type) noexcept {
  switch (type) {
    case callIoDeviceTypeSoundcard: return direction == kCaptureMic ? nullptr : &devices.soundCard;
    case callIoDeviceTypePort: return &devices.port;
    case callIoDeviceTypeFile: return &devices.file;
    default: return nullptr;
  }
}

}  // namespace

HRESULT COrvix::get_CallTimestamp(BSTR callId, DATE* result) noexcept {
  return Read(kVoice, &COrvixApi::GetCallTimestamp, callId, result);
}

HRESULT COrvix::get_CallPartnerHandle(BSTR callId, BSTR* result) noexcept {
  return Read(kVoice, &COrvixApi::GetCallPartnerHandle, callId, result);
}

HRESULT COrvix::get_CallPartnerDisplayName(BSTR callId, BSTR* result) noexcept {
  return Read(kVoice, &COrvixApi::GetCallPartnerDispName, callId, result);
}

HRESULT COrvix::get_CallConferenceId(BSTR callId, BSTR* result) noexcept {
  return Read(kVoice, &COrvixApi::GetCallConfId, callId, result);
}

HRESULT COrvix::get_CallType(BSTR callId, TCallType* result) noexcept {
  return Read(kVoice, &COrvixApi::GetCallType, callId, result);
}

HRESULT COrvix::get_CallStatus(BSTR callId, TCallStatus* result) noexcept {
  return Read(kVoice, &COrvixApi::GetCallStatus, callId, result);
}

HRESULT COrvix::put_CallStatus(BSTR callId, TCallStatus value) noexcept {
  return Run(kVoice, &COrvixApi::SetCallStatus, callId, value);
}

HRESULT COrvix::get_CallFailureReason(BSTR callId, TCallFailureReason* result) noexcept {
  return Read(kVoice, &COrvixApi::GetCallFailureReason, callId, result);
}

HRESULT COrvix::get_CallSubject(BSTR callId, BSTR* result) noexcept {
  return Read(kVoice, &COrvixApi::GetCallSubject, callId, result);
}

HRESULT COrvix::get_CallPstnNumber(BSTR callId, BSTR* result) noexcept {
  return Read(kVoice, &COrvixApi::GetCallPstnNumber, callId, result);
}

HRESULT COrvix::get_CallDuration(BSTR callId, LONG* result) noexcept {
  return Read(kVoice, &COrvixApi::GetCallDuration, callId, result);
}

HRESULT COrvix::get_CallPstnStatus(BSTR callId, BSTR* result) noexcept {
  return Read(kVoice, &COrvixApi::GetCallPstnStatus, callId, result);
}

HRESULT COrvix::put_CallSeenStatus(BSTR callId, VARIANT_BOOL value) noexcept {
  if (!value) return E_INVALIDARG;  // A call cannot be made unseen.
  return Run(kVoice, &COrvixApi::SetCallSeen, callId);
}

HRESULT COrvix::CallHold(BSTR callId) noexcept { return Run(kVoice, &COrvixApi::AlterCallHold, callId); }

HRESULT COrvix::CallResume(BSTR callId) noexcept { return Run(kVoice, &COrvixApi::AlterCallResume, callId); }

HRESULT COrvix::CallFinish(BSTR callId) noexcept { return Run(kVoice, &COrvixApi::AlterCallHangup, callId); }

HRESULT COrvix::CallAnswer(BSTR callId) noexcept { return Run(kVoice, &COrvixApi::AlterCallAnswer, callId); }

HRESULT COrvix::put_CallDTMF(BSTR callId, BSTR value) noexcept {
  return Run(kVoice, &COrvixApi::AlterCallDtmf, callId, value);
}

HRESULT COrvix::get_CallParticipants(BSTR callId, IParticipantCollection** result) noexcept {
  const auto build = std::bind_front(CreateParticipantCollection, Platform::TextOf(callId));
  return ReadAs(build, kVoice, &COrvixApi::GetCallConfParticipantsCount, callId, result);
}

HRESULT COrvix::CallJoin(BSTR callId1, BSTR callId2) noexcept {
  return Run(kVoice, &COrvixApi::AlterCallJoinConference, callId1, callId2);
}

HRESULT COrvix::get_CallVmDuration(BSTR callId, LONG* result) noexcept {
  return Read(kVoice, &COrvixApi::GetCallVmDuration, callId, result);
}

HRESULT COrvix::get_CallVmAllowedDuration(BSTR callId, LONG* result) noexcept {
  return Read(kVoice, &COrvixApi::GetCallVmAllowedDuration, callId, result);
}

HRESULT COrvix::get_CallVideoStatus(BSTR callId, TCallVideoStatus* result) noexcept {
  return Read(kVoice, &COrvixApi::GetCallVideoStatus, callId, result);
}

HRESULT COrvix::get_CallVideoSendStatus(BSTR callId, TCallVideoSendStatus* result) noexcept {
  return Read(kVoice, &COrvixApi::GetCallVideoSendStatus, callId, result);
}

HRESULT COrvix::get_CallVideoReceiveStatus(BSTR callId, TCallVideoSendStatus* result) noexcept {
  return Read(kVoice, &COrvixApi::GetCallVideoReceiveStatus, callId, result);
}

HRESULT COrvix::StartCallVideoSend(BSTR callId) noexcept {
  return Run(kVoice, &COrvixApi::AlterCallStartVideoSend, callId);
}

HRESULT COrvix::StopCallVideoSend(BSTR callId) noexcept {
  return Run(kVoice, &COrvixApi::AlterCallStopVideoSend, callId);
}

HRESULT COrvix::StartCallVideoReceive(BSTR callId) noexcept {
  return Run(kVoice, &COrvixApi::AlterCallStartVideoReceive, callId);
}

HRESULT COrvix::StopCallVideoReceive(BSTR callId) noexcept {
  return Run(kVoice, &COrvixApi::AlterCallStopVideoReceive, callId);
}

HRESULT COrvix::RedirectCallToVoicemail(BSTR callId) noexcept {
  return Run(kVoice, &COrvixApi::AlterCallEndRedirectToVoicemail, callId);
}

HRESULT COrvix::ForwardCall(BSTR callId) noexcept { return Run(kVoice, &COrvixApi::AlterCallEndForwardCall, callId); }

HRESULT COrvix::get_CallRate(BSTR callId, LONG* result) noexcept {
  return Read(kVoice, &COrvixApi::GetCallRate, callId, result);
}

HRESULT COrvix::get_CallRateCurrency(BSTR callId, BSTR* result) noexcept {
  return Read(kVoice, &COrvixApi::GetCallRateCurrency, callId, result);
}

HRESULT COrvix::get_CallRatePrecision(BSTR callId, LONG* result) noexcept {
  return Read(kVoice, &COrvixApi::GetCallRatePrecision, callId, result);
}

HRESULT COrvix::get_CallInputDevice(BSTR callId, TCallIoDeviceType deviceType, BSTR* result) noexcept {
  return GetCallDevice(callId, L"INPUT", deviceType, result);
}

HRESULT COrvix::put_CallInputDevice(BSTR callId, TCallIoDeviceType deviceType, BSTR value) noexcept {
  return SetCallDevice(callId, L"INPUT", deviceType, value);
}

HRESULT COrvix::get_CallOutputDevice(BSTR callId, TCallIoDeviceType deviceType, BSTR* result) noexcept {
  return GetCallDevice(callId, L"OUTPUT", deviceType, result);
}

HRESULT COrvix::put_CallOutputDevice(BSTR callId, TCallIoDeviceType deviceType, BSTR value) noexcept {
  return SetCallDevice(callId, L"OUTPUT", deviceType, value);
}

HRESULT COrvix::get_CallCaptureMicDevice(BSTR callId, TCallIoDeviceType deviceType, BSTR* result) noexcept {
  return GetCallDevice(callId, kCaptureMic, deviceType, result);
}

HRESULT COrvix::put_CallCaptureMicDevice(BSTR callId, TCallIoDeviceType deviceType, BSTR value) noexcept {
  return SetCallDevice(callId, kCaptureMic, deviceType, value);
}

HRESULT COrvix::get_CallInputStatus(BSTR callId, VARIANT_BOOL* result) noexcept {
  return Read(kVoice, &COrvixApi::GetCallVaaInputStatus, callId, result);
}

HRESULT COrvix::get_CallForwardedBy(BSTR callId, BSTR* result) noexcept {
  return Read(kVoice, &COrvixApi::GetCallForwardedBy, callId, result);
}

HRESULT COrvix::get_CallSeenStatus(BSTR callId, VARIANT_BOOL* result) noexcept {
  if (!result) return E_POINTER;  // Here the output is checked before the id.
  return Read(kVoice, &COrvixApi::GetCallSeen, callId, result);
}

HRESULT COrvix::get_CallCanTransfer(BSTR callId, BSTR target, VARIANT_BOOL* result) noexcept {
  return Read(kVoice, &COrvixApi::GetCallCanTransfer, callId, target, result);
}

HRESULT COrvix::get_CallTransferStatus(BSTR callId, TCallStatus* result) noexcept {
  return Read(kVoice, &COrvixApi::GetCallTransferStatus, callId, result);
}

HRESULT COrvix::get_CallTransferActive(BSTR callId, VARIANT_BOOL* result) noexcept {
  return Read(kVoice, &COrvixApi::GetCallTransferActive, callId, result);
}

HRESULT COrvix::get_CallTransferredBy(BSTR callId, BSTR* result) noexcept {
  return Read(kVoice, &COrvixApi::GetCallTransferredBy, callId, result);
}

HRESULT COrvix::get_CallTransferredTo(BSTR callId, BSTR* result) noexcept {
  return Read(kVoice, &COrvixApi::GetCallTransferredTo, callId, result);
}

HRESULT COrvix::TransferCall(BSTR callId, BSTR target) noexcept {
  return Run(kVoice, &COrvixApi::AlterCallTransfer, callId, target);
}

HRESULT COrvix::get_CallTargetIdentity(BSTR callId, BSTR* result) noexcept {
  return Read(kVoice, &COrvixApi::GetCallTargetIdentity, callId, result);
}

HRESULT COrvix::GetCallDevice(BSTR callId, Text direction, TCallIoDeviceType type, BSTR* result) noexcept {
  const auto pick = [&](Text value, BSTR* out) {
    if (value.empty()) return Platform::OutputText({}, out);  // Whatever the type.
    CallDevices devices(value);
    const Text* device = FindDevice(devices, direction, type);
    return device ? Platform::OutputText(*device, out) : E_INVALIDARG;
  };
  return ReadAs(pick, kVoice, &COrvixApi::GetCallProperty, callId, direction, result);
}

// The command sets all devices of a direction at once, so those that stay are read first and sent again.
HRESULT COrvix::SetCallDevice(BSTR callId, Text direction, TCallIoDeviceType type, BSTR value) noexcept {
  return Serve(kVoice, {callId}, [&] {
    const std::wstring id = ToLink(callId);
    const std::wstring replacement = ToLink(value);
    std::wstring current;
    RETURN_IF_FAILED(GetCallProperty(id, direction, current));
    CallDevices devices(current);
    Text* device = FindDevice(devices, direction, type);
    if (!device) return E_INVALIDARG;
    *device = replacement;
    return direction == kCaptureMic ? AlterCallSetCaptureMic(id, devices.file, devices.port)
                                    : AlterCallSetDevices(id, direction, devices.soundCard, devices.file, devices.port);
  });
}
