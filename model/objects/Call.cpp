#include "model/objects/Call.h"

#include <string>

HRESULT CCall::get_ConferenceId(LONG* result) noexcept {
  if (m_parent && !result) return E_POINTER;
  Platform::CBstr id;
  RETURN_IF_FAILED(Forward(&IOrvixCall::get_CallConferenceId, id.Put()));
  return Platform::Barrier([&] { *result = OrvixLink::ToNumber(id.View()); });
}

HRESULT CCall::Join(LONG id) noexcept {
  return InSteps([&] { return Forward(&IOrvixCall::CallJoin, Platform::CBstr(std::to_wstring(id)).Get()); });
}
