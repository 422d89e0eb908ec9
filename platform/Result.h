// Early return on failure, and the barrier that keeps exceptions inside the library.
#pragma once

#include "platform/Win32.h"

#include <new>
#include <type_traits>

#define RETURN_IF_FAILED(...)                                                      \
  do {                                                                             \
    if (const HRESULT failure_ = (__VA_ARGS__); FAILED(failure_)) return failure_; \
  } while (false)

namespace Platform {

/// Runs `body`, which returns an HRESULT or nothing, and turns what it throws into an HRESULT.
template <class Body>
HRESULT Barrier(Body&& body) noexcept {
  try {
    if constexpr (std::is_void_v<decltype(body())>) {
      body();
      return S_OK;
    } else {
      return body();
    }
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  } catch (...) {
    return E_UNEXPECTED;
  }
}

/// For steps that all run whatever fails: `first` begins as S_OK and ends as the first failure.
inline void KeepFirstFailure(HRESULT& first, HRESULT result) noexcept {
  if (SUCCEEDED(first) && FAILED(result)) first = result;
}

/// Stores `value` in a caller's output, which may be missing.
template <class Value>
HRESULT Output(std::type_identity_t<Value> value, Value* out) noexcept {
  if (!out) return E_POINTER;
  *out = value;
  return S_OK;
}

}  // namespace Platform
