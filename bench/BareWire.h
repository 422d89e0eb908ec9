#pragma once

#include "platform/Win32.h"

#include <atomic>
#include <deque>
#include <string>
#include <thread>

#include "platform/Lock.h"

/// The least that any library must do to talk to the client: a line goes out from this thread, and what comes back is
/// received on a second thread, posted to this one and taken. Nothing is decoded or parsed.
class CBareWire {
 public:
  /// Attaches to the client that is running.
  CBareWire();
  ~CBareWire();

  void Send(const std::string& line) const;

  /// Waits for the next line.
  std::string Take();

  /// One look into the empty queue of this thread's window.
  void Peek() const;

 private:
  static LRESULT CALLBACK ReceiverProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;

  const UINT m_attachMessage = RegisterWindowMessageW(L"OrvixControlAPIAttach");
  HWND m_owner = nullptr;
  HWND m_receiver = nullptr;
  std::atomic<HWND> m_client = nullptr;
  Platform::CLock m_lock;
  std::deque<std::string> m_lines;
  std::thread m_thread;
};
