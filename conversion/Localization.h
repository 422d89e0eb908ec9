// The texts of the language tables, and the language in which the client shows itself.
#pragma once

#include "platform/Win32.h"

#include <string>
#include <vector>

/// The code that the client's settings hold, as it is stored; E_FAIL when they hold no well-formed text.
HRESULT GetClientUiLanguage(BSTR* code) noexcept;

/// The client's language code, or "en" when its settings give none.
std::wstring ClientUiLanguageOrEnglish();

/// One language's texts, by key, for callers and for the controls of a dialog.
class CLocalization {
 public:
  explicit CLocalization(Text code) noexcept { SetLanguage(code); }

  /// Selects the table of a code, English for one that has none, and forgets the placeholders' values.
  void SetLanguage(Text code) noexcept;

  /// The text of a key; empty when the table lacks it.
  std::wstring Translate(Text key) const;

  /// Puts `value` in place of `placeholder` in every later translation, after the replacements made so far.
  /// The value may come from a web page: it never becomes part of the table, so it cannot pose as a line of it.
  void ReplacePlaceholder(Text placeholder, Text value);

  /// Localises the texts of a window and of all its descendants.
  void LocalizeWindow(HWND window) const;

  /// Replaces a window text of the form "[[key]]" with the key's translation, if there is one.
  void LocalizeWindowText(HWND window) const;

 private:
  struct Replacement {
    std::wstring placeholder;
    std::wstring value;
  };

  static UINT GetLanguageResourceId(Text code) noexcept;
  static Text LoadLanguageResource(UINT id) noexcept;
  static Text LoadLanguage(Text code) noexcept { return LoadLanguageResource(GetLanguageResourceId(code)); }
  static BOOL CALLBACK LocalizeChildProc(HWND child, LPARAM localization) noexcept;

  Text m_table;  // Lies in the module's image, which outlives every object.
  std::vector<Replacement> m_replacements;
};
