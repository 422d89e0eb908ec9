#pragma once

#include "platform/Win32.h"

#include "platform/ControlPersistence.h"

namespace Platform {

/// The second layer of a control: its opaque face, drawn for a container or handed out as a metafile.
class CControlView
    : public CInterfaces<CControlPersistence, Implements<IViewObjectEx, IViewObject2, IViewObject>, IDataObject> {
 public:
  // IViewObjectEx
  STDMETHODIMP Draw(DWORD aspect, LONG index, void* aspectInfo, DVTARGETDEVICE* device, HDC deviceInfo, HDC dc,
                    const RECTL* bounds, const RECTL* metafileBounds, BOOL(STDMETHODCALLTYPE* proceed)(ULONG_PTR),
                    ULONG_PTR proceedArgument) noexcept override;
  STDMETHODIMP GetColorSet(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, LOGPALETTE** colors) noexcept override;
  STDMETHODIMP Freeze(DWORD, LONG, void*, DWORD*) noexcept override { return E_NOTIMPL; }
  STDMETHODIMP Unfreeze(DWORD) noexcept override { return E_NOTIMPL; }
  STDMETHODIMP SetAdvise(DWORD aspects, DWORD flags, IAdviseSink* sink) noexcept override;
  STDMETHODIMP GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** sink) noexcept override;
  STDMETHODIMP GetExtent(DWORD aspect, LONG index, DVTARGETDEVICE* device, SIZEL* extent) noexcept override;
  STDMETHODIMP GetRect(DWORD aspect, RECTL* rect) noexcept override;
  STDMETHODIMP GetViewStatus(DWORD* status) noexcept override;
  STDMETHODIMP QueryHitPoint(DWORD aspect, const RECT* bounds, POINT point, LONG, DWORD* hit) noexcept override;
  STDMETHODIMP QueryHitRect(DWORD aspect, const RECT* bounds, const RECT* rect, LONG, DWORD* hit) noexcept override;
  STDMETHODIMP GetNaturalExtent(DWORD aspect, LONG index, DVTARGETDEVICE* device, HDC deviceInfo, DVEXTENTINFO* info,
                                SIZEL* extent) noexcept override;

  // IDataObject
  STDMETHODIMP GetData(FORMATETC* format, STGMEDIUM* medium) noexcept override;
  STDMETHODIMP GetDataHere(FORMATETC*, STGMEDIUM*) noexcept override { return DV_E_TYMED; }
  STDMETHODIMP QueryGetData(FORMATETC* format) noexcept override;
  STDMETHODIMP GetCanonicalFormatEtc(FORMATETC* format, FORMATETC* canonical) noexcept override;
  STDMETHODIMP SetData(FORMATETC*, STGMEDIUM*, BOOL) noexcept override { return E_NOTIMPL; }
  STDMETHODIMP EnumFormatEtc(DWORD direction, IEnumFORMATETC** formats) noexcept override;
  STDMETHODIMP DAdvise(FORMATETC* format, DWORD flags, IAdviseSink* sink, DWORD* cookie) noexcept override;
  STDMETHODIMP DUnadvise(DWORD cookie) noexcept override;
  STDMETHODIMP EnumDAdvise(IEnumSTATDATA** connections) noexcept override;

 protected:
  /// Draws the face over all of `bounds`. It may throw, and need not put the device context back as it was.
  virtual HRESULT OnDraw(HDC dc, const RECT& bounds) = 0;

  HRESULT DrawControl(HDC dc, const RECT& bounds) noexcept;

  /// Gives the data sinks their last call and lets go of the view's sink, which is usually the site.
  void CloseView() noexcept;

 private:
  void OnExtentChanged() noexcept override;
  void SendViewChange() noexcept;
  void SendDataChange(DWORD flags) noexcept;

  ComPtr<IAdviseSink> m_viewSink;
  DWORD m_viewAspects = 0;
  DWORD m_viewFlags = 0;
  ComPtr<IDataAdviseHolder> m_dataSinks;  // Made for the first sink.
};

}  // namespace Platform
