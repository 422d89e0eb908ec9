#pragma once

#include "platform/Win32.h"

#include <list>
#include <string>

#include "platform/Result.h"

namespace OrvixLink {

/// Keeps the handler of one kind of notification from running inside itself, and its lines in their order.
class NotificationQueue {
 public:
  /// Handles the line, and then those that came meanwhile. If a handler further up the stack is at work, the line is
  /// left to that one.
  template <class Handler>
  void Handle(Text line, Handler handler) {
    m_lines.emplace_back(line);
    if (m_lines.size() > 1) return;
    for (; !m_lines.empty(); m_lines.pop_front()) Platform::Barrier([&] { handler(m_lines.front()); });
  }

 private:
  std::list<std::wstring> m_lines;
};

}  // namespace OrvixLink
