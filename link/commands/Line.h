#pragma once

#include "platform/Win32.h"

#include <initializer_list>
#include <string>

namespace OrvixLink {

/// A piece of a command line. A literal is one by itself; any other text must say what it stands for, because the
/// protocol has no escapes and a caller's text must not change which command goes out.
struct Piece {
  enum Kind { kFixed, kWord, kPassword, kQuoted, kRest };

  constexpr Piece(const wchar_t* literal) noexcept : kind(kFixed), text(literal) {}
  constexpr Piece(Kind pieceKind, Text pieceText) noexcept : kind(pieceKind), text(pieceText) {}

  Kind kind;
  Text text;
};

/// An id, a name or a single recipient: no white space inside it when more follows on the line.
constexpr Piece Word(Text text) noexcept { return {Piece::kWord, text}; }

/// No white space anywhere, or a part of it would be shown as the hint that follows.
constexpr Piece Password(Text text) noexcept { return {Piece::kPassword, text}; }

/// Goes out between double quotes, so it must hold none.
constexpr Piece Quoted(Text text) noexcept { return {Piece::kQuoted, text}; }

/// Free text or a list of targets, which goes out as it is.
constexpr Piece Rest(Text text) noexcept { return {Piece::kRest, text}; }

/// A command line, or an echo, put together from pieces.
class CLine {
 public:
  CLine(std::initializer_list<Piece> pieces) { Append(pieces); }

  void Append(std::initializer_list<Piece> pieces);

  /// False when a piece broke the rule of its kind.
  bool IsSound() const noexcept { return m_sound; }
  Text GetText() const noexcept { return m_text; }

 private:
  std::wstring m_text;
  bool m_sound = true;
  bool m_mustEnd = false;  // A word with white space inside has gone in, so nothing may follow.
};

}  // namespace OrvixLink
