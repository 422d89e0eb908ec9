#include "tests/client/StandInProcess.h"

#include <filesystem>
#include <stdexcept>

namespace Testing {
namespace {

constexpr std::string_view kReady = "ready\n";

}  // namespace

CStandInProcess::CStandInProcess(std::string_view script, Text switches)
    : m_script(script),
      m_process((L'"' + Path() + L"\" /script \"" + m_script.Path() + L"\" ").append(switches)),
      m_taken(kReady.size()) {
  const ULONGLONG deadline = GetTickCount64() + 120'000;
  while (!m_process.Output().starts_with(kReady)) {
    if (m_process.WaitForExit(10) || GetTickCount64() > deadline) {
      throw std::runtime_error("The stand-in client did not get ready: " + m_process.Output());
    }
  }
}

std::wstring CStandInProcess::Path() {
  wchar_t program[1024] = {};
  GetModuleFileNameW(nullptr, program, std::size(program));
  return std::filesystem::path(program).replace_filename(L"StandInClient.exe");
}

Lines CStandInProcess::TakeLines() {
  const std::string output = m_process.Output();
  Lines lines;
  for (size_t end; (end = output.find('\n', m_taken)) != std::string::npos; m_taken = end + 1) {
    lines.push_back(output.substr(m_taken, end - m_taken));
  }
  return lines;
}

}  // namespace Testing
