#pragma once

#include "platform/Win32.h"

#include <optional>
#include <string>

#include "platform/Handles.h"

namespace Platform {

/// A string value as the registry holds it, which need not be well formed.
struct RegistryString {
  DWORD type;
  std::wstring text;  // Up to the first NUL.
  bool terminated;    // It is whole characters, and the last is a NUL.
};

/// Owns an open registry key. Failures are the HRESULTs of the system's error codes.
class CRegistryKey {
 public:
  HRESULT Open(HKEY parent, const wchar_t* path, REGSAM access = KEY_READ) noexcept;

  /// Opens the key, making it first when it is missing: S_OK for a new key, S_FALSE for one that was there.
  HRESULT Create(HKEY parent, const wchar_t* path, REGSAM access = KEY_ALL_ACCESS) noexcept;

  HKEY Get() const noexcept { return m_key.get(); }

  /// Whether it is known to have neither subkeys nor values.
  bool IsEmpty() const noexcept;

  /// A REG_SZ or REG_EXPAND_SZ value of at most `capacity` characters, its NUL included.
  std::optional<RegistryString> ReadString(const wchar_t* name, size_t capacity) const;

  /// A REG_DWORD value of four bytes.
  std::optional<DWORD> ReadNumber(const wchar_t* name) const noexcept;

  HRESULT WriteString(const wchar_t* name, const std::wstring& text) const noexcept;
  HRESULT WriteNumber(const wchar_t* name, DWORD number) const noexcept;

 private:
  Unique<HKEY, RegCloseKey> m_key;
};

}  // namespace Platform
