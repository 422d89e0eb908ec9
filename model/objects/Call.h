#pragma once

#include "model/objects/ChildObject.h"

/// A call.
class CCall final : public ChildObject<ICall, IOrvixCall> {
 public:
  using ChildObject::ChildObject;
  using ChildObject::Forward;

  STDMETHODIMP get_Id(LONG* result) noexcept override { return NumericId(result); }
  STDMETHODIMP get_Timestamp(DATE* result) noexcept override { return Forward(&IOrvixCall::get_CallTimestamp, result); }
  STDMETHODIMP get_PartnerHandle(BSTR* result) noexcept override {
    return Forward(&IOrvixCall::get_CallPartnerHandle, result);
  }
  STDMETHODIMP get_PartnerDisplayName(BSTR* result) noexcept override {
    return Forward(&IOrvixCall::get_CallPartnerDisplayName, result);
  }
  STDMETHODIMP get_ConferenceId(LONG* result) noexcept override;
  STDMETHODIMP get_Type(TCallType* result) noexcept override { return Forward(&IOrvixCall::get_CallType, result); }
  STDMETHODIMP get_Status(TCallStatus* result) noexcept override {
    return Forward(&IOrvixCall::get_CallStatus, result);
  }
  STDMETHODIMP put_Status(TCallStatus value) noexcept override { return Forward(&IOrvixCall::put_CallStatus, value); }
  STDMETHODIMP get_FailureReason(TCallFailureReason* result) noexcept override {
    return Forward(&IOrvixCall::get_CallFailureReason, result);
  }
  STDMETHODIMP get_Subject(BSTR* result) noexcept override { return Forward(&IOrvixCall::get_CallSubject, result); }
  STDMETHODIMP get_PstnNumber(BSTR* result) noexcept override {
    return Forward(&IOrvixCall::get_CallPstnNumber, result);
  }
  STDMETHODIMP get_Duration(LONG* result) noexcept override { return Forward(&IOrvixCall::get_CallDuration, result); }
  STDMETHODIMP get_PstnStatus(BSTR* result) noexcept override {
    return Forward(&IOrvixCall::get_CallPstnStatus, result);
  }
  STDMETHODIMP put_Seen(VARIANT_BOOL value) noexcept override {
    return Forward(&IOrvixCall::put_CallSeenStatus, value);
  }
  STDMETHODIMP Hold() noexcept override { return Forward(&IOrvixCall::CallHold); }
  STDMETHODIMP Resume() noexcept override { return Forward(&IOrvixCall::CallResume); }
  STDMETHODIMP Finish() noexcept override { return Forward(&IOrvixCall::CallFinish); }
  STDMETHODIMP Answer() noexcept override { return Forward(&IOrvixCall::CallAnswer); }
  STDMETHODIMP put_DTMF(BSTR value) noexcept override { return Forward(&IOrvixCall::put_CallDTMF, value); }
  STDMETHODIMP get_Participants(IParticipantCollection** result) noexcept override {
    return Forward(&IOrvixCall::get_CallParticipants, result);
  }
  STDMETHODIMP Join(LONG id) noexcept override;
  STDMETHODIMP get_VmDuration(LONG* result) noexcept override {
    return Forward(&IOrvixCall::get_CallVmDuration, result);
  }
  STDMETHODIMP get_VmAllowedDuration(LONG* result) noexcept override {
    return Forward(&IOrvixCall::get_CallVmAllowedDuration, result);
  }
  STDMETHODIMP get_VideoStatus(TCallVideoStatus* result) noexcept override {
    return Forward(&IOrvixCall::get_CallVideoStatus, result);
  }
  STDMETHODIMP get_VideoSendStatus(TCallVideoSendStatus* result) noexcept override {
    return Forward(&IOrvixCall::get_CallVideoSendStatus, result);
  }
  STDMETHODIMP get_VideoReceiveStatus(TCallVideoSendStatus* result) noexcept override {
    return Forward(&IOrvixCall::get_CallVideoReceiveStatus, result);
  }
  STDMETHODIMP StartVideoSend() noexcept override { return Forward(&IOrvixCall::StartCallVideoSend); }
  STDMETHODIMP StopVideoSend() noexcept override { return Forward(&IOrvixCall::StopCallVideoSend); }
  STDMETHODIMP StartVideoReceive() noexcept override { return Forward(&IOrvixCall::StartCallVideoReceive); }
  STDMETHODIMP StopVideoReceive() noexcept override { return Forward(&IOrvixCall::StopCallVideoReceive); }
  STDMETHODIMP RedirectToVoicemail() noexcept override { return Forward(&IOrvixCall::RedirectCallToVoicemail); }
  STDMETHODIMP Forward() noexcept override { return Forward(&IOrvixCall::ForwardCall); }
  STDMETHODIMP get_Rate(LONG* result) noexcept override { return Forward(&IOrvixCall::get_CallRate, result); }
  STDMETHODIMP get_RateCurrency(BSTR* result) noexcept override {
    return Forward(&IOrvixCall::get_CallRateCurrency, result);
  }
  STDMETHODIMP get_RatePrecision(LONG* result) noexcept override {
    return Forward(&IOrvixCall::get_CallRatePrecision, result);
  }
  STDMETHODIMP get_InputDevice(TCallIoDeviceType deviceType, BSTR* result) noexcept override {
    return Forward(&IOrvixCall::get_CallInputDevice, deviceType, result);
  }
  STDMETHODIMP put_InputDevice(TCallIoDeviceType deviceType, BSTR value) noexcept override {
    return Forward(&IOrvixCall::put_CallInputDevice, deviceType, value);
  }
  STDMETHODIMP get_OutputDevice(TCallIoDeviceType deviceType, BSTR* result) noexcept override {
    return Forward(&IOrvixCall::get_CallOutputDevice, deviceType, result);
  }
  STDMETHODIMP put_OutputDevice(TCallIoDeviceType deviceType, BSTR value) noexcept override {
    return Forward(&IOrvixCall::put_CallOutputDevice, deviceType, value);
  }
  STDMETHODIMP get_CaptureMicDevice(TCallIoDeviceType deviceType, BSTR* result) noexcept override {
    return Forward(&IOrvixCall::get_CallCaptureMicDevice, deviceType, result);
  }
  STDMETHODIMP put_CaptureMicDevice(TCallIoDeviceType deviceType, BSTR value) noexcept override {
    return Forward(&IOrvixCall::put_CallCaptureMicDevice, deviceType, value);
  }
  STDMETHODIMP get_InputStatus(VARIANT_BOOL* result) noexcept override {
    return Forward(&IOrvixCall::get_CallInputStatus, result);
  }
  STDMETHODIMP get_ForwardedBy(BSTR* result) noexcept override {
    return Forward(&IOrvixCall::get_CallForwardedBy, result);
  }
  STDMETHODIMP get_Seen(VARIANT_BOOL* result) noexcept override {
    return Forward(&IOrvixCall::get_CallSeenStatus, result);
  }
  STDMETHODIMP get_CanTransfer(BSTR target, VARIANT_BOOL* result) noexcept override {
    return Forward(&IOrvixCall::get_CallCanTransfer, target, result);
  }
  STDMETHODIMP get_TransferStatus(TCallStatus* result) noexcept override {
    return Forward(&IOrvixCall::get_CallTransferStatus, result);
  }
  STDMETHODIMP get_TransferActive(VARIANT_BOOL* result) noexcept override {
    return Forward(&IOrvixCall::get_CallTransferActive, result);
  }
  STDMETHODIMP get_TransferredBy(BSTR* result) noexcept override {
    return Forward(&IOrvixCall::get_CallTransferredBy, result);
  }
  STDMETHODIMP get_TransferredTo(BSTR* result) noexcept override {
    return Forward(&IOrvixCall::get_CallTransferredTo, result);
  }
  STDMETHODIMP Transfer(BSTR target) noexcept override { return Forward(&IOrvixCall::TransferCall, target); }
  STDMETHODIMP get_TargetIdentity(BSTR* result) noexcept override {
    return Forward(&IOrvixCall::get_CallTargetIdentity, result);
  }
};
