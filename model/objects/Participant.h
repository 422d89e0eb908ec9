#pragma once

#include "model/objects/ChildObject.h"

/// Another party of a conference call, known by the call's id and its own number there.
class CParticipant final : public ChildObject<IParticipant, IOrvix, 2> {
 public:
  using ChildObject::ChildObject;

  STDMETHODIMP get_Handle(BSTR* result) noexcept override;
  STDMETHODIMP get_DisplayName(BSTR* result) noexcept override;
  STDMETHODIMP get_CallType(TCallType* result) noexcept override;
  STDMETHODIMP get_CallStatus(TCallStatus* result) noexcept override;

 private:
  /// Reads the line that describes the participant and lets `output` take its field from it.
  template <class Value, class Output>
  HRESULT Read(Value* result, Output output) noexcept;
};
