#include "bench/BareWire.h"

#include <future>
#include <stdexcept>

namespace {

HWND MakeWindow() {
  return CreateWindowExW(0, L"Static", L"", WS_OVERLAPPED, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
}

}  // namespace

CBareWire::CBareWire() : m_owner(MakeWindow()) {
  SetWindowLongPtrW(m_owner, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(DefWindowProcW));
  std::promise<HWND> made;
  m_thread = std::thread([&] {
    HWND window = MakeWindow();
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ReceiverProc));
    made.set_value(window);
    for (MSG message; GetMessageW(&message, nullptr, 0, 0) > 0;) DispatchMessageW(&message);
  });
  m_receiver = made.get_future().get();

  DWORD_PTR ignored = 0;
  SendMessageTimeoutW(HWND_BROADCAST, RegisterWindowMessageW(L"OrvixControlAPIDiscover"),
                      reinterpret_cast<WPARAM>(m_receiver), 0, SMTO_ABORTIFHUNG, 5000, &ignored);
}

CBareWire::~CBareWire() {
  PostMessageW(m_receiver, WM_QUIT, 0, 0);
  m_thread.join();
  DestroyWindow(m_owner);
}

void CBareWire::Send(const std::string& line) const {
  COPYDATASTRUCT data{0, line.size() + 1, const_cast<char*>(line.c_str())};
  if (!SendMessageW(m_client, WM_COPYDATA, reinterpret_cast<WPARAM>(m_receiver), reinterpret_cast<LPARAM>(&data))) {
    throw std::runtime_error("the client did not take a line");
  }
}

std::string CBareWire::Take() {
  MSG message;
  GetMessageW(&message, m_owner, WM_USER, WM_USER);
  DispatchMessageW(&message);
  const std::lock_guard guard(m_lock);
  std::string line = std::move(m_lines.front());
  m_lines.pop_front();
  return line;
}

void CBareWire::Peek() const {
  MSG message;
  PeekMessageW(&message, m_owner, 0, 0, PM_REMOVE);
}

LRESULT CBareWire::ReceiverProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
  auto& wire = *reinterpret_cast<CBareWire*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (message == wire.m_attachMessage) {
    wire.m_client = reinterpret_cast<HWND>(wParam);
  } else if (message == WM_COPYDATA) {
    {
      const std::lock_guard guard(wire.m_lock);
      wire.m_lines.emplace_back(static_cast<const char*>(reinterpret_cast<COPYDATASTRUCT*>(lParam)->lpData));
    }
    PostMessageW(wire.m_owner, WM_USER, 0, 0);
  } else {
    return DefWindowProcW(window, message, wParam, lParam);
  }
  return TRUE;
}
