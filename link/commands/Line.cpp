#include "link/commands/Line.h"

#include "link/Text.h"

namespace OrvixLink {
namespace {

Text Inside(Text text) noexcept { return TrimRight(TrimLeft(text, kWhiteSpace), kWhiteSpace); }

bool Holds(Text text, Text characters) noexcept { return text.find_first_of(characters) != Text::npos; }

}  // namespace

void CLine::Append(std::initializer_list<Piece> pieces) {
  for (const auto& [kind, text] : pieces) {
    // Even an empty free text counts as following: the word's second half would take its place.
    if (m_mustEnd && (kind == Piece::kRest || kind == Piece::kQuoted || !Inside(text).empty())) m_sound = false;
    if (kind == Piece::kWord && Holds(Inside(text), kWhiteSpace)) m_mustEnd = true;
    if (kind == Piece::kPassword && Holds(text, kWhiteSpace)) m_sound = false;
    if (kind == Piece::kQuoted && Holds(text, L"\"")) m_sound = false;

    const Text quote = kind == Piece::kQuoted ? L"\"" : L"";
    m_text.append(quote).append(text).append(quote);
  }
}

}  // namespace OrvixLink
