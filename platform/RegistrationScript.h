// Scripts that describe registry keys, to be written or removed. Words are separated by white space:
//
//   HKCR {                                       the hive: HKCR, HKCU or HKLM
//     NoRemove CLSID {                           a key shared with others, which removal leaves
//       ForceRemove Thing = s 'A thing' {        a key of our own, emptied before it is written and removed whole
//         Server = s '%MODULE%'                  any other key is removed unless something foreign is left in it
//         val 'Some Flags' = d '400'             a named value; s is a text, d a decimal DWORD
//       }
//     }
//   }
//
// Between quotes, '' is a quote. In a text value, %MODULE% is the module's path and %% a percent sign.
#pragma once

#include "platform/Win32.h"

#include <string>
#include <variant>
#include <vector>

namespace Platform {

/// A script that has been read to its end, so that a faulty one changes nothing.
class CRegistrationScript {
 public:
  /// E_INVALIDARG for a faulty script. The path only ever becomes part of a value, whatever it holds.
  HRESULT Parse(Text script, Text modulePath);

  /// Stops at the first failure.
  HRESULT Register() const noexcept;

  /// Removes all that it can and gives the first failure. What is already gone is no failure.
  HRESULT Unregister() const noexcept;

 private:
  class CParser;

  enum class Removal { kWhenEmpty, kNever, kWhole };

  struct Value {
    std::wstring name;
    std::variant<std::wstring, DWORD> data;
  };

  struct Key {
    HRESULT Write() const noexcept;
    HRESULT Remove() const noexcept;

    HKEY hive;
    std::wstring path;
    Removal removal;
    std::vector<Value> values;
  };

  std::vector<Key> m_keys;  // Every key comes before its subkeys.
};

}  // namespace Platform
