// Scripts under cscript, which finds only registered classes. Under Wine it exits with 0 even after an uncaught error,
// so judge a script by what it prints, and let it print something last.
#pragma once

#include "platform/Win32.h"

#include <string>
#include <vector>

namespace Testing {

/// Runs a .vbs or .js file, and gives the lines that it printed. Only ASCII is sure to survive the console.
std::vector<std::string> RunScriptFile(Text path, Text arguments = {});

/// The same for a script's text.
std::vector<std::string> RunVBScript(std::string_view source);
std::vector<std::string> RunJScript(std::string_view source);

}  // namespace Testing
