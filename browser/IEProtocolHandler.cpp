#include "browser/IEProtocolHandler.h"

#include <wininet.h>

#include <cstring>

#include "browser/IESecuritySettingsDlg.h"
#include "link/Text.h"

using OrvixLink::EqualsNoCase;
using Sink = IInternetProtocolSink;

namespace {

constexpr Text kScheme = L"orvixauto";

constexpr std::pair<Text, CIESecuritySettingsDlg::TMode> kCommands[] = {
    {L"openzonesettings", CIESecuritySettingsDlg::TMode::kZones},
    {L"openhostsettings", CIESecuritySettingsDlg::TMode::kHosts},
};

constexpr std::string_view kPage = R"(<!DOCTYPE html PUBLIC "-//W3C//DTD HTML 4.01 Transitional//EN">)"
                                   "<html><head><title></title></head><body></body></html>";

/// What the browser takes the page's zone from.
constexpr wchar_t kSecurityUrl[] = L"http://127.0.0.1/";

bool NeedsFile(IInternetBindInfo& bindInfo) noexcept {
  DWORD flags = 0;
  BINDINFO record{};
  record.cbSize = sizeof(record);
  if (FAILED(bindInfo.GetBindInfo(&flags, &record))) return false;
  ReleaseBindInfo(&record);
  return flags & BINDF_NEEDFILE;
}

/// Shows the dialog that a URL names, until the user closes it; E_FAIL for any other URL.
HRESULT RunCommand(const wchar_t* url) {
  wchar_t scheme[32], host[512], user[512], password[512], path[512], extra[4096];
  URL_COMPONENTSW parts{};
  parts.dwStructSize = sizeof(parts);
  const auto receive = [](auto& buffer, wchar_t*& text, DWORD& length) { text = buffer, length = std::size(buffer); };
  receive(scheme, parts.lpszScheme, parts.dwSchemeLength);
  receive(host, parts.lpszHostName, parts.dwHostNameLength);
  receive(user, parts.lpszUserName, parts.dwUserNameLength);
  receive(password, parts.lpszPassword, parts.dwPasswordLength);
  receive(path, parts.lpszUrlPath, parts.dwUrlPathLength);
  receive(extra, parts.lpszExtraInfo, parts.dwExtraInfoLength);
  if (!InternetCrackUrlW(url, 0, ICU_DECODE, &parts) || !EqualsNoCase({scheme, parts.dwSchemeLength}, kScheme)) {
    return E_FAIL;
  }
  for (const auto& [command, mode] : kCommands) {
    if (!EqualsNoCase({path, parts.dwUrlPathLength}, command)) continue;
    CIESecuritySettingsDlg(mode).DoModal(GetActiveWindow());
    return S_OK;
  }
  return E_FAIL;
}

}  // namespace

HRESULT CIEProtocolHandler::ParseUrl(LPCWSTR, PARSEACTION action, DWORD, LPWSTR result, DWORD capacity, DWORD* length,
                                     DWORD) noexcept {
  if (action != PARSE_SECURITY_URL) return INET_E_DEFAULT_ACTION;
  if (capacity < std::size(kSecurityUrl)) return S_FALSE;
  if (!result) return E_POINTER;
  std::memcpy(result, kSecurityUrl, sizeof(kSecurityUrl));
  return Platform::Output(Text(kSecurityUrl).size(), length);
}

HRESULT CIEProtocolHandler::QueryInfo(LPCWSTR, QUERYOPTION option, DWORD, void* buffer, DWORD capacity, DWORD* size,
                                      DWORD) noexcept {
  constexpr BOOL kAnswer = TRUE;
  if (option != QUERY_CAN_NAVIGATE && option != QUERY_USES_NETWORK) return INET_E_DEFAULT_ACTION;
  if (capacity < sizeof(kAnswer)) return S_FALSE;
  if (!buffer) return E_POINTER;
  std::memcpy(buffer, &kAnswer, sizeof(kAnswer));
  return Platform::Output(sizeof(kAnswer), size);
}

HRESULT CIEProtocolHandler::Start(LPCWSTR url, Sink* sink, IInternetBindInfo* bindInfo, DWORD flags,
                                  HANDLE_PTR) noexcept {
  if (!url || !sink) return E_INVALIDARG;
  if (flags & PI_PARSE_URL) return S_OK;
  const auto self = KeepAlive();  // The browser may give the navigation up while the dialog is open.
  m_sink = sink;
  const HRESULT built = Platform::Barrier([&] {
    Report(&Sink::ReportProgress, BINDSTATUS_MIMETYPEAVAILABLE, L"text/html");
    if (bindInfo && NeedsFile(*bindInfo) && m_cacheFile.Open(url)) {
      Report(&Sink::ReportProgress, BINDSTATUS_CACHEFILENAMEAVAILABLE, m_cacheFile.Name());
    }
    Report(&Sink::ReportProgress, BINDSTATUS_FINDINGRESOURCE, L"");
    Report(&Sink::ReportProgress, BINDSTATUS_CONNECTING, L"");
    return BuildResponse(url);
  });
  if (FAILED(built)) {
    Report(&Sink::ReportResult, INET_E_OBJECT_NOT_FOUND, HTTP_STATUS_NOT_FOUND, L"OK");
    return built;
  }
  constexpr DWORD kAllAtOnce = BSCF_FIRSTDATANOTIFICATION | BSCF_LASTDATANOTIFICATION | BSCF_DATAFULLYAVAILABLE;
  Report(&Sink::ReportData, kAllAtOnce, kPage.size(), kPage.size());
  return S_OK;
}

HRESULT CIEProtocolHandler::Terminate(DWORD) noexcept {
  const auto self = KeepAlive();  // The sink may hold the last other reference.
  m_terminated = true;
  m_sink.Reset();
  if (!m_locked) EndResponse();
  return S_OK;
}

HRESULT CIEProtocolHandler::Read(void* buffer, ULONG capacity, ULONG* count) noexcept {
  RETURN_IF_FAILED(Platform::Output(0, count));
  if (!buffer) return E_POINTER;
  if (!m_position) return INET_E_DOWNLOAD_FAILURE;
  *count = kPage.copy(static_cast<char*>(buffer), capacity, *m_position);
  if (*count == 0) return S_FALSE;

  const auto self = KeepAlive();
  const ULONG position = *m_position += *count;
  if (position < kPage.size()) {
    Report(&Sink::ReportData, BSCF_INTERMEDIATEDATANOTIFICATION, position, kPage.size());
    return S_OK;
  }
  Report(&Sink::ReportData, BSCF_LASTDATANOTIFICATION, position, position);
  Report(&Sink::ReportResult, S_OK, 0, nullptr);
  return S_FALSE;
}

HRESULT CIEProtocolHandler::LockRequest(DWORD) noexcept {
  m_locked = true;
  return S_OK;
}

HRESULT CIEProtocolHandler::UnlockRequest() noexcept {
  if (m_locked && m_terminated) EndResponse();
  m_locked = false;
  return S_OK;
}

HRESULT CIEProtocolHandler::BuildResponse(const wchar_t* url) {
  RETURN_IF_FAILED(RunCommand(url));
  m_cacheFile.Write(kPage);
  m_position = 0;
  return S_OK;
}

void CIEProtocolHandler::EndResponse() noexcept {
  m_cacheFile.Commit();
  m_position.reset();
}
