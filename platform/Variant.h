#pragma once

#include "platform/Win32.h"

#include "platform/Result.h"

namespace Platform {

constexpr VARIANT_BOOL ToVariantBool(bool value) noexcept { return value ? VARIANT_TRUE : VARIANT_FALSE; }

/// Only VARIANT_TRUE is true; 1 is not.
constexpr bool IsTrue(VARIANT_BOOL value) noexcept { return value == VARIANT_TRUE; }

inline HRESULT OutputFlag(bool value, VARIANT_BOOL* out) noexcept { return Output(ToVariantBool(value), out); }

/// Owns a VARIANT. It adds no field, so an array of them is an array of VARIANTs.
class CVariant : public VARIANT {
 public:
  CVariant() noexcept : VARIANT{} {}
  CVariant(CVariant&& other) noexcept : VARIANT(other) { other.vt = VT_EMPTY; }
  CVariant& operator=(CVariant&&) = delete;
  ~CVariant() { VariantClear(this); }

  /// The object held, lent; null when this is no object.
  IUnknown* Object() const noexcept { return vt == VT_DISPATCH || vt == VT_UNKNOWN ? punkVal : nullptr; }
};

static_assert(sizeof(CVariant) == sizeof(VARIANT));

}  // namespace Platform
