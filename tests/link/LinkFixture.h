#pragma once

#include <gmock/gmock.h>

#include <cstdio>

#include "tests/client/StandInClient.h"
#include "tests/link/RecordingLink.h"

namespace Testing {

/// A result as the callers know it, such as "0x80040201".
inline std::string Code(HRESULT result) {
  char text[11];
  std::snprintf(text, sizeof text, "0x%08lX", result);
  return text;
}

/// A link and a client that have not met yet.
class CLinkFixture : public testing::Test {
 protected:
  /// The value that a read gives, or the code of its failure.
  template <class Read>
  static std::string ValueOf(Read read) {
    std::wstring value;
    const HRESULT result = read(value);
    return result == S_OK ? Platform::ToUtf8(value) : Code(result);
  }

  std::string Execute(Text command, Text expected, LONG timeout = 0) {
    return ValueOf([&](std::wstring& value) { return link.Execute(command, expected, &value, timeout); });
  }

  std::string Variable(Text name) {
    return ValueOf([&](std::wstring& value) { return link.GetVariable(name, value); });
  }

  /// The callbacks that a line from the client causes.
  Lines Notify(std::string_view line) {
    client.Send(line);
    return link.TakeCallbacks();
  }

  /// Attaches afresh to a client of this version, and forgets the traffic of that.
  void AttachTo(const std::string& version) {
    client.SetVersion(version);
    client.Announce(CStandInClient::kNotAvailable);
    ASSERT_EQ(link.Attach(8, true), S_OK);
    link.TakeCallbacks();
    client.TakeLines();
  }

  CStandInClient client;
  CRecordingLink link;
};

/// The same, attached. The handshake has used the command ids 1 and 2.
class CAttachedFixture : public CLinkFixture {
 protected:
  void SetUp() override { AttachTo("5.5.0.124"); }
};

}  // namespace Testing
