#pragma once

#include "platform/Win32.h"

#include "platform/Object.h"

namespace Platform {

/// The first layer of a control: its extent, the one thing that it saves. A load that fails changes nothing.
class CControlPersistence
    : public CInterfaces<Implements<IPersistStreamInit, IPersist>, IPersistStorage, IPersistPropertyBag> {
 public:
  STDMETHODIMP GetClassID(CLSID* clsid) noexcept override { return Output(ControlClass(), clsid); }
  STDMETHODIMP IsDirty() noexcept override { return m_dirty ? S_OK : S_FALSE; }
  STDMETHODIMP InitNew() noexcept override { return S_OK; }

  // IPersistStreamInit
  STDMETHODIMP Load(IStream* stream) noexcept override;
  STDMETHODIMP Save(IStream* stream, BOOL clearDirty) noexcept override;
  STDMETHODIMP GetSizeMax(ULARGE_INTEGER* size) noexcept override;

  // IPersistStorage. No storage is held between calls.
  STDMETHODIMP InitNew(IStorage* storage) noexcept override { return storage ? S_OK : E_POINTER; }
  STDMETHODIMP Load(IStorage* storage) noexcept override;
  STDMETHODIMP Save(IStorage* storage, BOOL sameAsLoad) noexcept override;
  STDMETHODIMP SaveCompleted(IStorage* newStorage) noexcept override;
  STDMETHODIMP HandsOffStorage() noexcept override { return S_OK; }

  // IPersistPropertyBag
  STDMETHODIMP Load(IPropertyBag* bag, IErrorLog* log) noexcept override;
  STDMETHODIMP Save(IPropertyBag* bag, BOOL clearDirty, BOOL saveAll) noexcept override;

 protected:
  virtual const CLSID& ControlClass() const noexcept = 0;
  virtual void OnExtentChanged() noexcept = 0;
  virtual void OnStorageSaved() noexcept = 0;

  /// Keeps the control alive across calls to its container, which may let go of it in any of them.
  [[nodiscard]] ComPtr<IUnknown> HoldControl() noexcept { return static_cast<IPersistStreamInit*>(this); }

  /// In HIMETRIC units; never negative.
  SIZEL ControlExtent() const noexcept { return m_extent; }
  HRESULT ResizeControl(SIZEL extent) noexcept;

 private:
  HRESULT AdoptExtent(SIZEL extent, bool dirty) noexcept;

  SIZEL m_extent{5080, 5080};  // Two inches.
  bool m_dirty = false;
  bool m_storageIsCurrent = false;  // The storage saved to last holds this extent.
};

}  // namespace Platform
