// Using an object by name, as a script does. Texts are UTF-8.
//
//   const LateBound orvix(CreateInstance(CLSID_Orvix));
//   EXPECT_EQ(orvix.Get("User", "bob").Get("FullName").text, "Bob Baker");
//   EXPECT_EQ(orvix.Call("Attach", 8, true).text, "0x80040204 Connection refused.");
#pragma once

#include "platform/Win32.h"

#include <concepts>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Variant.h"

namespace Testing {

/// What a script holds after a call: a value, an object, or the failure, which every further call then repeats.
struct LateBound {
  LateBound() = default;
  explicit LateBound(const VARIANT& value);
  explicit LateBound(IUnknown* unknown);
  template <class Interface>
  explicit LateBound(const ComPtr<Interface>& pointer) : LateBound(pointer.Get()) {}

  // An argument is a number, an enumerator, a bool, a narrow or wide text, an object, nullptr or a VARIANT.
  LateBound Get(std::string_view name, const auto&... arguments) const {
    return Invoke(name, DISPATCH_PROPERTYGET, Pack(arguments...));
  }
  LateBound Call(std::string_view name, const auto&... arguments) const {
    return Invoke(name, DISPATCH_METHOD, Pack(arguments...));
  }
  /// The value comes last, after any indexes.
  LateBound Put(std::string_view name, const auto&... arguments) const {
    return Invoke(name, DISPATCH_PROPERTYPUT, Pack(arguments...));
  }

  HRESULT result = S_OK;  // For an exception, the code inside it.
  VARTYPE type = VT_EMPTY;
  ComPtr<IDispatch> object;

  /// "" for no value, "True", "-1", "2001-09-09 01:46:40", "object", "Nothing" or the text itself.
  /// For a failure the code, as in "0x80070057", and then a blank and the description if there is one.
  std::string text;

 private:
  using Arguments = std::vector<Platform::CVariant>;

  static Arguments Pack(const auto&... arguments) {
    Arguments packed(sizeof...(arguments));
    [[maybe_unused]] auto next = packed.rbegin();
    (Store(arguments, *next++), ...);
    return packed;
  }

  template <class Value>
  static void Store(const Value& value, VARIANT& variant) {
    if constexpr (std::same_as<Value, bool>) {
      variant.vt = VT_BOOL;
      variant.boolVal = Platform::ToVariantBool(value);
    } else if constexpr (std::floating_point<Value>) {
      variant.vt = VT_R8;
      variant.dblVal = value;
    } else if constexpr (std::integral<Value> || std::is_enum_v<Value>) {
      variant.vt = VT_I4;
      variant.lVal = static_cast<LONG>(value);
    } else if constexpr (std::derived_from<Value, VARIANT>) {
      VariantCopy(&variant, const_cast<Value*>(&value));
    } else if constexpr (std::same_as<Value, LateBound>) {
      StoreObject(value.object.Get(), variant);
    } else if constexpr (requires { value.Get(); }) {
      Store(value.Get(), variant);
    } else if constexpr (std::convertible_to<Value, IDispatch*>) {
      StoreObject(value, variant);
    } else {
      StoreText(value, variant);
    }
  }

  static void StoreObject(IDispatch* value, VARIANT& variant);
  static void StoreText(Text value, VARIANT& variant);
  static void StoreText(std::string_view value, VARIANT& variant);
  static LateBound Failure(HRESULT code, Text description = {});

  LateBound Invoke(std::string_view name, WORD kind, Arguments arguments) const;
};

inline std::ostream& operator<<(std::ostream& stream, const LateBound& value) { return stream << value.text; }

}  // namespace Testing
