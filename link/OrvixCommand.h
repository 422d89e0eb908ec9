#pragma once

#include "platform/Win32.h"

#include <string>

#include "link/Pattern.h"

namespace OrvixLink {

inline constexpr LONG kDefaultTimeout = 30000;

/// One command line in flight: what goes out, what its answer looks like, and the answer once it has come.
class COrvixCommand {
 public:
  COrvixCommand() = default;
  COrvixCommand(LONG id, Text command, Text expected, bool blocking, LONG timeout = kDefaultTimeout)
      : m_timeout(timeout), m_id(id), m_blocking(blocking), m_command(command), m_expected(expected) {}
  COrvixCommand(const COrvixCommand&) = default;
  COrvixCommand& operator=(const COrvixCommand&) = default;
  virtual ~COrvixCommand() = default;

  /// How long a blocking sender waits, in milliseconds.
  LONG GetTimeout() const noexcept { return m_timeout; }
  void SetTimeout(LONG timeout) noexcept { m_timeout = timeout; }

  /// The command id; 0 is none.
  LONG GetId() const noexcept { return m_id; }
  void SetId(LONG id) noexcept { m_id = id; }

  bool GetBlocking() const noexcept { return m_blocking; }
  void SetBlocking(bool blocking) noexcept { m_blocking = blocking; }

  const std::wstring& GetCommand() const noexcept { return m_command; }
  void SetCommand(Text command) { m_command = command; }

  /// The echo with which the reply begins.
  const std::wstring& GetExpected() const noexcept { return m_expected; }
  void SetExpected(Text expected) { m_expected = expected; }

  /// Empty until a line has been matched to this record.
  const std::wstring& GetReply() const noexcept { return m_reply; }
  void SetReply(Text reply) { m_reply = reply; }

  /// What a reply contains when its echo cannot be foretold.
  Text GetPattern() const noexcept { return m_pattern.Source(); }
  void SetPattern(Text pattern) { m_pattern = CPattern(pattern, CPattern::kAnyCase); }
  void SetPattern(const CPattern& pattern) noexcept { m_pattern = pattern; }

  // Without a line, these two test the record's own reply.
  bool IsReplyFor(Text line = {}) const;
  bool IsErrorReply(Text line = {}) const noexcept;

 private:
  LONG m_timeout = kDefaultTimeout;
  LONG m_id = 0;
  bool m_blocking = false;
  std::wstring m_command;
  std::wstring m_expected;
  std::wstring m_reply;
  CPattern m_pattern;
};

/// What an error line such as "#12 ERROR 68 Access denied" says.
struct ErrorLine {
  explicit ErrorLine(Text line);

  LONG number;
  Text description;  // A part of the line, from the white space after the number to the first line feed.
};

}  // namespace OrvixLink
