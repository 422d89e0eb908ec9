// The message loop of a test.
#pragma once

#include <functional>

namespace Testing {

/// Dispatches the messages that wait for this thread. A quit message stays in the queue.
void PumpMessages();

/// Dispatches messages until `condition` holds; false when a minute passes first.
[[nodiscard]] bool PumpUntil(const std::function<bool()>& condition);

}  // namespace Testing
