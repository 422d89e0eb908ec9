#include "link/OrvixCommand.h"

#include "link/Text.h"

namespace OrvixLink {

bool COrvixCommand::IsReplyFor(Text line) const {
  if (line.empty()) line = m_reply;
  if (m_command.starts_with(L'#') && line.starts_with(L'#')) return Before(m_command, L" ") == Before(line, L" ");
  if (!m_expected.empty()) return StartsWithNoCase(line, m_expected);
  return !GetPattern().empty() && m_pattern.Search(line);
}

bool COrvixCommand::IsErrorReply(Text line) const noexcept {
  if (line.empty()) line = m_reply;
  if (!m_expected.starts_with(L'#')) return StartsWithNoCase(line, L"ERROR");
  const Text id = Before(m_expected, L" ");
  return StartsWithNoCase(line, id) && StartsWithNoCase(line.substr(id.size()), L" ERROR");
}

ErrorLine::ErrorLine(Text line) {
  if (const size_t blank = line.find(L' '); line.starts_with(L'#') && blank != Text::npos) {
    line.remove_prefix(blank + 1);
  }
  number = ToNumber(WordAt(line, 2));
  description = Before(AfterWord(line, 2), L"\n");
}

}  // namespace OrvixLink
