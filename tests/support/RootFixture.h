#pragma once

#include "platform/Win32.h"

#include <gmock/gmock.h>

#include "tests/client/StandInClient.h"
#include "tests/support/Dll.h"
#include "tests/support/LateBound.h"

namespace Testing {

/// A root object of the built DLL, and a stand-in client that it is not attached to yet.
class RootFixture : public testing::Test {
 protected:
  /// Attaches, and forgets the lines that this takes.
  void Attach(LONG protocol = 8) {
    ASSERT_EQ(root->Attach(protocol, VARIANT_TRUE), S_OK);
    client.TakeLines();
  }

  CStandInClient client;
  ComPtr<IOrvix> root = CreateInstance<IOrvix>(CLSID_Orvix);
  LateBound orvix{root};
};

}  // namespace Testing
