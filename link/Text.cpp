#include "link/Text.h"

#include <boost/lexical_cast/try_lexical_convert.hpp>

#include <algorithm>
#include <cwchar>
#include <utility>

namespace OrvixLink {
namespace {

std::wstring Mapped(Text text, wchar_t (*map)(wchar_t)) {
  std::wstring mapped(text);
  std::ranges::transform(mapped, mapped.begin(), map);
  return mapped;
}

}  // namespace

Text TrimLeft(Text text, Text set) noexcept { return text.substr(std::min(text.find_first_not_of(set), text.size())); }

Text TrimRight(Text text, Text set) noexcept {
  const size_t last = text.find_last_not_of(set);
  return last == Text::npos ? text : text.substr(0, last + 1);
}

Text Trim(Text text) noexcept { return TrimRight(TrimLeft(text, kBlanks), kBlanks); }

std::wstring ToUpper(Text text) { return Mapped(text, ToUpper); }
std::wstring ToLower(Text text) { return Mapped(text, ToLower); }

bool EqualsNoCase(Text text, Text other) noexcept {
  return std::ranges::equal(text, other, [](wchar_t a, wchar_t b) { return ToUpper(a) == ToUpper(b); });
}

bool StartsWithNoCase(Text text, Text prefix) noexcept { return EqualsNoCase(text.substr(0, prefix.size()), prefix); }

std::wstring Concat(std::initializer_list<Text> pieces) {
  size_t length = 0;
  for (const Text piece : pieces) length += piece.size();
  std::wstring text;
  text.reserve(length);
  for (const Text piece : pieces) text += piece;
  return text;
}

Text Before(Text text, Text delimiters) noexcept { return text.substr(0, text.find_first_of(delimiters)); }

void Tokenize(Text text, std::vector<Text>& tokens, Text delimiters) {
  while (!(text = TrimLeft(text, delimiters)).empty()) {
    tokens.push_back(Before(text, delimiters));
    text.remove_prefix(tokens.back().size());
  }
}

Text AfterWord(Text line, size_t number, Text separators) noexcept {
  for (; number > 0; --number) {
    line = TrimLeft(line, separators);
    line.remove_prefix(Before(line, separators).size());
  }
  return line;
}

Text WordAt(Text line, size_t number, Text separators) noexcept {
  return Before(TrimLeft(AfterWord(line, number - 1, separators), separators), separators);
}

LONG ToNumber(Text text) { return std::wcstol(std::wstring(text).c_str(), nullptr, 10); }

template <class Number>
std::optional<Number> ToExactNumber(Text text) {
  long long number = 0;  // Signed and wide, because Boost wraps a negative number into an unsigned type.
  if (!boost::conversion::try_lexical_convert(text.data(), text.size(), number)) return std::nullopt;
  return std::in_range<Number>(number) ? std::optional(static_cast<Number>(number)) : std::nullopt;
}

template std::optional<LONG> ToExactNumber(Text);
template std::optional<WORD> ToExactNumber(Text);

void UnixTimeToFileTime(LONG seconds, FILETIME& time) noexcept {
  constexpr LONGLONG kSecondsFrom1601To1970 = 11'644'473'600;
  const LONGLONG ticks = (seconds + kSecondsFrom1601To1970) * 10'000'000;
  time = {static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
}

bool UnixTimeToLocalDate(LONG seconds, DATE& date) noexcept {
  FILETIME universal;
  FILETIME local;
  SYSTEMTIME calendar;
  UnixTimeToFileTime(seconds, universal);
  return FileTimeToLocalFileTime(&universal, &local) && FileTimeToSystemTime(&local, &calendar) &&
         SystemTimeToVariantTime(&calendar, &date);
}

}  // namespace OrvixLink
