// StandInClient.exe plays the account of Account.cpp until it is shut down. It prints "ready" once it can be attached
// to, so a shell script starts it in the background and reads one line. Its window's title is its command line.
//
//   /script FILE   further answers, which come first: a line "> COMMAND", then the lines that answer it, in UTF-8
//   /trace         prints every line that it receives
//   /after         answers after returning from a command's WM_COPYDATA, not inside it
//   /minimized     shows its window minimised; otherwise it stays hidden
//   /nosplash      is accepted: there is no splash screen
//   /shutdown      ends the running one instead, and waits until it has gone
#include "platform/Win32.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/Handles.h"
#include "tests/client/Account.h"
#include "tests/client/StandInClient.h"

namespace {

using Testing::CStandInClient;

void Print(std::string line) {
  line += '\n';
  DWORD written;
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), line.data(), line.size(), &written, nullptr);
}

bool LoadScript(const std::filesystem::path& path, CStandInClient& client) {
  std::ifstream file(path);
  std::map<std::string, Testing::Lines> script;
  Testing::Lines* answer = nullptr;
  for (std::string line; std::getline(file, line);) {
    if (line.starts_with("> ")) {
      answer = &script[line.substr(2)];
    } else if (answer && !line.empty()) {
      answer->push_back(line);
    }
  }
  for (const auto& [command, lines] : script) client.Answer(command, lines);
  return file.is_open();
}

int ShutDown() {
  const HWND window = FindWindowW(CStandInClient::kMainClass, nullptr);
  DWORD id = 0;
  if (!window || !GetWindowThreadProcessId(window, &id)) return EXIT_SUCCESS;
  const Platform::UniqueHandle process(OpenProcess(SYNCHRONIZE, FALSE, id));
  PostMessageW(window, WM_CLOSE, 0, 0);
  return WaitForSingleObject(process.get(), 60'000) == WAIT_OBJECT_0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int wmain(int count, wchar_t** values) {
  const std::vector<Text> arguments(values + 1, values + count);
  const auto given = [&](Text name) { return std::ranges::count(arguments, name) != 0; };
  if (given(L"/shutdown")) return ShutDown();

  CStandInClient client(nullptr);
  client.AnswerOthers([account = Testing::CAccount()](const auto& command) mutable { return account.Answer(command); });
  client.Listen([trace = given(L"/trace")](const std::string& line) {
    if (trace) Print(line);
  });
  if (given(L"/after")) client.SetTiming(CStandInClient::Timing::kAfter);
  if (auto script = std::ranges::find(arguments, L"/script"); script != arguments.end()) {
    if (++script == arguments.end() || !LoadScript(*script, client)) {
      Print("The script cannot be read");
      return EXIT_FAILURE;
    }
  }

  client.Appear(CStandInClient::kMainClass, GetCommandLineW());
  if (given(L"/minimized")) ShowWindow(client.Window(), SW_SHOWMINNOACTIVE);
  Print("ready");
  client.WaitUntilVanished();
  return EXIT_SUCCESS;
}
