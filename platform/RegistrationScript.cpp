#include "platform/RegistrationScript.h"

#include <algorithm>
#include <optional>

#include "platform/RegistryKey.h"
#include "platform/Result.h"

namespace Platform {
namespace {

constexpr HRESULT kFaultyScript = E_INVALIDARG;
constexpr Text kSpace = L" \t\r\n";

std::optional<DWORD> ToDword(Text digits) noexcept {
  ULONGLONG number = 0;
  for (const wchar_t digit : digits) {
    number = number * 10 + (digit - L'0');
    if (digit < L'0' || digit > L'9' || number > MAXDWORD) return std::nullopt;
  }
  return digits.empty() ? std::nullopt : std::optional<DWORD>(number);
}

/// The text with its variables replaced; nothing when one is unknown. What is put in is not looked at again.
std::optional<std::wstring> Expand(Text text, Text modulePath) {
  std::wstring expanded;
  for (size_t start; (start = text.find(L'%')) != Text::npos;) {
    const size_t end = text.find(L'%', start + 1);
    const Text variable = text.substr(start + 1, end - start - 1);
    if (end == Text::npos || (!variable.empty() && variable != L"MODULE")) return std::nullopt;
    expanded.append(text.substr(0, start)).append(variable.empty() ? L"%" : modulePath);
    text.remove_prefix(end + 1);
  }
  return expanded.append(text);
}

bool IsGone(HRESULT result) noexcept { return result == HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND); }

HRESULT Deleted(LSTATUS status) noexcept { return status == ERROR_FILE_NOT_FOUND ? S_OK : HRESULT_FROM_WIN32(status); }

}  // namespace

/// Reads the words of a script into keys.
class CRegistrationScript::CParser {
 public:
  CParser(Text script, Text modulePath) noexcept : m_rest(script), m_modulePath(modulePath) {}

  HRESULT ReadScript(std::vector<Key>& keys) {
    if (m_rest.find(L'\0') != Text::npos) return kFaultyScript;  // It would cut a path short.
    do {
      RETURN_IF_FAILED(ReadHive());
    } while (!PeekWord().empty());
    keys = std::move(m_keys);
    return S_OK;
  }

 private:
  HRESULT ReadHive() {
    m_hive = Take(L"HKCR")   ? HKEY_CLASSES_ROOT
             : Take(L"HKCU") ? HKEY_CURRENT_USER
             : Take(L"HKLM") ? HKEY_LOCAL_MACHINE
                             : nullptr;
    if (!m_hive || !Take(L"{")) return kFaultyScript;
    for (;;) {
      if (Take(L"}")) {
        if (m_openKeys.empty()) return S_OK;
        m_openKeys.pop_back();
      } else {
        RETURN_IF_FAILED(Take(L"val") ? ReadNamedValue() : ReadKey());
      }
    }
  }

  HRESULT ReadKey() {
    const Removal removal = Take(L"NoRemove")      ? Removal::kNever
                            : Take(L"ForceRemove") ? Removal::kWhole
                                                   : Removal::kWhenEmpty;
    const auto name = TakeText();
    // Either would make the path name another key than this one, and removal would take that.
    if (!name || name->empty() || name->find(L'\\') != Text::npos) return kFaultyScript;
    m_keys.push_back(
        {m_hive, m_openKeys.empty() ? *name : m_keys[m_openKeys.back()].path + L'\\' + *name, removal, {}});
    if (Take(L"=")) RETURN_IF_FAILED(ReadData({}, m_keys.back()));
    if (Take(L"{")) m_openKeys.push_back(m_keys.size() - 1);
    return S_OK;
  }

  HRESULT ReadNamedValue() {
    const auto name = TakeText();
    if (!name || m_openKeys.empty() || !Take(L"=")) return kFaultyScript;
    return ReadData(*name, m_keys[m_openKeys.back()]);
  }

  HRESULT ReadData(const std::wstring& name, Key& key) {
    const bool isNumber = Take(L"d");
    const auto text = isNumber || Take(L"s") ? TakeText() : std::nullopt;
    if (!text) return kFaultyScript;
    const auto add = [&](const auto& data) {
      if (data) key.values.push_back({name, *data});
      return data ? S_OK : kFaultyScript;
    };
    return isNumber ? add(ToDword(*text)) : add(Expand(*text, m_modulePath));
  }

  /// Empty at the end of the script.
  Text PeekWord() noexcept {
    m_rest.remove_prefix(std::min(m_rest.find_first_not_of(kSpace), m_rest.size()));
    return m_rest.substr(0, m_rest.find_first_of(kSpace));
  }

  bool Take(Text word) noexcept {
    if (PeekWord() != word) return false;
    m_rest.remove_prefix(word.size());
    return true;
  }

  /// A bare word that is no punctuation, or a text between quotes.
  std::optional<std::wstring> TakeText() {
    const Text word = PeekWord();
    if (word.empty() || word == L"{" || word == L"}" || word == L"=") return std::nullopt;
    if (!word.starts_with(L'\'')) {
      m_rest.remove_prefix(word.size());
      return std::wstring(word);
    }
    for (std::wstring text;; text += L'\'') {
      const size_t end = m_rest.find(L'\'', 1);
      if (end == Text::npos) return std::nullopt;
      text += m_rest.substr(1, end - 1);
      m_rest.remove_prefix(end + 1);
      if (!m_rest.starts_with(L'\'')) return text;
    }
  }

  Text m_rest;
  Text m_modulePath;
  HKEY m_hive = nullptr;
  std::vector<Key> m_keys;
  std::vector<size_t> m_openKeys;  // The positions in `m_keys` of the keys whose braces are open.
};

HRESULT CRegistrationScript::Parse(Text script, Text modulePath) {
  return CParser(script, modulePath).ReadScript(m_keys);
}

HRESULT CRegistrationScript::Register() const noexcept {
  for (const Key& key : m_keys) RETURN_IF_FAILED(key.Write());
  return S_OK;
}

HRESULT CRegistrationScript::Unregister() const noexcept {
  HRESULT first = S_OK;
  std::for_each(m_keys.rbegin(), m_keys.rend(), [&](const Key& key) { KeepFirstFailure(first, key.Remove()); });
  return first;
}

HRESULT CRegistrationScript::Key::Write() const noexcept {
  if (removal == Removal::kWhole) RETURN_IF_FAILED(Remove());
  CRegistryKey key;  // A key that we only pass through need not be ours to write.
  RETURN_IF_FAILED(key.Create(hive, path.c_str(), values.empty() ? KEY_READ : KEY_SET_VALUE));
  for (const auto& [name, data] : values) {
    const auto* text = std::get_if<std::wstring>(&data);
    RETURN_IF_FAILED(text ? key.WriteString(name.c_str(), *text)
                          : key.WriteNumber(name.c_str(), std::get<DWORD>(data)));
  }
  return S_OK;
}

HRESULT CRegistrationScript::Key::Remove() const noexcept {
  if (removal == Removal::kWhole) return Deleted(RegDeleteTreeW(hive, path.c_str()));
  CRegistryKey key;
  const HRESULT opened = key.Open(hive, path.c_str(), KEY_QUERY_VALUE | (values.empty() ? 0 : KEY_SET_VALUE));
  if (FAILED(opened)) return IsGone(opened) ? S_OK : opened;
  for (const Value& value : values) RETURN_IF_FAILED(Deleted(RegDeleteValueW(key.Get(), value.name.c_str())));
  return removal == Removal::kWhenEmpty && key.IsEmpty() ? Deleted(RegDeleteKeyW(hive, path.c_str())) : S_OK;
}

}  // namespace Platform
