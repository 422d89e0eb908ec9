#include "link/Wnd.h"

#include "platform/Result.h"

namespace OrvixLink {

DWORD ProcessOf(HWND window) noexcept {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  return process;
}

HWND CWnd::Create(const wchar_t* className, const wchar_t* title) noexcept {
  m_handle = CreateWindowExW(0, className, title, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                             CW_USEDEFAULT, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (m_handle) SetWindowLongPtrW(m_handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  return m_handle;
}

void CWnd::Destroy() noexcept {
  if (IsWindow()) {
    SetWindowLongPtrW(m_handle, GWLP_USERDATA, 0);
    DestroyWindow(m_handle);
  }
  m_handle = nullptr;
}

bool CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const noexcept {
  return m_handle && PostMessageW(m_handle, message, wParam, lParam);
}

LRESULT CWnd::StaticWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
  auto* object = reinterpret_cast<CWnd*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!object) return DefWindowProcW(window, message, wParam, lParam);
  LRESULT result = 0;
  const HRESULT thrown = Platform::Barrier([&] { result = object->WindowProc(window, message, wParam, lParam); });
  return FAILED(thrown) ? thrown : result;
}

LRESULT CWnd::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcW(window, message, wParam, lParam);
}

CWndClass::CWndClass(const wchar_t* name) noexcept {
  m_class.cbSize = sizeof(m_class);
  m_class.lpfnWndProc = CWnd::StaticWindowProc;
  m_class.hInstance = GetModuleHandleW(nullptr);
  m_class.hIcon = m_class.hIconSm = LoadIconW(nullptr, IDI_APPLICATION);
  m_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  m_class.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  m_class.lpszClassName = name;
}

bool CWndClass::IsRegistered() const noexcept {
  WNDCLASSEXW found = m_class;
  return GetClassInfoExW(m_class.hInstance, m_class.lpszClassName, &found);
}

bool CWndClass::Register() const noexcept { return IsRegistered() || RegisterClassExW(&m_class); }

bool CWndClass::Unregister() const noexcept { return UnregisterClassW(m_class.lpszClassName, m_class.hInstance); }

}  // namespace OrvixLink
