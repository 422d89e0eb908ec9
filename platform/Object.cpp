#include "platform/Object.h"

#include "platform/Module.h"

namespace Platform {

HRESULT CIdentity::Activate(IUnknown* outer, ComPtr<IUnknown>& unknown) noexcept {
  LockModule();
  if (outer) m_controller = outer;
  ComPtr<IUnknown> inner = &m_inner;
  RETURN_IF_FAILED(Barrier([&] { return FinalConstruct(); }));
  unknown = std::move(inner);
  return S_OK;
}

HRESULT CIdentity::CInner::QueryInterface(REFIID iid, void** out) noexcept {
  if (!out) return E_POINTER;
  *out = iid == IID_IUnknown ? this : m_object.FindOwnInterface(iid);
  if (!*out) return E_NOINTERFACE;
  static_cast<IUnknown*>(*out)->AddRef();
  return S_OK;
}

ULONG CIdentity::CInner::AddRef() noexcept { return ++m_references; }

ULONG CIdentity::CInner::Release() noexcept {
  if (const ULONG remaining = --m_references) return remaining;

  // From here on references come and go without ending the object again, and without reaching an outer object that
  // is itself being destroyed.
  m_references = MAXLONG / 2;
  m_object.m_controller = this;
  Barrier([&] { m_object.FinalRelease(); });
  delete &m_object;
  UnlockModule();
  return 0;
}

}  // namespace Platform
