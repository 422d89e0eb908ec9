#pragma once

#include "tests/client/ChildProcess.h"
#include "tests/client/StandInClient.h"

namespace Testing {

/// StandInClient.exe, running and ready to be attached to. Program.cpp describes its script and its switches.
class CStandInProcess {
 public:
  /// `script` is the text of a script file. Throws when the program does not get ready.
  explicit CStandInProcess(std::string_view script = {}, Text switches = L"/trace");

  /// The program lies beside the running one.
  static std::wstring Path();

  void Kill() { m_process.Kill(); }

  /// The lines received since the last call of either; it takes "/trace". A line feed within a line splits it.
  Lines TakeLines();
  Lines TakeCommands() { return CommandsOf(TakeLines()); }

 private:
  CTemporaryFile m_script;
  CChildProcess m_process;
  size_t m_taken;  // Bytes of the output.
};

}  // namespace Testing
