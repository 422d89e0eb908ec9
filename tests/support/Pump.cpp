#include "tests/support/Pump.h"

#include "platform/Win32.h"

namespace Testing {

void PumpMessages() {
  for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE); DispatchMessageW(&message)) {
    if (message.message == WM_QUIT) return PostQuitMessage(message.wParam);
  }
}

bool PumpUntil(const std::function<bool()>& condition) {
  const ULONGLONG deadline = GetTickCount64() + 60'000;
  for (PumpMessages(); !condition(); PumpMessages()) {
    if (GetTickCount64() > deadline) return false;
    // Another thread or process may make the condition true without a message.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
  return true;
}

}  // namespace Testing
