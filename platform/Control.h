// An ActiveX control, in four layers that each build on the one before: ControlPersistence.h, ControlView.h,
// ControlInPlace.h and this one.
#pragma once

#include "platform/Win32.h"

#include "platform/ControlInPlace.h"

namespace Platform {

/// The last layer of a control: the embedded object that a container sites, sizes, activates and closes.
class COleControl
    : public CInterfaces<CControlInPlace, IOleObject, IOleControl, ISpecifyPropertyPages, IQuickActivate> {
 public:
  using CControlView::GetExtent;

  // IOleObject. A control cannot be linked to, and has no data to exchange or to bring up to date.
  STDMETHODIMP SetClientSite(IOleClientSite* site) noexcept override;
  STDMETHODIMP GetClientSite(IOleClientSite** site) noexcept override;
  STDMETHODIMP SetHostNames(const wchar_t*, const wchar_t*) noexcept override { return S_OK; }
  STDMETHODIMP Close(DWORD saveOption) noexcept override;
  STDMETHODIMP SetMoniker(DWORD, IMoniker*) noexcept override { return E_NOTIMPL; }
  STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker** moniker) noexcept override;
  STDMETHODIMP InitFromData(IDataObject*, BOOL, DWORD) noexcept override { return E_NOTIMPL; }
  STDMETHODIMP GetClipboardData(DWORD, IDataObject** data) noexcept override;
  STDMETHODIMP DoVerb(LONG verb, MSG*, IOleClientSite*, LONG, HWND, const RECT*) noexcept override;
  STDMETHODIMP EnumVerbs(IEnumOLEVERB** verbs) noexcept override;
  STDMETHODIMP Update() noexcept override { return S_OK; }
  STDMETHODIMP IsUpToDate() noexcept override { return S_OK; }
  STDMETHODIMP GetUserClassID(CLSID* clsid) noexcept override { return GetClassID(clsid); }
  STDMETHODIMP GetUserType(DWORD form, wchar_t** type) noexcept override;
  STDMETHODIMP SetExtent(DWORD aspect, SIZEL* extent) noexcept override;
  STDMETHODIMP GetExtent(DWORD aspect, SIZEL* extent) noexcept override;
  STDMETHODIMP Advise(IAdviseSink* sink, DWORD* cookie) noexcept override;
  STDMETHODIMP Unadvise(DWORD cookie) noexcept override;
  STDMETHODIMP EnumAdvise(IEnumSTATDATA** connections) noexcept override;
  STDMETHODIMP GetMiscStatus(DWORD aspect, DWORD* status) noexcept override;
  STDMETHODIMP SetColorScheme(LOGPALETTE*) noexcept override { return E_NOTIMPL; }

  // IOleControl
  STDMETHODIMP GetControlInfo(CONTROLINFO* info) noexcept override;
  STDMETHODIMP OnMnemonic(MSG*) noexcept override { return E_NOTIMPL; }
  STDMETHODIMP OnAmbientPropertyChange(DISPID) noexcept override { return S_OK; }
  STDMETHODIMP FreezeEvents(BOOL freeze) noexcept override;

  // ISpecifyPropertyPages
  STDMETHODIMP GetPages(CAUUID* pages) noexcept override { return Output({0, nullptr}, pages); }

  // IQuickActivate
  STDMETHODIMP QuickActivate(QACONTAINER* container, QACONTROL* control) noexcept override;
  STDMETHODIMP SetContentExtent(SIZEL* extent) noexcept override { return SetExtent(DVASPECT_CONTENT, extent); }
  STDMETHODIMP GetContentExtent(SIZEL* extent) noexcept override { return GetExtent(DVASPECT_CONTENT, extent); }

 protected:
  /// Freezes less unfreezes. Events may be raised only while it is exactly 0.
  LONG m_nFreezeEvents = 0;

 private:
  void OnStorageSaved() noexcept override;

  ComPtr<IOleAdviseHolder> m_objectSinks;  // Made for the first sink.
};

/// The mixin of a control. The class that lists it supplies `OnDraw`.
template <class Coclass>
class CControl : public COleControl {
 private:
  const CLSID& ControlClass() const noexcept final { return __uuidof(Coclass); }
};

}  // namespace Platform
