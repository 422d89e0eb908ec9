#pragma once

#include <optional>

#include "model/objects/ChildObject.h"

/// A conference: the calls that share one conference id.
class CConference final : public ChildObject<IConference, IOrvixConference> {
 public:
  using ChildObject::ChildObject;

  STDMETHODIMP get_Id(LONG* result) noexcept override { return NumericId(result); }
  STDMETHODIMP get_Calls(ICallCollection** result) noexcept override {
    return Forward(&IOrvixConference::get_ConferenceCalls, result);
  }
  STDMETHODIMP get_ActiveCalls(ICallCollection** result) noexcept override {
    return Forward(&IOrvixConference::get_ConferenceActiveCalls, result);
  }
  STDMETHODIMP Hold() noexcept override { return ActOnCalls(&ICall::Hold, clsInProgress); }
  STDMETHODIMP Resume() noexcept override { return ActOnCalls(&ICall::Resume, clsLocalHold); }
  STDMETHODIMP Finish() noexcept override { return ActOnCalls(&ICall::Finish, std::nullopt); }

 private:
  /// Acts on every active call, or on those with the given status, and stops at the first failure.
  HRESULT ActOnCalls(decltype(&ICall::Hold) action, std::optional<TCallStatus> onlyWhen) noexcept;
};
