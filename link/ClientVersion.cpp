#include "link/ClientVersion.h"

#include <algorithm>

#include "link/Text.h"

namespace OrvixLink {

void CClientVersion::Parse(Text text) {
  m_parts = Split(text);
  m_text = text;
}

CClientVersion::Parts CClientVersion::Split(Text text) {
  Parts parts{};
  if (std::ranges::count(text, L'.') >= std::ssize(parts)) return parts;
  for (WORD& part : parts) {
    const Text piece = Before(text, L".");
    // Digits alone: a sign or a blank would pass as part of a number.
    const bool digits = std::ranges::all_of(piece, [](wchar_t c) { return c >= L'0' && c <= L'9'; });
    const auto number = digits ? ToExactNumber<WORD>(piece) : std::nullopt;
    if (!number) break;
    part = *number;
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
  }
  return parts;
}

}  // namespace OrvixLink
