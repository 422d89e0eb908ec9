#pragma once

#include "platform/Win32.h"

#include <mutex>

namespace Platform {

/// A critical section for `std::lock_guard`. In the DLL, a `std::mutex` would be the one lock of Runtime.cpp.
class CLock {
 public:
  CLock() noexcept { InitializeCriticalSection(&m_section); }
  CLock(const CLock&) = delete;
  CLock& operator=(const CLock&) = delete;
  ~CLock() { DeleteCriticalSection(&m_section); }

  void lock() noexcept { EnterCriticalSection(&m_section); }
  void unlock() noexcept { LeaveCriticalSection(&m_section); }

 private:
  CRITICAL_SECTION m_section;
};

}  // namespace Platform
