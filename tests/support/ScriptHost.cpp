#include "tests/support/ScriptHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "tests/client/ChildProcess.h"
#include "tests/support/Pump.h"

namespace Testing {

std::vector<std::string> RunScriptFile(Text path, Text arguments) {
  std::wstring file(path);
  std::ranges::replace(file, L'/', L'\\');  // The host takes a leading slash for a switch.
  const CChildProcess host((L"cscript.exe //nologo \"" + file + L"\" ").append(arguments));

  // The script's discovery is a broadcast, which this thread's windows must answer too.
  EXPECT_TRUE(PumpUntil([&] { return host.WaitForExit(0); })) << "The script did not end";

  std::vector<std::string> lines;
  std::istringstream output(host.Output());
  for (std::string line; std::getline(output, line); lines.push_back(line)) {
    if (line.ends_with('\r')) line.pop_back();
  }
  return lines;
}

std::vector<std::string> RunVBScript(std::string_view source) {
  return RunScriptFile(CTemporaryFile(source, L".vbs").Path());
}

std::vector<std::string> RunJScript(std::string_view source) {
  return RunScriptFile(CTemporaryFile(source, L".js").Path());
}

}  // namespace Testing
