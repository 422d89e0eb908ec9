#include "tests/support/RegistrySandbox.h"

#include <stdexcept>

namespace Testing {
namespace {

using Platform::CRegistryKey;

constexpr wchar_t kRoot[] = L"Software\\OrvixAutoSandbox";

const struct {
  HKEY key;
  const wchar_t* name;
} kHives[] = {{HKEY_CLASSES_ROOT, L"HKCR"}, {HKEY_CURRENT_USER, L"HKCU"}, {HKEY_LOCAL_MACHINE, L"HKLM"}};

std::wstring ValueText(const CRegistryKey& key, const wchar_t* name) {
  if (const auto number = key.ReadNumber(name)) return L"#" + std::to_wstring(*number);
  const auto text = key.ReadString(name, 1024);
  return text && text->type == REG_SZ && text->terminated ? text->text : L"(malformed)";
}

void List(HKEY root, const std::wstring& path, CRegistrySandbox::Lines& lines) {
  CRegistryKey key;
  key.Open(root, path.c_str());
  if (key.IsEmpty() && path.find(L'\\') != Text::npos) lines.insert(path);
  wchar_t name[MAX_PATH];
  for (DWORD i = 0, size = MAX_PATH;
       RegEnumValueW(key.Get(), i, name, &size, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
       ++i, size = MAX_PATH) {
    lines.insert(path + L':' + name + L'=' + ValueText(key, name));
  }
  for (DWORD i = 0; RegEnumKeyW(key.Get(), i, name, MAX_PATH) == ERROR_SUCCESS; ++i) {
    List(root, path + L'\\' + name, lines);
  }
}

}  // namespace

CRegistrySandbox::CRegistrySandbox() {
  RegDeleteTreeW(HKEY_CURRENT_USER, kRoot);  // A program that crashed leaves it behind.
  m_root.Create(HKEY_CURRENT_USER, kRoot);
  for (const auto& hive : kHives) {
    CRegistryKey substitute;
    if (FAILED(substitute.Create(m_root.Get(), hive.name)) ||
        RegOverridePredefKey(hive.key, substitute.Get()) != ERROR_SUCCESS) {
      throw std::runtime_error("The registry cannot be redirected");
    }
  }
}

CRegistrySandbox::~CRegistrySandbox() {
  for (const auto& hive : kHives) RegOverridePredefKey(hive.key, nullptr);
  RegDeleteTreeW(HKEY_CURRENT_USER, kRoot);
}

CRegistrySandbox::Lines CRegistrySandbox::Contents() const {
  Lines lines;
  for (const auto& hive : kHives) List(m_root.Get(), hive.name, lines);
  return lines;
}

}  // namespace Testing
