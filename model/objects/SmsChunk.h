#pragma once

#include "model/objects/SmsPart.h"

/// One of the pieces in which an SMS message is sent, known by its index from 0.
class CSmsChunk final : public CSmsPart<ISmsChunk> {
 public:
  using CSmsPart::CSmsPart;

  STDMETHODIMP get_Id(LONG* result) noexcept override { return NumericId(result, 1); }
  STDMETHODIMP get_CharactersLeft(LONG* result) noexcept override {
    return Forward(&IOrvixSms::get_SmsChunkCharactersLeft, result);
  }
  STDMETHODIMP get_Text(BSTR* result) noexcept override { return Forward(&IOrvixSms::get_SmsChunkText, result); }
  STDMETHODIMP get_Message(ISmsMessage** result) noexcept override { return OwningMessage(result); }
};
