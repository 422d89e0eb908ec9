#include "platform/Dialog.h"

#include <windowsx.h>

#include <algorithm>
#include <utility>

#include "platform/Module.h"

namespace Platform {
namespace {

/// Where a stretch of `length` begins when it is centred on `from` to `to` and then pushed within `low` to `high`.
LONG Centered(LONG length, LONG from, LONG to, LONG low, LONG high) noexcept {
  return std::max(low, std::min((from + to - length) / 2, high - length));
}

}  // namespace

INT_PTR CDialog::DoModal(HWND parent) {
  const INT_PTR code = DialogBoxParamW(ModuleInstance(), MAKEINTRESOURCEW(m_resource), parent, DialogProc,
                                       reinterpret_cast<LPARAM>(this));
  m_window = nullptr;
  if (m_exception) std::rethrow_exception(std::exchange(m_exception, nullptr));
  return code;
}

void CDialog::CenterWindow() const noexcept {
  HWND owner = GetWindow(m_window, GW_OWNER);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  GetMonitorInfoW(MonitorFromWindow(owner ? owner : m_window, MONITOR_DEFAULTTONEAREST), &monitor);
  const RECT& screen = monitor.rcWork;

  RECT over = screen;
  if (IsWindowVisible(owner) && !IsIconic(owner)) GetWindowRect(owner, &over);
  RECT own{};
  GetWindowRect(m_window, &own);
  SetWindowPos(m_window, nullptr, Centered(own.right - own.left, over.left, over.right, screen.left, screen.right),
               Centered(own.bottom - own.top, over.top, over.bottom, screen.top, screen.bottom), 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

INT_PTR CDialog::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
  if (message == WM_INITDIALOG) SetWindowLongPtrW(window, DWLP_USER, lParam);
  auto* dialog = reinterpret_cast<CDialog*>(GetWindowLongPtrW(window, DWLP_USER));
  if (!dialog) return FALSE;
  dialog->m_window = window;
  try {
    const std::optional<LRESULT> result = dialog->ProcessWindowMessage(message, wParam, lParam);
    return result ? SetDlgMsgResult(window, message, *result) : FALSE;
  } catch (...) {
    dialog->m_exception = std::current_exception();
    dialog->End(-1);
    return FALSE;
  }
}

std::wstring WindowText(HWND window) {
  std::wstring text(GetWindowTextLengthW(window), L'\0');
  text.resize(GetWindowTextW(window, text.data(), static_cast<int>(text.size()) + 1));
  return text;
}

std::wstring SystemErrorText(HRESULT failure) {
  wchar_t text[512];
  const DWORD code = HRESULT_FACILITY(failure) == FACILITY_WIN32 ? HRESULT_CODE(failure) : failure;
  constexpr DWORD kFlags = FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_MAX_WIDTH_MASK;
  if (!FormatMessageW(kFlags, nullptr, code, 0, text, std::size(text), nullptr)) wsprintfW(text, L"0x%08lX", failure);
  return text;
}

}  // namespace Platform
