// Every test program runs in a single-threaded apartment, as a script host does.
#include "platform/Win32.h"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  if (FAILED(OleInitialize(nullptr))) return EXIT_FAILURE;
  const int result = RUN_ALL_TESTS();
  OleUninitialize();
  return result;
}
