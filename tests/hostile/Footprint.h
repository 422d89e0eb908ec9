#pragma once

#include "platform/Win32.h"

namespace Testing {

/// What this process holds of the things that a library can leave behind.
struct Footprint {
  static Footprint Measure();

  int threads;
  int windows;
  int handles;
  int tlsSlots;  // A process has about a thousand.
  LONG heapBytes;
};

}  // namespace Testing
