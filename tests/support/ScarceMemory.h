#pragma once

#include "platform/Win32.h"

#include <vector>

#include "platform/Handles.h"

namespace Testing {

inline constexpr size_t kHugeLength = 2 << 20;
inline constexpr size_t kHugeBytes = kHugeLength * sizeof(wchar_t);

/// Uses up the address space. While it lives, there is room for so many huge texts, and beyond them for small things
/// only.
class CScarceMemory {
 public:
  explicit CScarceMemory(size_t copies = 0) {
    const Region spared = Reserve(copies * kHugeBytes + kHugeBytes / 2);
    m_regions.reserve(1024);
    for (size_t size = 1 << 30; size >= kHugeBytes / 2; size /= 2) {
      while (Region region = Reserve(size)) m_regions.push_back(std::move(region));
    }
  }

 private:
  static void Free(void* region) { VirtualFree(region, 0, MEM_RELEASE); }
  using Region = Platform::Unique<void*, Free>;
  static Region Reserve(size_t size) { return Region(VirtualAlloc(nullptr, size, MEM_RESERVE, PAGE_NOACCESS)); }

  std::vector<Region> m_regions;
};

}  // namespace Testing
