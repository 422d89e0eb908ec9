#include "conversion/Localization.h"

#include <algorithm>

#include "platform/Bstr.h"
#include "platform/Module.h"
#include "platform/RegistryKey.h"
#include "platform/Result.h"
#include "resources/languages/Languages.h"

namespace {

constexpr size_t kTextCapacity = 1024;  // Of a stored language code and of a window text, with the NUL.
constexpr wchar_t kByteOrderMark = 0xFEFF;
constexpr Text kLineEnd = L"\r\n";
constexpr Text kKeyOpening = L"[[";
constexpr Text kKeyClosing = L"]]";

/// The value on the line of `key`; empty when there is no such line.
Text ValueOf(Text key, Text table) noexcept {
  for (size_t end; (end = table.find(kLineEnd)) != Text::npos; table.remove_prefix(end + kLineEnd.size())) {
    const Text line = table.substr(0, end);
    if (line.starts_with(key) && line.substr(key.size()).starts_with(L'=')) return line.substr(key.size() + 1);
  }
  return {};
}

/// The search goes on after each inserted value, so a value may contain its own placeholder.
void ReplaceAll(std::wstring& text, Text placeholder, Text value) {
  for (size_t at = 0; (at = text.find(placeholder, at)) != Text::npos; at += value.size()) {
    text.replace(at, placeholder.size(), value);
  }
}

}  // namespace

HRESULT GetClientUiLanguage(BSTR* code) noexcept {
  if (!code) return E_POINTER;
  return Platform::Barrier([&] {
    Platform::CRegistryKey key;
    if (FAILED(key.Open(HKEY_CURRENT_USER, LR"(Software\Orvix\Phone\UI\General)"))) return E_FAIL;
    const auto value = key.ReadString(L"LastLanguage", kTextCapacity);
    return value && value->terminated ? Platform::OutputText(value->text, code) : E_FAIL;
  });
}

std::wstring ClientUiLanguageOrEnglish() {
  Platform::CBstr code;
  return std::wstring(SUCCEEDED(GetClientUiLanguage(code.Put())) ? code.View() : L"en");
}

void CLocalization::SetLanguage(Text code) noexcept {
  m_table = LoadLanguage(code);
  m_replacements.clear();
}

std::wstring CLocalization::Translate(Text key) const {
  std::wstring text(ValueOf(key, m_table));
  for (const auto& [placeholder, value] : m_replacements) ReplaceAll(text, placeholder, value);
  return text;
}

void CLocalization::ReplacePlaceholder(Text placeholder, Text value) {
  if (!placeholder.empty()) m_replacements.push_back({std::wstring(placeholder), std::wstring(value)});
}

void CLocalization::LocalizeWindow(HWND window) const {
  EnumChildWindows(window, LocalizeChildProc, reinterpret_cast<LPARAM>(this));
  LocalizeWindowText(window);
}

void CLocalization::LocalizeWindowText(HWND window) const {
  wchar_t buffer[kTextCapacity];
  Text key(buffer, GetWindowTextW(window, buffer, kTextCapacity));
  if (!key.starts_with(kKeyOpening) || !key.ends_with(kKeyClosing)) return;
  key.remove_prefix(kKeyOpening.size());
  key.remove_suffix(kKeyClosing.size());
  const std::wstring translation = Translate(key);
  if (!translation.empty()) SetWindowTextW(window, translation.c_str());
}

UINT CLocalization::GetLanguageResourceId(Text code) noexcept {
  const auto* row = std::ranges::find(kLanguages, code, &LanguageResourceEntry::code);
  return row != std::end(kLanguages) ? row->id : kLanguages[0].id;
}

Text CLocalization::LoadLanguageResource(UINT id) noexcept {
  const auto bytes = Platform::ModuleResource(L"Lang", id);
  const Text table(reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / sizeof(wchar_t));
  return table.starts_with(kByteOrderMark) ? table.substr(1) : table;
}

BOOL CLocalization::LocalizeChildProc(HWND child, LPARAM localization) noexcept {
  Platform::Barrier([&] { reinterpret_cast<const CLocalization*>(localization)->LocalizeWindowText(child); });
  return TRUE;
}
