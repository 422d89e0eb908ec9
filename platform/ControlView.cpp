#include "platform/ControlView.h"

#include "platform/Enumerator.h"
#include "platform/Handles.h"

namespace Platform {
namespace {

constexpr int kHimetricPerInch = 2540;

/// The one format on offer.
struct PictureFormat {
  static FORMATETC Export() noexcept { return {CF_METAFILEPICT, nullptr, DVASPECT_CONTENT, -1, TYMED_MFPICT}; }
};

/// The face is opaque throughout, so its opaque part is all of it.
bool IsWholeFace(DWORD aspect) noexcept { return aspect == DVASPECT_CONTENT || aspect == DVASPECT_OPAQUE; }

RECT ToScreenPixels(SIZEL extent) noexcept {
  const Unique<HDC, DeleteDC> screen(CreateCompatibleDC(nullptr));
  return {0, 0, MulDiv(extent.cx, GetDeviceCaps(screen.get(), LOGPIXELSX), kHimetricPerInch),
          MulDiv(extent.cy, GetDeviceCaps(screen.get(), LOGPIXELSY), kHimetricPerInch)};
}

HRESULT OutputPicture(Unique<HMETAFILE, DeleteMetaFile> metafile, SIZEL extent, STGMEDIUM& medium) noexcept {
  if (!metafile) return E_OUTOFMEMORY;
  Unique<HGLOBAL, GlobalFree> memory(GlobalAlloc(GMEM_MOVEABLE, sizeof(METAFILEPICT)));
  auto* picture = memory ? static_cast<METAFILEPICT*>(GlobalLock(memory.get())) : nullptr;
  if (!picture) return E_OUTOFMEMORY;
  *picture = {MM_ANISOTROPIC, extent.cx, extent.cy, metafile.release()};
  GlobalUnlock(memory.get());
  medium.tymed = TYMED_MFPICT;
  medium.hMetaFilePict = memory.release();
  return S_OK;
}

}  // namespace

HRESULT CControlView::DrawControl(HDC dc, const RECT& bounds) noexcept {
  if (!SaveDC(dc)) return VIEW_E_DRAW;
  const HRESULT result = Barrier([&] { return OnDraw(dc, bounds); });
  RestoreDC(dc, -1);
  return result;
}

void CControlView::CloseView() noexcept {
  SendDataChange(ADVF_DATAONSTOP);
  SetAdvise(0, 0, nullptr);
}

void CControlView::OnExtentChanged() noexcept {
  const auto alive = HoldControl();
  SendDataChange(0);
  SendViewChange();
}

void CControlView::SendViewChange() noexcept {
  const ComPtr<IAdviseSink> sink = m_viewSink;
  if (!sink || !(m_viewAspects & DVASPECT_CONTENT)) return;
  if (m_viewFlags & ADVF_ONLYONCE) SetAdvise(0, 0, nullptr);
  sink->OnViewChange(DVASPECT_CONTENT, -1);
}

void CControlView::SendDataChange(DWORD flags) noexcept {
  if (m_dataSinks) m_dataSinks->SendOnDataChange(this, 0, flags);
}

HRESULT CControlView::Draw(DWORD aspect, LONG index, void*, DVTARGETDEVICE*, HDC, HDC dc, const RECTL* bounds,
                           const RECTL*, BOOL(STDMETHODCALLTYPE*)(ULONG_PTR), ULONG_PTR) noexcept {
  if (!IsWholeFace(aspect)) return DV_E_DVASPECT;
  if (index != -1 && index != 0) return DV_E_LINDEX;  // Some containers pass 0.
  if (!dc || !bounds) return E_INVALIDARG;            // Only a windowless control knows its bounds by itself.
  return DrawControl(dc, {bounds->left, bounds->top, bounds->right, bounds->bottom});
}

HRESULT CControlView::GetColorSet(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, LOGPALETTE** colors) noexcept {
  RETURN_IF_FAILED(Output(nullptr, colors));
  return S_FALSE;
}

HRESULT CControlView::SetAdvise(DWORD aspects, DWORD flags, IAdviseSink* sink) noexcept {
  m_viewAspects = aspects;
  m_viewFlags = flags;
  m_viewSink = sink;
  if (flags & ADVF_PRIMEFIRST) SendViewChange();
  return S_OK;
}

HRESULT CControlView::GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** sink) noexcept {
  if (aspects) *aspects = m_viewAspects;
  if (flags) *flags = m_viewFlags;
  return sink ? m_viewSink.CopyTo(sink) : S_OK;
}

HRESULT CControlView::GetExtent(DWORD aspect, LONG, DVTARGETDEVICE*, SIZEL* extent) noexcept {
  return IsWholeFace(aspect) ? Output(ControlExtent(), extent) : DV_E_DVASPECT;
}

HRESULT CControlView::GetRect(DWORD aspect, RECTL* rect) noexcept {
  return IsWholeFace(aspect) ? Output({0, 0, ControlExtent().cx, ControlExtent().cy}, rect) : DV_E_DVASPECT;
}

HRESULT CControlView::GetViewStatus(DWORD* status) noexcept {
  return Output(VIEWSTATUS_OPAQUE | VIEWSTATUS_SOLIDBKGND, status);
}

HRESULT CControlView::QueryHitPoint(DWORD aspect, const RECT* bounds, POINT point, LONG, DWORD* hit) noexcept {
  if (!bounds) return E_POINTER;
  if (!IsWholeFace(aspect)) return E_FAIL;
  return Output(PtInRect(bounds, point) ? HITRESULT_HIT : HITRESULT_OUTSIDE, hit);
}

HRESULT CControlView::QueryHitRect(DWORD aspect, const RECT* bounds, const RECT* rect, LONG, DWORD* hit) noexcept {
  if (!bounds || !rect) return E_POINTER;
  if (!IsWholeFace(aspect)) return E_FAIL;
  RECT shared;
  return Output(IntersectRect(&shared, bounds, rect) ? HITRESULT_HIT : HITRESULT_OUTSIDE, hit);
}

HRESULT CControlView::GetNaturalExtent(DWORD aspect, LONG, DVTARGETDEVICE*, HDC, DVEXTENTINFO* info,
                                       SIZEL* extent) noexcept {
  if (!info) return E_POINTER;
  if (!IsWholeFace(aspect)) return DV_E_DVASPECT;
  return Output(info->dwExtentMode == DVEXTENT_CONTENT ? ControlExtent() : info->sizelProposed, extent);
}

HRESULT CControlView::GetData(FORMATETC* format, STGMEDIUM* medium) noexcept {
  RETURN_IF_FAILED(Output({}, medium));
  RETURN_IF_FAILED(QueryGetData(format));
  const RECT bounds = ToScreenPixels(ControlExtent());
  HDC recorder = CreateMetaFileW(nullptr);
  if (!recorder) return E_OUTOFMEMORY;
  SetWindowOrgEx(recorder, 0, 0, nullptr);
  SetWindowExtEx(recorder, bounds.right, bounds.bottom, nullptr);
  const HRESULT drawn = DrawControl(recorder, bounds);
  Unique<HMETAFILE, DeleteMetaFile> metafile(CloseMetaFile(recorder));
  RETURN_IF_FAILED(drawn);
  return OutputPicture(std::move(metafile), ControlExtent(), *medium);
}

HRESULT CControlView::QueryGetData(FORMATETC* format) noexcept {
  if (!format) return E_POINTER;
  if (format->cfFormat != CF_METAFILEPICT) return DV_E_FORMATETC;
  if (format->dwAspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
  return format->tymed & TYMED_MFPICT ? S_OK : DV_E_TYMED;
}

HRESULT CControlView::GetCanonicalFormatEtc(FORMATETC* format, FORMATETC* canonical) noexcept {
  if (!format || !canonical) return E_POINTER;
  *canonical = *format;
  canonical->ptd = nullptr;  // The picture is the same for every device.
  return DATA_S_SAMEFORMATETC;
}

HRESULT CControlView::EnumFormatEtc(DWORD direction, IEnumFORMATETC** formats) noexcept {
  RETURN_IF_FAILED(Output(nullptr, formats));
  if (direction != DATADIR_GET) return E_NOTIMPL;
  return Barrier(
      [&] { return Create<CEnumerator<IEnumFORMATETC, PictureFormat>>(formats, std::vector{PictureFormat{}}); });
}

HRESULT CControlView::DAdvise(FORMATETC* format, DWORD flags, IAdviseSink* sink, DWORD* cookie) noexcept {
  RETURN_IF_FAILED(Output(0, cookie));
  if (!format || !sink) return E_POINTER;
  if (!(flags & ADVF_NODATA)) RETURN_IF_FAILED(QueryGetData(format));
  if (!m_dataSinks) RETURN_IF_FAILED(CreateDataAdviseHolder(&m_dataSinks));
  return m_dataSinks->Advise(this, format, flags, sink, cookie);
}

HRESULT CControlView::DUnadvise(DWORD cookie) noexcept {
  return m_dataSinks ? m_dataSinks->Unadvise(cookie) : OLE_E_NOCONNECTION;
}

HRESULT CControlView::EnumDAdvise(IEnumSTATDATA** connections) noexcept {
  RETURN_IF_FAILED(Output(nullptr, connections));
  return m_dataSinks ? m_dataSinks->EnumAdvise(connections) : S_OK;
}

}  // namespace Platform
