#pragma once

#include "model/objects/ChildObject.h"

/// An SMS message.
class CSmsMessage final : public ChildObject<ISmsMessage, IOrvixSms> {
 public:
  using ChildObject::ChildObject;

  STDMETHODIMP get_Id(LONG* result) noexcept override { return NumericId(result); }
  STDMETHODIMP get_Type(TSmsMessageType* result) noexcept override {
    return Forward(&IOrvixSms::get_SmsMessageType, result);
  }
  STDMETHODIMP get_Status(TSmsMessageStatus* result) noexcept override {
    return Forward(&IOrvixSms::get_SmsMessageStatus, result);
  }
  STDMETHODIMP get_FailureReason(TSmsFailureReason* result) noexcept override {
    return Forward(&IOrvixSms::get_SmsFailureReason, result);
  }
  STDMETHODIMP get_IsFailedUnseen(VARIANT_BOOL* result) noexcept override {
    return Forward(&IOrvixSms::get_SmsIsFailedUnseen, result);
  }
  STDMETHODIMP put_Seen(VARIANT_BOOL seen) noexcept override {
    if (m_parent && !seen) return E_INVALIDARG;  // A message cannot be made unseen.
    return Forward(&IOrvixSms::put_SmsSeen);
  }
  STDMETHODIMP get_Price(LONG* result) noexcept override { return Forward(&IOrvixSms::get_SmsPrice, result); }
  STDMETHODIMP get_PricePrecision(LONG* result) noexcept override {
    return Forward(&IOrvixSms::get_SmsPricePrecision, result);
  }
  STDMETHODIMP get_PriceCurrency(BSTR* result) noexcept override {
    return Forward(&IOrvixSms::get_SmsPriceCurrency, result);
  }
  STDMETHODIMP get_ReplyToNumber(BSTR* result) noexcept override {
    return Forward(&IOrvixSms::get_SmsReplyToNumber, result);
  }
  STDMETHODIMP put_ReplyToNumber(BSTR value) noexcept override {
    return Forward(&IOrvixSms::put_SmsReplyToNumber, value);
  }
  STDMETHODIMP get_Targets(ISmsTargetCollection** result) noexcept override {
    return Forward(&IOrvixSms::get_SmsTargets, result);
  }
  STDMETHODIMP get_Body(BSTR* result) noexcept override { return Forward(&IOrvixSms::get_SmsBody, result); }
  STDMETHODIMP put_Body(BSTR value) noexcept override { return Forward(&IOrvixSms::put_SmsBody, value); }
  STDMETHODIMP get_Chunks(ISmsChunkCollection** result) noexcept override {
    return Forward(&IOrvixSms::get_SmsChunks, result);
  }
  STDMETHODIMP get_Timestamp(DATE* result) noexcept override { return Forward(&IOrvixSms::get_SmsTimestamp, result); }
  STDMETHODIMP Send() noexcept override { return Forward(&IOrvixSms::SendSmsMessage); }
  STDMETHODIMP Delete() noexcept override { return Forward(&IOrvixSms::DeleteSmsMessage); }
  STDMETHODIMP get_TargetNumbers(BSTR* result) noexcept override {
    return Forward(&IOrvixSms::get_SmsTargetNumbers, result);
  }
  STDMETHODIMP put_TargetNumbers(BSTR value) noexcept override {
    return Forward(&IOrvixSms::put_SmsTargetNumbers, value);
  }
};
