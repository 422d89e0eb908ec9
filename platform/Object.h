// The base of every COM object. A class lists its interfaces once:
//
//   class CThing : public CObject<CDispatch<IThing>, CObjectSafety, Implements<IPersistStream, IPersist>, IOther>
//
// Each entry is a bare interface, or a mixin that implements some and finds them with its own `FindInterface`.
#pragma once

#include "platform/Win32.h"

#include <atomic>
#include <utility>

#include "platform/Result.h"

namespace Platform {

/// An interface that is also answered under the identifiers of the given `Bases` of it.
template <class Interface, class... Bases>
class Implements : public Interface {
 public:
  void* FindInterface(REFIID iid) noexcept {
    return iid == __uuidof(Interface) || (... || (iid == __uuidof(Bases))) ? static_cast<Interface*>(this) : nullptr;
  }
};

/// Several entries as one mixin. The first entry that answers an identifier wins.
template <class... Entries>
class CInterfaces : public Entries... {
 public:
  void* FindInterface(REFIID iid) noexcept {
    void* found = nullptr;
    static_cast<void>((... || (found = FindIn<Entries>(*this, iid))));
    return found;
  }

 private:
  template <class Entry>
  static void* FindIn(Entry& entry, REFIID iid) noexcept {
    if constexpr (requires { entry.FindInterface(iid); }) {
      return entry.FindInterface(iid);
    } else {
      return iid == __uuidof(Entry) ? &entry : nullptr;
    }
  }
};

/// The identity and life of one object: its reference count, its place in an aggregate and its lock on the module.
class CIdentity {
 public:
  CIdentity(const CIdentity&) = delete;
  CIdentity& operator=(const CIdentity&) = delete;

  /// Finishes a new object, inside `outer` if there is one, and gives its first reference to `unknown`.
  /// On failure the object is destroyed.
  HRESULT Activate(IUnknown* outer, ComPtr<IUnknown>& unknown) noexcept;

 protected:
  CIdentity() = default;
  virtual ~CIdentity() = default;

  /// Runs after the constructor and before the destructor, while references to the object may be taken and dropped.
  virtual HRESULT FinalConstruct() { return S_OK; }
  virtual void FinalRelease() {}

  /// The outer object of an aggregate, otherwise the object's own `IUnknown`.
  IUnknown* Controller() const noexcept { return m_controller; }

  /// Keeps the object alive across a call that raises events: a sink may release the last other reference.
  [[nodiscard]] ComPtr<IUnknown> KeepAlive() const noexcept { return m_controller; }

 private:
  /// The `IUnknown` that does not delegate.
  class CInner final : public IUnknown {
   public:
    explicit CInner(CIdentity& object) noexcept : m_object(object) {}

    STDMETHODIMP QueryInterface(REFIID iid, void** out) noexcept override;
    STDMETHODIMP_(ULONG) AddRef() noexcept override;
    STDMETHODIMP_(ULONG) Release() noexcept override;

   private:
    CIdentity& m_object;
    std::atomic<ULONG> m_references = 0;
  };

  virtual void* FindOwnInterface(REFIID iid) noexcept = 0;

  CInner m_inner{*this};
  IUnknown* m_controller = &m_inner;
};

/// A COM object that answers the listed entries. Make one with `Create`.
template <class... Entries>
class CObject : public CInterfaces<Entries...>, public CIdentity {
 public:
  STDMETHODIMP QueryInterface(REFIID iid, void** out) noexcept final { return Controller()->QueryInterface(iid, out); }
  STDMETHODIMP_(ULONG) AddRef() noexcept final { return Controller()->AddRef(); }
  STDMETHODIMP_(ULONG) Release() noexcept final { return Controller()->Release(); }

 private:
  void* FindOwnInterface(REFIID iid) noexcept final { return CInterfaces<Entries...>::FindInterface(iid); }
};

/// Makes a `Class` from the arguments and stores it in `out`, as itself or as one of its interfaces.
/// A failure leaves the output alone.
template <class Class, class Out, class... Arguments>
HRESULT Create(Out** out, Arguments&&... arguments) noexcept {
  if (!out) return E_POINTER;
  return Barrier([&] {
    auto* object = new Class(std::forward<Arguments>(arguments)...);
    ComPtr<IUnknown> unknown;
    RETURN_IF_FAILED(object->Activate(nullptr, unknown));
    static_cast<void>(unknown.Detach());  // That reference is now the caller's.
    *out = object;
    return S_OK;
  });
}

/// Asks `object` for an interface; null when there is no object or it does not answer.
template <class Interface>
ComPtr<Interface> Query(IUnknown* object) noexcept {
  ComPtr<Interface> answer;
  if (object) object->QueryInterface(__uuidof(Interface), reinterpret_cast<void**>(answer.GetAddressOf()));
  return answer;
}

}  // namespace Platform
