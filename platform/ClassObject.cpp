#include "platform/ClassObject.h"

namespace Platform {

HRESULT CClassObject::QueryInterface(REFIID iid, void** out) noexcept {
  if (!out) return E_POINTER;
  *out = iid == IID_IUnknown || iid == IID_IClassFactory ? static_cast<IClassFactory*>(this) : nullptr;
  if (!*out) return E_NOINTERFACE;
  AddRef();
  return S_OK;
}

HRESULT CClassObject::CreateInstance(IUnknown* outer, REFIID iid, void** out) noexcept {
  RETURN_IF_FAILED(Output(nullptr, out));
  if (outer && iid != IID_IUnknown) return CLASS_E_NOAGGREGATION;
  ComPtr<IUnknown> unknown;
  RETURN_IF_FAILED(Provide(outer, unknown));
  return unknown->QueryInterface(iid, out);
}

HRESULT CClassObject::LockServer(BOOL lock) noexcept {
  lock ? LockModule() : UnlockModule();
  return S_OK;
}

HRESULT CClassObject::Provide(IUnknown* outer, ComPtr<IUnknown>& unknown) noexcept {
  return Barrier([&] { return m_constructor()->Activate(outer, unknown); });
}

CSharedClassObject::~CSharedClassObject() {
  if (m_holder.inner) LockModule();  // The object gives a lock back when it ends.
}

HRESULT CSharedClassObject::Provide(IUnknown* outer, ComPtr<IUnknown>& unknown) noexcept {
  if (outer) return CLASS_E_NOAGGREGATION;
  const std::lock_guard guard(m_lock);
  if (!m_creation) {
    m_creation = CClassObject::Provide(&m_holder, m_holder.inner);
    if (m_holder.inner) UnlockModule();  // Our own reference must not keep the module loaded.
  }
  RETURN_IF_FAILED(*m_creation);
  unknown = &m_holder;
  return S_OK;
}

HRESULT CSharedClassObject::Holder::QueryInterface(REFIID iid, void** out) noexcept {
  if (iid != IID_IUnknown || !out) return inner ? inner->QueryInterface(iid, out) : E_UNEXPECTED;
  AddRef();
  *out = static_cast<IUnknown*>(this);
  return S_OK;
}

}  // namespace Platform
