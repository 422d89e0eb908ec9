#include "tests/hostile/Footprint.h"

#include <tlhelp32.h>

#include <vector>

#include "platform/Handles.h"
#include "tests/client/Heap.h"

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

}  // namespace

Footprint Footprint::Measure() {
  return {CountThreads(), CountWindows(), CountHandles(), CountTlsSlots(), static_cast<LONG>(HeapInUse())};
}

}  // namespace Testing
