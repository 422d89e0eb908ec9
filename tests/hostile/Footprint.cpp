#include "tests/hostile/Footprint.h"

#include <tlhelp32.h>

#include <span>
#include <vector>

#include "platform/Handles.h"

namespace Testing {
namespace {

int CountThreads() {
  const Platform::UniqueHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
  THREADENTRY32 thread{};
  thread.dwSize = sizeof(thread);
  int count = 0;
  for (BOOL more = Thread32First(snapshot.get(), &thread); more; more = Thread32Next(snapshot.get(), &thread)) {
    count += thread.th32OwnerProcessID == GetCurrentProcessId();
  }
  return count;
}

BOOL CALLBACK CountIfOurs(HWND window, LPARAM count) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  *reinterpret_cast<int*>(count) += process == GetCurrentProcessId();
  return TRUE;
}

int CountWindows() {
  int count = 0;
  EnumWindows(CountIfOurs, reinterpret_cast<LPARAM>(&count));
  return count;
}

// Wine's GetProcessHandleCount gives 0. Handles are multiples of four, and the lowest free one is used first.
int CountHandles() {
  int count = 0;
  for (ULONG_PTR value = 4; value < 4096; value += 4) {
    DWORD flags = 0;
    count += GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags) != FALSE;
  }
  return count;
}

int CountTlsSlots() {
  constexpr int kAll = TLS_MINIMUM_AVAILABLE + 1024;
  std::vector<DWORD> free;
  for (DWORD slot; (slot = TlsAlloc()) != TLS_OUT_OF_INDEXES;) free.push_back(slot);
  for (const DWORD slot : free) TlsFree(slot);
  return kAll - free.size();
}

LONG CountHeapBytes() {
  HANDLE heaps[64];
  LONG bytes = 0;
  for (HANDLE heap : std::span(heaps, GetProcessHeaps(std::size(heaps), heaps))) {
    HeapLock(heap);
    for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);) {
      if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) bytes += entry.cbData;
    }
    HeapUnlock(heap);
  }
  return bytes;
}

}  // namespace

Footprint Footprint::Measure() {
  return {CountThreads(), CountWindows(), CountHandles(), CountTlsSlots(), CountHeapBytes()};
}

}  // namespace Testing
