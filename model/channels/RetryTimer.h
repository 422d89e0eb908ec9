#pragma once

#include "platform/Win32.h"

#include <functional>
#include <utility>

#include "link/Wnd.h"

/// A timer on a hidden window of its own. It ticks only while the thread dispatches all its messages, and so never
/// inside a wait of the link.
class CRetryTimer final : private OrvixLink::CWnd {
 public:
  /// A tick may stop or destroy the timer.
  explicit CRetryTimer(std::function<void()> tick) noexcept : m_tick(std::move(tick)) {}

  bool Start(UINT period) noexcept {
    return Create(OrvixLink::kWindowClassName, L"") && SetTimer(Handle(), kTimerId, period, nullptr);
  }

  /// The timer ends with its window.
  void Stop() noexcept { Destroy(); }

 private:
  static constexpr UINT_PTR kTimerId = 1;

  LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message != WM_TIMER) return CWnd::WindowProc(window, message, wParam, lParam);
    const std::function<void()> tick = m_tick;
    tick();
    return 0;
  }

  std::function<void()> m_tick;
};
