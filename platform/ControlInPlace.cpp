// A container may call back, even to deactivate or release the control, from inside any call to it. So the state
// changes before the container is told, and is looked at again afterwards.
#include "platform/ControlInPlace.h"

namespace Platform {
namespace {

/// The container's windows round a site, and the control's place in them.
struct WindowContext {
  HRESULT Read(IOleInPlaceSite& site) noexcept {
    OLEINPLACEFRAMEINFO info{};
    info.cb = sizeof(info);
    return site.GetWindowContext(&frame, &document, &position, &clip, &info);
  }

  ComPtr<IOleInPlaceFrame> frame;
  ComPtr<IOleInPlaceUIWindow> document;
  RECT position{};
  RECT clip{};
};

/// Tells the frame and the document which object is active, if any, and that it needs no room for tools.
void AnnounceActiveObject(IOleInPlaceSite& site, IOleInPlaceActiveObject* object) noexcept {
  WindowContext context;
  if (FAILED(context.Read(site))) return;
  for (IOleInPlaceUIWindow* window : {static_cast<IOleInPlaceUIWindow*>(context.frame.Get()), context.document.Get()}) {
    if (!window) continue;
    window->SetActiveObject(object, nullptr);
    if (object) window->SetBorderSpace(nullptr);
  }
}

/// The KEYMODIFIERS of the keys that are down.
DWORD KeyModifiers() noexcept {
  return (GetKeyState(VK_SHIFT) < 0 ? 1 : 0) | (GetKeyState(VK_CONTROL) < 0 ? 2 : 0) |
         (GetKeyState(VK_MENU) < 0 ? 4 : 0);
}

}  // namespace

void CControlInPlace::ChangeSite(IOleClientSite* site) noexcept {
  if (site == ClientSite()) return;
  const auto alive = HoldControl();
  InPlaceDeactivate();
  m_clientSite = site;
}

HRESULT CControlInPlace::ActivateInPlace() noexcept {
  const auto alive = HoldControl();
  ComPtr<IOleInPlaceSite> site = m_activeSite;
  if (!site) {
    const ComPtr<IOleClientSite> client = m_clientSite;
    if (!client) return E_UNEXPECTED;
    site = Query<IOleInPlaceSite>(client.Get());
    if (!site || site->CanInPlaceActivate() != S_OK) return E_FAIL;
    if (client.Get() != ClientSite()) return E_ABORT;
    m_activeSite = site;
    if (const HRESULT accepted = site->OnInPlaceActivate(); FAILED(accepted)) {
      m_activeSite.Reset();
      return accepted;
    }
  }
  const HRESULT shown = ShowInSite(*site.Get());
  if (FAILED(shown)) InPlaceDeactivate();
  return shown;
}

HRESULT CControlInPlace::ShowInSite(IOleInPlaceSite& site) noexcept {
  HWND parent = nullptr;
  WindowContext context;
  RETURN_IF_FAILED(site.GetWindow(&parent));
  RETURN_IF_FAILED(context.Read(site));
  if (!m_activeSite) return E_ABORT;
  if (!m_controlWindow.Get()) RETURN_IF_FAILED(m_controlWindow.Create(parent, context.position));
  m_controlWindow.Place(context.position, &context.clip);
  ShowWindow(m_controlWindow.Get(), SW_SHOWNA);
  if (const ComPtr<IOleClientSite> client = m_clientSite) client->ShowObject();
  return m_activeSite ? S_OK : E_ABORT;
}

HRESULT CControlInPlace::ActivateUi() noexcept {
  const auto alive = HoldControl();
  if (!m_activeSite || !IsWindowVisible(m_controlWindow.Get())) RETURN_IF_FAILED(ActivateInPlace());
  if (!std::exchange(m_uiActive, true)) {
    const ComPtr<IOleInPlaceSite> site = m_activeSite;
    if (const HRESULT accepted = site->OnUIActivate(); FAILED(accepted)) {
      m_uiActive = false;
      return accepted;
    }
    if (m_uiActive) AnnounceActiveObject(*site.Get(), this);
  }
  if (m_uiActive && GetFocus() != m_controlWindow.Get()) SetFocus(m_controlWindow.Get());
  return S_OK;
}

HRESULT CControlInPlace::HideControl() noexcept {
  const auto alive = HoldControl();
  UIDeactivate();
  if (HWND window = m_controlWindow.Get()) ShowWindow(window, SW_HIDE);
  return S_OK;
}

HRESULT CControlInPlace::UIDeactivate() noexcept {
  const ComPtr<IOleInPlaceSite> site = m_activeSite;
  if (!std::exchange(m_uiActive, false) || !site) return S_OK;
  const auto alive = HoldControl();
  AnnounceActiveObject(*site.Get(), nullptr);
  site->OnUIDeactivate(FALSE);
  return S_OK;
}

HRESULT CControlInPlace::InPlaceDeactivate() noexcept {
  const auto alive = HoldControl();
  UIDeactivate();
  ComPtr<IOleInPlaceSite> site;
  site.Swap(m_activeSite);
  m_controlWindow.Destroy();
  if (site) site->OnInPlaceDeactivate();
  return S_OK;
}

void CControlInPlace::OnControlFocus(bool gained) noexcept {
  const auto alive = HoldControl();
  if (gained) ActivateUi();
  if (const auto site = Query<IOleControlSite>(ClientSite())) site->OnFocus(gained);
}

HRESULT CControlInPlace::GetWindow(HWND* window) noexcept {
  RETURN_IF_FAILED(Output(m_controlWindow.Get(), window));
  return *window ? S_OK : E_FAIL;
}

HRESULT CControlInPlace::SetObjectRects(const RECT* position, const RECT* clip) noexcept {
  if (!position) return E_POINTER;
  const auto alive = HoldControl();
  m_controlWindow.Place(*position, clip);
  return S_OK;
}

HRESULT CControlInPlace::GetDropTarget(IDropTarget** target) noexcept {
  RETURN_IF_FAILED(Output(nullptr, target));
  return E_NOTIMPL;
}

HRESULT CControlInPlace::TranslateAccelerator(MSG* message) noexcept {
  if (!message) return E_POINTER;
  // The control uses no key itself; the site moves the focus on Tab and the like.
  const auto site = Query<IOleControlSite>(ClientSite());
  return site && site->TranslateAccelerator(message, KeyModifiers()) == S_OK ? S_OK : S_FALSE;
}

}  // namespace Platform
