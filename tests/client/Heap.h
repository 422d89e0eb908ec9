#pragma once

#include <cstddef>

namespace Testing {

/// The bytes of the blocks in use on all heaps of this process, with what the heaps need to keep them.
size_t HeapInUse();

}  // namespace Testing
