#pragma once

#include "platform/Win32.h"

#include <urlmon.h>

#include <optional>

#include "browser/UrlCacheFile.h"
#include "platform/Object.h"

/// Serves one navigation to an "orvixauto:" URL: shows the security settings, then answers with an empty page.
class CIEProtocolHandler final
    : public Platform::CObject<IInternetProtocolInfo, Platform::Implements<IInternetProtocol, IInternetProtocolRoot>> {
 public:
  // IInternetProtocolInfo
  STDMETHODIMP ParseUrl(LPCWSTR url, PARSEACTION action, DWORD flags, LPWSTR result, DWORD capacity, DWORD* length,
                        DWORD reserved) noexcept override;
  STDMETHODIMP CombineUrl(LPCWSTR, LPCWSTR, DWORD, LPWSTR, DWORD, DWORD*, DWORD) noexcept override {
    return INET_E_DEFAULT_ACTION;
  }
  STDMETHODIMP CompareUrl(LPCWSTR, LPCWSTR, DWORD) noexcept override { return INET_E_DEFAULT_ACTION; }
  STDMETHODIMP QueryInfo(LPCWSTR url, QUERYOPTION option, DWORD flags, void* buffer, DWORD capacity, DWORD* size,
                         DWORD reserved) noexcept override;

  // IInternetProtocol
  STDMETHODIMP Start(LPCWSTR url, IInternetProtocolSink* sink, IInternetBindInfo* bindInfo, DWORD flags,
                     HANDLE_PTR reserved) noexcept override;
  STDMETHODIMP Continue(PROTOCOLDATA*) noexcept override { return S_OK; }
  STDMETHODIMP Abort(HRESULT, DWORD) noexcept override { return S_OK; }
  STDMETHODIMP Terminate(DWORD options) noexcept override;
  STDMETHODIMP Suspend() noexcept override { return E_NOTIMPL; }
  STDMETHODIMP Resume() noexcept override { return E_NOTIMPL; }
  STDMETHODIMP Read(void* buffer, ULONG capacity, ULONG* count) noexcept override;
  STDMETHODIMP Seek(LARGE_INTEGER, DWORD, ULARGE_INTEGER*) noexcept override { return S_OK; }
  STDMETHODIMP LockRequest(DWORD options) noexcept override;
  STDMETHODIMP UnlockRequest() noexcept override;

 private:
  HRESULT BuildResponse(const wchar_t* url);
  void EndResponse() noexcept;

  /// Calls the sink, unless the navigation has been terminated. The sink may terminate it from within the call.
  template <class... Parameters>
  void Report(HRESULT (STDMETHODCALLTYPE IInternetProtocolSink::*method)(Parameters...),
              std::type_identity_t<Parameters>... arguments) const noexcept {
    if (const ComPtr<IInternetProtocolSink> sink = m_sink) (sink.Get()->*method)(arguments...);
  }

  ComPtr<IInternetProtocolSink> m_sink;
  std::optional<ULONG> m_position;  // Of the next `Read`; empty while there is no response.
  bool m_locked = false;
  bool m_terminated = false;
  CUrlCacheFile m_cacheFile;
};
