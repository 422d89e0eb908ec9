#pragma once

#include "model/objects/SmsPart.h"

/// One recipient of an SMS message, known by its number.
class CSmsTarget final : public CSmsPart<ISmsTarget> {
 public:
  using CSmsPart::CSmsPart;

  STDMETHODIMP get_Status(TSmsTargetStatus* result) noexcept override {
    return Forward(&IOrvixSms::get_SmsTargetStatus, result);
  }
  STDMETHODIMP get_Number(BSTR* result) noexcept override { return TextId(result, 1); }
  STDMETHODIMP get_Message(ISmsMessage** result) noexcept override { return OwningMessage(result); }
};
