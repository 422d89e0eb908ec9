#include "tests/support/ScopedRegistryValue.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Testing {

CScopedRegistryValue::CScopedRegistryValue(HKEY root, Text path, Text name, Text text, DWORD type)
    : CScopedRegistryValue(root, path, name, std::nullopt) {
  Write(type, std::wstring(text).c_str(), (text.size() + 1) * sizeof(wchar_t));
}

CScopedRegistryValue::CScopedRegistryValue(HKEY root, Text path, Text name, DWORD number)
    : CScopedRegistryValue(root, path, name, std::nullopt) {
  Write(REG_DWORD, &number, sizeof number);
}

CScopedRegistryValue::CScopedRegistryValue(HKEY root, Text path, Text name, std::nullopt_t)
    : m_root(root), m_name(name) {
  for (size_t end = 0; end < path.size() && m_firstNewKey.empty();) {
    end = std::min(path.find(L'\\', end + 1), path.size());
    const std::wstring parent(path.substr(0, end));
    if (FAILED(Platform::CRegistryKey().Open(root, parent.c_str()))) m_firstNewKey = parent;
  }
  EXPECT_HRESULT_SUCCEEDED(m_key.Create(root, std::wstring(path).c_str()));

  DWORD size = 0;
  if (RegQueryValueExW(m_key.Get(), m_name.c_str(), nullptr, &m_oldType, nullptr, &size) != ERROR_SUCCESS) return;
  auto* bytes = reinterpret_cast<BYTE*>(m_oldBytes.emplace(size, '\0').data());
  RegQueryValueExW(m_key.Get(), m_name.c_str(), nullptr, nullptr, bytes, &size);
  RegDeleteValueW(m_key.Get(), m_name.c_str());
}

CScopedRegistryValue::~CScopedRegistryValue() {
  RegDeleteValueW(m_key.Get(), m_name.c_str());
  if (m_oldBytes) Write(m_oldType, m_oldBytes->data(), m_oldBytes->size());
  if (!m_firstNewKey.empty()) RegDeleteTreeW(m_root, m_firstNewKey.c_str());
}

void CScopedRegistryValue::Write(DWORD type, const void* data, size_t size) const {
  EXPECT_EQ(RegSetValueExW(m_key.Get(), m_name.c_str(), 0, type, static_cast<const BYTE*>(data), size), ERROR_SUCCESS);
}

}  // namespace Testing
