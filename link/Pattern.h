#pragma once

#include "platform/Win32.h"

#include <memory>
#include <optional>
#include <vector>

namespace OrvixLink {

/// A compiled regular expression in Perl syntax; copies share it, and any thread may use it.
/// A dot matches line feeds too, and ^ and $ match only at the ends of the text. An expression that does not compile,
/// or that the engine gives up on, matches nothing.
class CPattern {
 public:
  enum Case { kExactCase, kAnyCase };

  /// The whole match and then its groups, as parts of the text; a group that took no part is empty.
  using Captures = std::vector<Text>;

  CPattern() = default;
  explicit CPattern(Text source, Case letters = kExactCase);

  Text Source() const noexcept;

  /// Matches the whole text.
  std::optional<Captures> Match(Text text) const;

  /// Finds the first match in the text.
  std::optional<Captures> Search(Text text) const;

  /// Finds the first match and drops it, with all that precedes it, from `text`.
  std::optional<Captures> Consume(Text& text) const;

  /// The pieces before, between and after the matches, empty ones included.
  std::vector<Text> Split(Text text) const;

 private:
  struct Compiled;

  std::optional<Captures> Run(Text text, bool whole) const;

  std::shared_ptr<const Compiled> m_compiled;
};

}  // namespace OrvixLink
