#pragma once

#include "platform/Win32.h"

#include "platform/ControlView.h"
#include "platform/ControlWindow.h"

namespace Platform {

/// The third layer of a control: its site, and its activation there, which is always with a window of its own.
class CControlInPlace
    : public CInterfaces<CControlView, Implements<IOleInPlaceObjectWindowless, IOleInPlaceObject, IOleWindow>,
                         IOleInPlaceActiveObject>,
      private CControlWindow::Owner {
 public:
  // IOleWindow
  STDMETHODIMP GetWindow(HWND* window) noexcept override;
  STDMETHODIMP ContextSensitiveHelp(BOOL) noexcept override { return E_NOTIMPL; }

  // IOleInPlaceObjectWindowless
  STDMETHODIMP InPlaceDeactivate() noexcept override;
  STDMETHODIMP UIDeactivate() noexcept override;
  STDMETHODIMP SetObjectRects(const RECT* position, const RECT* clip) noexcept override;
  STDMETHODIMP ReactivateAndUndo() noexcept override { return INPLACE_E_NOTUNDOABLE; }
  STDMETHODIMP OnWindowMessage(UINT, WPARAM, LPARAM, LRESULT*) noexcept override { return S_FALSE; }
  STDMETHODIMP GetDropTarget(IDropTarget** target) noexcept override;

  // IOleInPlaceActiveObject. The control has no menus, tools or modeless windows to look after.
  STDMETHODIMP TranslateAccelerator(MSG* message) noexcept override;
  STDMETHODIMP OnFrameWindowActivate(BOOL) noexcept override { return S_OK; }
  STDMETHODIMP OnDocWindowActivate(BOOL active) noexcept override { return active ? S_OK : UIDeactivate(); }
  STDMETHODIMP ResizeBorder(const RECT*, IOleInPlaceUIWindow*, BOOL) noexcept override { return S_OK; }
  STDMETHODIMP EnableModeless(BOOL) noexcept override { return S_OK; }

 protected:
  /// The container's site, lent; null when there is none.
  IOleClientSite* ClientSite() const noexcept { return m_clientSite.Get(); }

  /// Ends any activation in the old site.
  void ChangeSite(IOleClientSite* site) noexcept;

  HRESULT ActivateInPlace() noexcept;
  HRESULT ActivateUi() noexcept;
  HRESULT HideControl() noexcept;

 private:
  HRESULT ShowInSite(IOleInPlaceSite& site) noexcept;

  void OnControlPaint(HDC dc, const RECT& bounds) noexcept override { DrawControl(dc, bounds); }
  void OnControlFocus(bool gained) noexcept override;
  void OnControlClick() noexcept override { ActivateUi(); }

  ComPtr<IOleClientSite> m_clientSite;
  ComPtr<IOleInPlaceSite> m_activeSite;  // Set exactly while the control is active in place.
  bool m_uiActive = false;
  CControlWindow m_controlWindow{*this};
};

}  // namespace Platform
