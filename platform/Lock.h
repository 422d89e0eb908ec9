#pragma once

#include "platform/Win32.h"

#include <mutex>

namespace Platform {

/// A critical section for `std::lock_guard`. Unlike `std::mutex` here, it leaves nothing behind when the DLL unloads.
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
