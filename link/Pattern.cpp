#include "link/Pattern.h"

#include <boost/regex.hpp>

#include "link/Text.h"

namespace OrvixLink {
namespace {

/// Folds the case of A to Z only, whatever locale the host has chosen.
struct Traits : boost::c_regex_traits<wchar_t> {
  static wchar_t translate_nocase(wchar_t c) { return ToLower(c); }
};

using Regex = boost::basic_regex<wchar_t, Traits>;

}  // namespace

struct CPattern::Compiled {
  Compiled(Text text, Case letters)
      : source(text), regex(source, Regex::no_except | Regex::no_mod_m | (letters == kAnyCase ? Regex::icase : 0)) {}

  std::wstring source;
  Regex regex;
};

CPattern::CPattern(Text source, Case letters) : m_compiled(std::make_shared<const Compiled>(source, letters)) {}

Text CPattern::Source() const noexcept { return m_compiled ? Text(m_compiled->source) : Text(); }

std::optional<CPattern::Captures> CPattern::Match(Text text) const { return Run(text, true); }

std::optional<CPattern::Captures> CPattern::Search(Text text) const { return Run(text, false); }

std::optional<CPattern::Captures> CPattern::Consume(Text& text) const {
  auto match = Search(text);
  if (!match || match->front().empty()) return std::nullopt;
  text = Text(match->front().end(), text.end());
  return match;
}

std::vector<Text> CPattern::Split(Text text) const {
  std::vector<Text> pieces;
  for (Text rest = text; const auto match = Consume(rest); text = rest) {
    pieces.emplace_back(text.begin(), match->front().begin());
  }
  pieces.push_back(text);
  return pieces;
}

std::optional<CPattern::Captures> CPattern::Run(Text text, bool whole) const {
  if (!m_compiled || m_compiled->regex.status() != 0) return std::nullopt;
  boost::match_results<Text::iterator> match;
  try {
    const bool found = whole ? boost::regex_match(text.begin(), text.end(), match, m_compiled->regex)
                             : boost::regex_search(text.begin(), text.end(), match, m_compiled->regex);
    if (!found) return std::nullopt;
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
  Captures captures;
  captures.reserve(match.size());
  for (const auto& group : match) captures.push_back(group.matched ? Text(group.first, group.second) : Text());
  return captures;
}

}  // namespace OrvixLink
