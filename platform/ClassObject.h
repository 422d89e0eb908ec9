#pragma once

#include "platform/Win32.h"

#include <optional>

#include "platform/Lock.h"
#include "platform/Module.h"
#include "platform/Object.h"

namespace Platform {

/// An interface of an object that lives as long as the module: its references are locks on the module.
template <class Interface>
class CStaticObject : public Interface {
 public:
  STDMETHODIMP_(ULONG) AddRef() noexcept override {
    LockModule();
    return 2;
  }
  STDMETHODIMP_(ULONG) Release() noexcept override {
    UnlockModule();
    return 1;
  }
};

/// A class object that makes a new object, on its own or aggregated, for every request.
class CClassObject : public CStaticObject<IClassFactory> {
 public:
  using Constructor = CIdentity* (*)();

  constexpr explicit CClassObject(Constructor constructor) noexcept : m_constructor(constructor) {}

  STDMETHODIMP QueryInterface(REFIID iid, void** out) noexcept override;
  STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** out) noexcept override;
  STDMETHODIMP LockServer(BOOL lock) noexcept override;

 protected:
  /// Gives the `IUnknown` of the object that answers a request.
  virtual HRESULT Provide(IUnknown* outer, ComPtr<IUnknown>& unknown) noexcept;

 private:
  Constructor m_constructor;
};

/// A class object that hands one object to every caller, in whatever apartment, and refuses aggregation.
/// The object must be safe for any thread. It locks the module only while a caller holds it.
class CSharedClassObject final : public CClassObject {
 public:
  using CClassObject::CClassObject;
  ~CSharedClassObject();

 private:
  /// The outer object of the shared one, which turns the callers' references into locks on the module.
  struct Holder final : CStaticObject<IUnknown> {
    STDMETHODIMP QueryInterface(REFIID iid, void** out) noexcept override;

    ComPtr<IUnknown> inner;
  };

  HRESULT Provide(IUnknown* outer, ComPtr<IUnknown>& unknown) noexcept override;

  CLock m_lock;
  std::optional<HRESULT> m_creation;  // Empty until the first request; a failure is remembered.
  Holder m_holder;
};

/// The class object of `Class`.
template <class Class, class ClassObject = CClassObject>
inline ClassObject g_classObject([]() -> CIdentity* { return new Class(); });

}  // namespace Platform
