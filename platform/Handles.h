// Owners of what Windows hands out.
#pragma once

#include "platform/Win32.h"

#include <memory>
#include <type_traits>

namespace Platform {

template <auto Close>
struct Closer {
  template <class Handle>
  void operator()(Handle handle) const noexcept {
    Close(handle);
  }
};

/// Owns a `Handle` that is null when there is none, and ends it with `Close`.
template <class Handle, auto Close>
using Unique = std::unique_ptr<std::remove_pointer_t<Handle>, Closer<Close>>;

using UniqueHandle = Unique<HANDLE, CloseHandle>;
using UniqueLibrary = Unique<HMODULE, FreeLibrary>;

template <class Value>
using UniqueTaskMemory = Unique<Value*, CoTaskMemFree>;

template <class Handle>
using UniqueGdiObject = Unique<Handle, DeleteObject>;

/// The export `name` of a library as a pointer to `Function`; null when there is none.
template <class Function>
Function* FindExport(HMODULE library, const char* name) noexcept {
  return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

}  // namespace Platform
