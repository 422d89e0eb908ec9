// Text as the protocol treats it: only tabs and blanks are trimmed, and only A to Z have another case.
// A function that returns `Text` returns a part of its argument.
#pragma once

#include "platform/Win32.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace OrvixLink {

inline constexpr Text kBlanks = L" \t";
inline constexpr Text kWhiteSpace = L" \t\n\r\v\f";

Text TrimLeft(Text text, Text set) noexcept;

/// A text that holds nothing but characters of the set comes back whole.
Text TrimRight(Text text, Text set) noexcept;

/// Without the tabs and blanks at both ends.
Text Trim(Text text) noexcept;

constexpr wchar_t ToUpper(wchar_t c) noexcept { return c >= L'a' && c <= L'z' ? c - (L'a' - L'A') : c; }
constexpr wchar_t ToLower(wchar_t c) noexcept { return c >= L'A' && c <= L'Z' ? c + (L'a' - L'A') : c; }
std::wstring ToUpper(Text text);
std::wstring ToLower(Text text);

bool EqualsNoCase(Text text, Text other) noexcept;
bool StartsWithNoCase(Text text, Text prefix) noexcept;

std::wstring Concat(std::initializer_list<Text> pieces);

template <class Items>
std::wstring Join(const Items& items, Text separator) {
  std::wstring text;
  for (Text before; const auto& item : items) text.append(std::exchange(before, separator)).append(item);
  return text;
}

/// The text before the first of the `delimiters`; all of it when there is none.
Text Before(Text text, Text delimiters) noexcept;

/// Appends the runs of characters that are no `delimiters`; none of them is empty.
void Tokenize(Text text, std::vector<Text>& tokens, Text delimiters);

/// What follows word `number`, counted from 1, beginning with the separator that ends it.
Text AfterWord(Text line, size_t number, Text separators = kWhiteSpace) noexcept;

/// Word `number`, counted from 1; empty when the line has no such word.
Text WordAt(Text line, size_t number, Text separators = kWhiteSpace) noexcept;

/// The decimal number that the text begins with, as `wcstol` reads it: 0 without digits, clamped to 32 bits.
LONG ToNumber(Text text);

/// The number, if the text is an optional sign and decimal digits that fit `Number` (LONG or WORD), and nothing else.
template <class Number>
std::optional<Number> ToExactNumber(Text text);

void UnixTimeToFileTime(LONG seconds, FILETIME& time) noexcept;
bool UnixTimeToLocalDate(LONG seconds, DATE& date) noexcept;

}  // namespace OrvixLink
