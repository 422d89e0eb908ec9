#include "platform/ObjectSafety.h"

#include "platform/Result.h"

namespace Platform {

constexpr DWORD kSupported = INTERFACESAFE_FOR_UNTRUSTED_CALLER;

HRESULT CObjectSafety::GetInterfaceSafetyOptions(REFIID iid, DWORD* supported, DWORD* enabled) noexcept {
  if (!supported || !enabled) return E_POINTER;
  *supported = *enabled = 0;
  RETURN_IF_FAILED(Answers(iid));
  *supported = kSupported;
  *enabled = m_options;
  return S_OK;
}

HRESULT CObjectSafety::SetInterfaceSafetyOptions(REFIID iid, DWORD mask, DWORD enabled) noexcept {
  if (FAILED(Answers(iid))) return E_NOINTERFACE;
  if (mask & ~kSupported) return E_FAIL;
  m_options = (m_options & ~mask) | (enabled & mask);
  return S_OK;
}

HRESULT CObjectSafety::Answers(REFIID iid) noexcept {
  ComPtr<IUnknown> answer;
  return QueryInterface(iid, reinterpret_cast<void**>(answer.GetAddressOf()));
}

}  // namespace Platform
