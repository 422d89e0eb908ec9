#pragma once

#include "platform/Win32.h"

#include <exception>
#include <optional>
#include <string>

namespace Platform {

/// A modal dialog from a resource of this module.
class CDialog {
 public:
  CDialog(const CDialog&) = delete;
  CDialog& operator=(const CDialog&) = delete;

  /// Shows the dialog over `parent`, which may be null, and gives the code it ended with: -1 when it cannot be shown.
  /// An exception of the message handler ends the dialog and is thrown again from here.
  INT_PTR DoModal(HWND parent);

 protected:
  explicit CDialog(UINT resource) noexcept : m_resource(resource) {}
  virtual ~CDialog() = default;

  /// The result of a message, or nothing to leave it to the default handling.
  virtual std::optional<LRESULT> ProcessWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;

  HWND Window() const noexcept { return m_window; }
  HWND Item(int id) const noexcept { return GetDlgItem(m_window, id); }
  void End(INT_PTR code) const noexcept { EndDialog(m_window, code); }

  /// Moves the dialog to the middle of its owner, or of the screen without one, and keeps it on the screen.
  void CenterWindow() const noexcept;

 private:
  static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;

  UINT m_resource;
  HWND m_window = nullptr;
  std::exception_ptr m_exception;
};

std::wstring WindowText(HWND window);

/// The system's description of a failure, or the code in hexadecimal when it has none.
std::wstring SystemErrorText(HRESULT failure);

}  // namespace Platform
