#include "tests/client/Heap.h"

#include "platform/Win32.h"

#include <algorithm>
#include <span>

namespace Testing {

size_t HeapInUse() {
  HANDLE heaps[64];
  const size_t count = std::min<size_t>(GetProcessHeaps(std::size(heaps), heaps), std::size(heaps));
  size_t bytes = 0;
  for (HANDLE heap : std::span(heaps, count)) {
    HeapLock(heap);
    for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);) {
      if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) bytes += entry.cbData + entry.cbOverhead;
    }
    HeapUnlock(heap);
  }
  return bytes;
}

}  // namespace Testing
