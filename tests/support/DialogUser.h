// The person in front of the modal dialogs that a call opens on this thread.
//
//   CDialogUser user;
//   user.Expect([](HWND dialog) { Press(dialog, IDOK); });
//   ... the call that shows the dialog ...
#pragma once

#include "platform/Win32.h"

#include <deque>
#include <functional>
#include <string>

#include "platform/Handles.h"

namespace Testing {

/// Fails the test for a dialog that it does not expect, and for one that never came. One at a time.
class CDialogUser {
 public:
  CDialogUser();
  CDialogUser(const CDialogUser&) = delete;
  CDialogUser& operator=(const CDialogUser&) = delete;
  ~CDialogUser();

  /// Runs `action` when the next dialog or message box has appeared, and cancels that if it is still open afterwards.
  void Expect(std::function<void(HWND dialog)> action = [](HWND) {}) { m_actions.push_back(std::move(action)); }

 private:
  static LRESULT CALLBACK OnMessageSent(int code, WPARAM wParam, LPARAM lParam);
  static void CALLBACK OnAppeared(HWND dialog, UINT, UINT_PTR timer, DWORD);

  std::deque<std::function<void(HWND)>> m_actions;
  Platform::Unique<HHOOK, UnhookWindowsHookEx> m_hook;
};

/// Clicks a button, which must be visible and enabled.
void Press(HWND dialog, int id);

/// The text of a control, in UTF-8.
std::string ItemText(HWND dialog, int id);

}  // namespace Testing
