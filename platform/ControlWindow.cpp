#include "platform/ControlWindow.h"

#include <utility>

#include "platform/Handles.h"
#include "platform/Module.h"
#include "platform/Scope.h"

namespace Platform {
namespace {

constexpr wchar_t kClassName[] = L"CControlWindow";
constexpr DWORD kStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;

// Windows keeps a DLL's classes after the DLL has gone, with window procedures that point nowhere.
const CScopeExit g_unregisterClass([] { UnregisterClassW(kClassName, ModuleInstance()); });

}  // namespace

HRESULT CControlWindow::Create(HWND parent, const RECT& position) noexcept {
  WNDCLASSW windowClass{};
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = ModuleInstance();
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  windowClass.lpszClassName = kClassName;
  RegisterClassW(&windowClass);  // Fails harmlessly for every window but the first.

  m_window =
      CreateWindowExW(0, kClassName, nullptr, kStyle, position.left, position.top, position.right - position.left,
                      position.bottom - position.top, parent, nullptr, ModuleInstance(), nullptr);
  if (!m_window) return E_FAIL;
  SetWindowLongPtrW(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  return S_OK;
}

void CControlWindow::Destroy() noexcept {
  if (HWND window = std::exchange(m_window, nullptr)) {
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    DestroyWindow(window);
  }
}

void CControlWindow::Place(const RECT& position, const RECT* clip) const noexcept {
  if (!m_window) return;
  RECT visible = position;
  if (clip) IntersectRect(&visible, &position, clip);
  UniqueGdiObject<HRGN> region;
  if (!EqualRect(&visible, &position)) {
    OffsetRect(&visible, -position.left, -position.top);
    region.reset(CreateRectRgnIndirect(&visible));
  }
  if (SetWindowRgn(m_window, region.get(), TRUE)) static_cast<void>(region.release());  // The window owns it now.
  SetWindowPos(m_window, nullptr, position.left, position.top, position.right - position.left,
               position.bottom - position.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void CControlWindow::Paint() const noexcept {
  HWND window = m_window;
  PAINTSTRUCT paint;
  RECT bounds;
  GetClientRect(window, &bounds);
  if (HDC dc = BeginPaint(window, &paint)) m_owner.OnControlPaint(dc, bounds);
  EndPaint(window, &paint);
}

LRESULT CControlWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
  // The owner may be gone once it has been told something.
  if (auto* self = reinterpret_cast<CControlWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA))) {
    switch (message) {
      case WM_PAINT: self->Paint(); return 0;
      case WM_SETFOCUS: self->m_owner.OnControlFocus(true); return 0;
      case WM_KILLFOCUS: self->m_owner.OnControlFocus(false); return 0;
      case WM_MOUSEACTIVATE: self->m_owner.OnControlClick(); break;
      case WM_NCDESTROY: self->m_window = nullptr; break;
    }
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace Platform
