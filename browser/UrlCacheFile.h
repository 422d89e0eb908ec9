#pragma once

#include "platform/Win32.h"

#include <string>
#include <string_view>

#include "platform/Handles.h"

/// A response as a file of the browser's cache, for callers that cannot read a stream. Without a file it does nothing.
class CUrlCacheFile {
 public:
  /// False when there is no file to be had, which only means that the response is not cached.
  bool Open(const wchar_t* url);
  const wchar_t* Name() const noexcept { return m_name; }

  void Write(std::string_view bytes) const noexcept;

  /// Closes the file and enters it into the cache.
  void Commit() noexcept;

 private:
  std::wstring m_url;
  wchar_t m_name[MAX_PATH] = L"";
  Platform::UniqueHandle m_file;
};
