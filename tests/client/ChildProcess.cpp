#include "tests/client/ChildProcess.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace Testing {

CTemporaryFile::CTemporaryFile(std::string_view content, Text extension) {
  static std::atomic<int> count = 0;
  const std::wstring name = L"orvix-" + std::to_wstring(GetCurrentProcessId()) + L'-' + std::to_wstring(++count);
  m_path = (std::filesystem::temp_directory_path() / name).wstring().append(extension);
  std::ofstream(m_path.c_str(), std::ios::binary) << content;
}

std::string CTemporaryFile::Read() const {
  std::ifstream file(m_path.c_str(), std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

CChildProcess::CChildProcess(std::wstring commandLine) : m_job(CreateJobObjectW(nullptr, nullptr)) {
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
  limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
  SetInformationJobObject(m_job.get(), JobObjectExtendedLimitInformation, &limits, sizeof limits);

  SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
  const Platform::UniqueHandle output(CreateFileW(m_output.Path().c_str(), GENERIC_WRITE,
                                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &inherited,
                                                  OPEN_EXISTING, 0, nullptr));
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = startup.hStdError = output.get();
  PROCESS_INFORMATION started;
  if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &started)) {
    throw std::runtime_error("The program cannot be started");
  }
  const Platform::UniqueHandle thread(started.hThread);
  m_process.reset(started.hProcess);
  AssignProcessToJobObject(m_job.get(), m_process.get());
}

bool CChildProcess::WaitForExit(DWORD milliseconds) const {
  return WaitForSingleObject(m_process.get(), milliseconds) == WAIT_OBJECT_0;
}

DWORD CChildProcess::ExitCode() const {
  DWORD code = STILL_ACTIVE;
  GetExitCodeProcess(m_process.get(), &code);
  return code;
}

void CChildProcess::Kill() {
  if (TerminateProcess(m_process.get(), EXIT_FAILURE)) WaitForExit(INFINITE);
}

}  // namespace Testing
