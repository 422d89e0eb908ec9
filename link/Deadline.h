#pragma once

#include "platform/Win32.h"

#include <algorithm>

namespace OrvixLink {

/// The end of a wait that begins now. A time-out is given in milliseconds, but read as unsigned and counted in whole
/// seconds, rounded down.
class CDeadline {
 public:
  explicit CDeadline(LONG timeout) noexcept : m_end(GetTickCount64() + static_cast<DWORD>(timeout) / 1000 * 1000ULL) {}

  /// In milliseconds; 0 once the time is up.
  DWORD Remaining() const noexcept { return static_cast<DWORD>(m_end - std::min(m_end, GetTickCount64())); }

 private:
  ULONGLONG m_end;
};

}  // namespace OrvixLink
