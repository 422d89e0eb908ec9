#pragma once

#include "platform/Win32.h"

#include <string>

#include "platform/Handles.h"

namespace Testing {

/// A file in the temporary folder, deleted with this object.
class CTemporaryFile {
 public:
  explicit CTemporaryFile(std::string_view content = {}, Text extension = L".txt");
  CTemporaryFile(const CTemporaryFile&) = delete;
  CTemporaryFile& operator=(const CTemporaryFile&) = delete;
  ~CTemporaryFile() { DeleteFileW(m_path.c_str()); }

  const std::wstring& Path() const { return m_path; }
  std::string Read() const;

 private:
  std::wstring m_path;
};

/// A program whose output is kept. It ends with this object at the latest, and also when this process crashes.
class CChildProcess {
 public:
  /// Throws when the program cannot be started.
  explicit CChildProcess(std::wstring commandLine);
  ~CChildProcess() { Kill(); }

  bool WaitForExit(DWORD milliseconds) const;

  /// STILL_ACTIVE while it runs.
  DWORD ExitCode() const;

  /// Returns when the process has gone.
  void Kill();

  /// All that it has written to its standard output and error so far.
  std::string Output() const { return m_output.Read(); }

 private:
  CTemporaryFile m_output;
  Platform::UniqueHandle m_job;
  Platform::UniqueHandle m_process;
};

}  // namespace Testing
