#pragma once

#include "platform/Win32.h"

namespace Platform {

/// The child window of a control that is active in place. It may also go with its parent, at any time.
class CControlWindow {
 public:
  /// What the window asks of its control.
  class Owner {
   public:
    virtual void OnControlPaint(HDC dc, const RECT& bounds) noexcept = 0;
    virtual void OnControlFocus(bool gained) noexcept = 0;
    virtual void OnControlClick() noexcept = 0;

   protected:
    ~Owner() = default;
  };

  explicit CControlWindow(Owner& owner) noexcept : m_owner(owner) {}
  CControlWindow(const CControlWindow&) = delete;
  CControlWindow& operator=(const CControlWindow&) = delete;
  ~CControlWindow() { Destroy(); }

  HRESULT Create(HWND parent, const RECT& position) noexcept;

  /// The owner hears nothing of it.
  void Destroy() noexcept;

  /// Both rectangles are in the parent's coordinates; without `clip` all of the window shows.
  void Place(const RECT& position, const RECT* clip) const noexcept;

  HWND Get() const noexcept { return m_window; }

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
  void Paint() const noexcept;

  Owner& m_owner;
  HWND m_window = nullptr;
};

}  // namespace Platform
