/*
 * Reads and writes registry values through one owned key handle. Open or Create has to succeed
 * first; either one replaces the handle held, and the other methods work on whatever Get() then
 * returns. Opening, creating and writing hand on the system's error as an HRESULT, while the two
 * reads fold failure, a wrong type and a wrong size into an empty result.
 */
#include "platform/RegistryKey.h"

#include "platform/Result.h"

namespace Platform {

HRESULT CRegistryKey::Open(HKEY parent, const wchar_t* path, REGSAM access) noexcept {
  HKEY key = nullptr;
  const LSTATUS status = RegOpenKeyExW(parent, path, 0, access, &key);
  // The old key is closed only after the call, so the parent may be this object's own key.
  m_key.reset(key);
  return HRESULT_FROM_WIN32(status);
}

HRESULT CRegistryKey::Create(HKEY parent, const wchar_t* path, REGSAM access) noexcept {
  HKEY key = nullptr;
  DWORD disposition = 0;
  const LSTATUS status = RegCreateKeyExW(parent, path, 0, nullptr, 0, access, nullptr, &key, &disposition);
  m_key.reset(key);
  RETURN_IF_FAILED(HRESULT_FROM_WIN32(status));
  return disposition == REG_CREATED_NEW_KEY ? S_OK : S_FALSE;
}

bool CRegistryKey::IsEmpty() const noexcept {
  DWORD subkeys = 0;
  DWORD values = 0;
  const LSTATUS status = RegQueryInfoKeyW(Get(), nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, &values,
                                          nullptr, nullptr, nullptr, nullptr);
  return status == ERROR_SUCCESS && subkeys == 0 && values == 0;
}

std::optional<RegistryString> CRegistryKey::ReadString(const wchar_t* name, size_t capacity) const {
  std::wstring buffer(capacity, L'\0');
  DWORD type = 0;
  DWORD size = capacity * sizeof(wchar_t);
  if (RegQueryValueExW(Get(), name, nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()), &size) != ERROR_SUCCESS ||
      (type != REG_SZ && type != REG_EXPAND_SZ)) {
    return std::nullopt;
  }
  // A value over the capacity has already failed with ERROR_MORE_DATA. "ab" and its NUL are 6
  // bytes, so 3 characters and terminated; 5 bytes give 2 characters and unterminated; no bytes at
  // all count as terminated.
  buffer.resize(size / sizeof(wchar_t));
  const bool terminated = size % sizeof(wchar_t) == 0 && (buffer.empty() || buffer.back() == L'\0');
  return RegistryString{type, buffer.substr(0, buffer.find(L'\0')), terminated};
}

std::optional<DWORD> CRegistryKey::ReadNumber(const wchar_t* name) const noexcept {
  DWORD number = 0;
  DWORD type = 0;
  DWORD size = sizeof(number);
  const LSTATUS status = RegQueryValueExW(Get(), name, nullptr, &type, reinterpret_cast<BYTE*>(&number), &size);
  // A longer value fails with ERROR_MORE_DATA, but a shorter one succeeds and only its size gives
  // it away.
  if (status != ERROR_SUCCESS || type != REG_DWORD || size != sizeof(number)) return std::nullopt;
  return number;
}

HRESULT CRegistryKey::WriteString(const wchar_t* name, const std::wstring& text) const noexcept {
  const auto* bytes = reinterpret_cast<const BYTE*>(text.c_str());
  // The size is in bytes and includes the NUL, so "ab" is written as 6.
  const LSTATUS status = RegSetValueExW(Get(), name, 0, REG_SZ, bytes, (text.size() + 1) * sizeof(wchar_t));
  return HRESULT_FROM_WIN32(status);
}

HRESULT CRegistryKey::WriteNumber(const wchar_t* name, DWORD number) const noexcept {
  const LSTATUS status = RegSetValueExW(Get(), name, 0, REG_DWORD, reinterpret_cast<BYTE*>(&number), sizeof(number));
  return HRESULT_FROM_WIN32(status);
}

}  // namespace Platform
