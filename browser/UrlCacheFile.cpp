#include "browser/UrlCacheFile.h"

#include <wininet.h>

namespace {

constexpr const wchar_t* kExtension = L"xml";

}  // namespace

bool CUrlCacheFile::Open(const wchar_t* url) {
  m_url = url;
  if (!CreateUrlCacheEntryW(url, 0, kExtension, m_name, 0)) return false;
  // The caller reads the file while it is still open here.
  HANDLE file = CreateFileW(m_name, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    DeleteUrlCacheEntryW(url);
    return false;
  }
  m_file.reset(file);
  return true;
}

void CUrlCacheFile::Write(std::string_view bytes) const noexcept {
  DWORD written = 0;
  if (m_file) WriteFile(m_file.get(), bytes.data(), bytes.size(), &written, nullptr);
}

void CUrlCacheFile::Commit() noexcept {
  if (!m_file) return;
  m_file.reset();
  SYSTEMTIME localTime;
  GetLocalTime(&localTime);
  FILETIME now{};
  SystemTimeToFileTime(&localTime, &now);
  CommitUrlCacheEntryW(m_url.c_str(), m_name, now, now, NORMAL_CACHE_ENTRY, nullptr, 0, kExtension, nullptr);
}
