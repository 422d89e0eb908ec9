#pragma once

#include "platform/Win32.h"

#include <optional>
#include <string>

#include "platform/RegistryKey.h"

namespace Testing {

/// Changes a registry value. At the end of the scope it puts the old one back and deletes the keys that it made.
class [[nodiscard]] CScopedRegistryValue {
 public:
  CScopedRegistryValue(HKEY root, Text path, Text name, Text text, DWORD type = REG_SZ);
  CScopedRegistryValue(HKEY root, Text path, Text name, DWORD number);

  /// The key exists, and the value does not.
  CScopedRegistryValue(HKEY root, Text path, Text name, std::nullopt_t);

  CScopedRegistryValue(const CScopedRegistryValue&) = delete;
  CScopedRegistryValue& operator=(const CScopedRegistryValue&) = delete;
  ~CScopedRegistryValue();

 private:
  void Write(DWORD type, const void* data, size_t size) const;

  HKEY m_root;
  std::wstring m_name;
  std::wstring m_firstNewKey;  // Empty when the whole path was there.
  Platform::CRegistryKey m_key;
  DWORD m_oldType = REG_NONE;
  std::optional<std::string> m_oldBytes;
};

}  // namespace Testing
