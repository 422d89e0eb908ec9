#include "model/objects/Conference.h"

#include "platform/Enumerator.h"

HRESULT CConference::ActOnCalls(decltype(&ICall::Hold) action, std::optional<TCallStatus> onlyWhen) noexcept {
  ComPtr<ICallCollection> calls;
  RETURN_IF_FAILED(get_ActiveCalls(&calls));
  return Platform::ForEach<ICall>(calls.Get(), [&](ICall* call) {
    TCallStatus status = clsUnknown;
    if (onlyWhen) RETURN_IF_FAILED(call->get_Status(&status));
    return !onlyWhen || status == onlyWhen ? (call->*action)() : S_OK;
  });
}
