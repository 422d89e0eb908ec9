#include "platform/Control.h"

#include <cstddef>

namespace Platform {
namespace {

/// As registered under the class's MiscStatus key.
constexpr DWORD kMiscStatus = OLEMISC_RECOMPOSEONRESIZE | OLEMISC_CANTLINKINSIDE | OLEMISC_INSIDEOUT |
                              OLEMISC_ACTIVATEWHENVISIBLE | OLEMISC_INVISIBLEATRUNTIME | OLEMISC_SETCLIENTSITEFIRST;

/// Connects a sink to the object's connection point for `events`. The cookie is 0 when that cannot be done.
DWORD Connect(IUnknown* object, REFIID events, IUnknown* sink) noexcept {
  const auto points = Query<IConnectionPointContainer>(object);
  ComPtr<IConnectionPoint> point;
  DWORD cookie = 0;
  if (!sink || !points || FAILED(points->FindConnectionPoint(events, &point))) return 0;
  return SUCCEEDED(point->Advise(sink, &cookie)) ? cookie : 0;
}

IID DefaultEvents(IUnknown* object) noexcept {
  const auto info = Query<IProvideClassInfo2>(object);
  IID events{};
  return info && SUCCEEDED(info->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID, &events)) ? events : IID_NULL;
}

}  // namespace

HRESULT COleControl::SetClientSite(IOleClientSite* site) noexcept {
  ChangeSite(site);
  return S_OK;
}

HRESULT COleControl::GetClientSite(IOleClientSite** site) noexcept {
  return site ? ComPtr<IOleClientSite>(ClientSite()).CopyTo(site) : E_POINTER;
}

HRESULT COleControl::Close(DWORD saveOption) noexcept {
  const auto alive = HoldControl();
  InPlaceDeactivate();
  const ComPtr<IOleClientSite> site = ClientSite();
  // Saving is the container's affair, and many have nowhere to save to: the control closes all the same.
  if (site && saveOption != OLECLOSE_NOSAVE && IsDirty() == S_OK) site->SaveObject();
  CloseView();
  if (m_objectSinks) m_objectSinks->SendOnClose();
  return S_OK;
}

HRESULT COleControl::GetMoniker(DWORD, DWORD, IMoniker** moniker) noexcept {
  RETURN_IF_FAILED(Output(nullptr, moniker));
  return E_NOTIMPL;
}

HRESULT COleControl::GetClipboardData(DWORD, IDataObject** data) noexcept {
  RETURN_IF_FAILED(Output(nullptr, data));
  return E_NOTIMPL;
}

HRESULT COleControl::DoVerb(LONG verb, MSG*, IOleClientSite*, LONG, HWND, const RECT*) noexcept {
  switch (verb) {
    case OLEIVERB_PRIMARY:
    case OLEIVERB_SHOW:
    case OLEIVERB_UIACTIVATE: return ActivateUi();
    case OLEIVERB_INPLACEACTIVATE: return ActivateInPlace();
    case OLEIVERB_HIDE: return HideControl();
    case OLEIVERB_DISCARDUNDOSTATE: return S_OK;
  }
  if (verb < 0) return E_NOTIMPL;
  RETURN_IF_FAILED(ActivateUi());  // An unknown verb of the object's own counts as the primary one.
  return OLEOBJ_S_INVALIDVERB;
}

HRESULT COleControl::EnumVerbs(IEnumOLEVERB** verbs) noexcept {
  RETURN_IF_FAILED(Output(nullptr, verbs));
  return OLEOBJ_E_NOVERBS;  // None for a menu.
}

HRESULT COleControl::GetUserType(DWORD form, wchar_t** type) noexcept {
  RETURN_IF_FAILED(Output(nullptr, type));
  return OleRegGetUserType(ControlClass(), form, type);
}

HRESULT COleControl::SetExtent(DWORD aspect, SIZEL* extent) noexcept {
  if (aspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
  return extent ? ResizeControl(*extent) : E_POINTER;
}

HRESULT COleControl::GetExtent(DWORD aspect, SIZEL* extent) noexcept { return GetExtent(aspect, -1, nullptr, extent); }

HRESULT COleControl::Advise(IAdviseSink* sink, DWORD* cookie) noexcept {
  RETURN_IF_FAILED(Output(0, cookie));
  if (!sink) return E_POINTER;
  if (!m_objectSinks) RETURN_IF_FAILED(CreateOleAdviseHolder(&m_objectSinks));
  return m_objectSinks->Advise(sink, cookie);
}

HRESULT COleControl::Unadvise(DWORD cookie) noexcept {
  return m_objectSinks ? m_objectSinks->Unadvise(cookie) : OLE_E_NOCONNECTION;
}

HRESULT COleControl::EnumAdvise(IEnumSTATDATA** connections) noexcept {
  RETURN_IF_FAILED(Output(nullptr, connections));
  return m_objectSinks ? m_objectSinks->EnumAdvise(connections) : S_OK;
}

HRESULT COleControl::GetMiscStatus(DWORD aspect, DWORD* status) noexcept {
  return Output(aspect == DVASPECT_CONTENT ? kMiscStatus : 0, status);
}

void COleControl::OnStorageSaved() noexcept {
  const auto alive = HoldControl();
  if (m_objectSinks) m_objectSinks->SendOnSave();
}

HRESULT COleControl::GetControlInfo(CONTROLINFO* info) noexcept {
  return Output({sizeof(CONTROLINFO), nullptr, 0, 0}, info);
}

HRESULT COleControl::FreezeEvents(BOOL freeze) noexcept {
  m_nFreezeEvents += freeze ? 1 : -1;
  return S_OK;
}

HRESULT COleControl::QuickActivate(QACONTAINER* container, QACONTROL* control) noexcept {
  if (!container || !control) return E_POINTER;
  // Older containers pass a shorter structure; nothing after the sinks is read.
  if (container->cbSize < offsetof(QACONTAINER, dwAmbientFlags) || control->cbSize < sizeof(QACONTROL)) {
    return E_INVALIDARG;
  }
  const auto self = HoldControl();
  ChangeSite(container->pClientSite);
  if (container->pAdviseSink) SetAdvise(DVASPECT_CONTENT, 0, container->pAdviseSink);
  control->dwMiscStatus = kMiscStatus;
  control->dwEventCookie = Connect(self.Get(), DefaultEvents(self.Get()), container->pUnkEventSink);
  control->dwPropNotifyCookie = Connect(self.Get(), IID_IPropertyNotifySink, container->pPropertyNotifySink);
  control->dwPointerActivationPolicy = 0;
  return GetViewStatus(&control->dwViewStatus);
}

}  // namespace Platform
