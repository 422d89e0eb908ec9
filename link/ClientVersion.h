#pragma once

#include "platform/Win32.h"

#include <array>
#include <string>

namespace OrvixLink {

/// The client's dotted version. It compares by its first, second and fourth parts; the third plays no role.
class CClientVersion {
 public:
  /// The first part that is no number from 0 to 65535 stays 0 with all after it; more than four parts give 0.0.0.0.
  void Parse(Text text);

  const std::wstring& GetText() const noexcept { return m_text; }

  bool IsEqual(WORD a, WORD b, WORD d) const noexcept { return Rank(m_parts) == Triple{a, b, d}; }
  bool IsBelow(WORD a, WORD b, WORD d) const noexcept { return Rank(m_parts) < Triple{a, b, d}; }
  bool IsAbove(WORD a, WORD b, WORD d) const noexcept { return Rank(m_parts) > Triple{a, b, d}; }

  bool IsEqualText(Text version) const { return Rank(m_parts) == Rank(Split(version)); }
  bool IsBelowText(Text version) const { return Rank(m_parts) < Rank(Split(version)); }
  bool IsAboveText(Text version) const { return Rank(m_parts) > Rank(Split(version)); }
  bool IsAtLeastText(Text version) const { return !IsBelowText(version); }

  using Parts = std::array<WORD, 4>;
  static Parts Split(Text text);

 private:
  using Triple = std::array<WORD, 3>;
  static Triple Rank(const Parts& parts) noexcept { return {parts[0], parts[1], parts[3]}; }

  std::wstring m_text;
  Parts m_parts{};
};

}  // namespace OrvixLink
