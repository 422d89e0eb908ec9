#pragma once

#include "platform/Win32.h"

namespace OrvixLink {

inline constexpr const wchar_t* kWindowClassName = L"COrvixLinkClass";
inline constexpr const wchar_t* kWindowTitle = L"COrvixLinkWindow";

/// The id of the process that a window belongs to; 0 when there is no such window.
DWORD ProcessOf(HWND window) noexcept;

/// One hidden window whose messages go to a virtual window procedure.
class CWnd {
 public:
  CWnd() = default;
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;
  virtual ~CWnd() { Destroy(); }

  HWND Create(const wchar_t* className, const wchar_t* title) noexcept;
  void Destroy() noexcept;

  HWND Handle() const noexcept { return m_handle; }
  bool IsWindow() const noexcept { return m_handle && ::IsWindow(m_handle); }
  bool PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const noexcept;

  static LRESULT CALLBACK StaticWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;

 protected:
  virtual LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

 private:
  HWND m_handle = nullptr;
};

/// The description of a window class for `CWnd`. Its destruction does not unregister the class.
class CWndClass {
 public:
  /// The name must outlive the object.
  explicit CWndClass(const wchar_t* name) noexcept;
  virtual ~CWndClass() = default;

  bool IsRegistered() const noexcept;
  bool Register() const noexcept;
  bool Unregister() const noexcept;

 private:
  WNDCLASSEXW m_class{};
};

}  // namespace OrvixLink
