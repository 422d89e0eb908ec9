#include "tests/support/DialogUser.h"

#include <gmock/gmock.h>

#include "platform/Dialog.h"
#include "platform/Utf8.h"

namespace Testing {
namespace {

constexpr UINT_PTR kTimer = 1;

CDialogUser* g_user = nullptr;

}  // namespace

CDialogUser::CDialogUser() : m_hook(SetWindowsHookExW(WH_CALLWNDPROC, OnMessageSent, nullptr, GetCurrentThreadId())) {
  g_user = this;
}

CDialogUser::~CDialogUser() {
  g_user = nullptr;
  EXPECT_EQ(m_actions.size(), 0u) << "So many dialogs did not appear";
}

LRESULT CDialogUser::OnMessageSent(int code, WPARAM wParam, LPARAM lParam) {
  const auto& sent = *reinterpret_cast<const CWPSTRUCT*>(lParam);
  // A timer's turn comes when the dialog's own message loop has nothing else to do, not even painting.
  if (code == HC_ACTION && sent.message == WM_INITDIALOG) SetTimer(sent.hwnd, kTimer, 0, OnAppeared);
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

void CDialogUser::OnAppeared(HWND dialog, UINT, UINT_PTR timer, DWORD) {
  if (!IsWindowVisible(dialog)) return;
  KillTimer(dialog, timer);
  if (g_user->m_actions.empty()) {
    ADD_FAILURE() << "An unexpected dialog: " << Platform::ToUtf8(Platform::WindowText(dialog));
  } else {
    const auto action = std::move(g_user->m_actions.front());
    g_user->m_actions.pop_front();
    action(dialog);
  }
  if (IsWindowVisible(dialog)) SendMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
}

void Press(HWND dialog, int id) {
  HWND button = GetDlgItem(dialog, id);
  ASSERT_TRUE(IsWindowVisible(button) && IsWindowEnabled(button)) << "The button " << id << " cannot be pressed";
  SendMessageW(button, BM_CLICK, 0, 0);
}

std::string ItemText(HWND dialog, int id) { return Platform::ToUtf8(Platform::WindowText(GetDlgItem(dialog, id))); }

}  // namespace Testing
