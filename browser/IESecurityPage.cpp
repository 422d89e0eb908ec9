// CIESecurity: what the control's site tells about the page.
#include "platform/Win32.h"

#include <exdisp.h>
#include <shlguid.h>
#include <wininet.h>

#include <algorithm>
#include <span>

#include "browser/IESecurity.h"
#include "platform/Bstr.h"
#include "platform/Object.h"

namespace {

template <class Interface>
HRESULT QueryService(IUnknown* site, REFGUID service, ComPtr<Interface>& answer) noexcept {
  const auto provider = Platform::Query<IServiceProvider>(site);
  if (!provider) return E_FAIL;
  RETURN_IF_FAILED(provider->QueryService(service, IID_PPV_ARGS(&answer)));
  return answer ? S_OK : E_FAIL;
}

std::wstring ToHexadecimal(std::span<const BYTE> bytes) {
  constexpr Text kDigits = L"0123456789abcdef";
  std::wstring text;
  for (const BYTE byte : bytes) text += {kDigits[byte / 16], kDigits[byte % 16]};
  return text;
}

HRESULT GetComputerHostName(std::wstring& host) {
  wchar_t name[INTERNET_MAX_HOST_NAME_LENGTH];
  DWORD length = std::size(name);
  if (!GetComputerNameExW(ComputerNameDnsHostname, name, &length)) return E_FAIL;
  host.assign(name, length);
  return S_OK;
}

}  // namespace

HRESULT CIESecurity::KeepSite(IUnknown* site) noexcept {
  if (!m_pageSite) m_pageSite = site;
  return m_pageSite ? S_OK : E_FAIL;
}

HRESULT CIESecurity::GetPageOrigin(PageOrigin& origin) {
  RETURN_IF_FAILED(GetPageZone(origin.zone));
  return GetSiteSecurityId(origin.siteId);
}

HRESULT CIESecurity::GetPageUrl(std::wstring& url) {
  RETURN_IF_FAILED(EnsureSite());
  const auto clientSite = Platform::Query<IOleClientSite>(m_pageSite.Get());
  ComPtr<IOleContainer> container;  // Only a site that is still in its page has one.
  RETURN_IF_FAILED(clientSite ? clientSite->GetContainer(&container) : E_FAIL);

  ComPtr<IWebBrowser2> browser;
  if (FAILED(QueryService(m_pageSite.Get(), SID_SWebBrowserApp, browser))) return E_FAIL;
  Platform::CBstr location;
  RETURN_IF_FAILED(browser->get_LocationURL(location.Put()));
  url = location.View();
  return S_OK;
}

HRESULT CIESecurity::GetPageZone(DWORD& zone) {
  std::wstring url;
  RETURN_IF_FAILED(GetPageUrl(url));
  ComPtr<IInternetSecurityManager> manager;
  RETURN_IF_FAILED(QueryService(m_pageSite.Get(), SID_SInternetSecurityManager, manager));
  return manager->MapUrlToZone(url.c_str(), &zone, 0);
}

HRESULT CIESecurity::GetPageHost(std::wstring& host) {
  std::wstring url;
  RETURN_IF_FAILED(GetPageUrl(url));
  URL_COMPONENTSW parts{};
  parts.dwStructSize = sizeof(parts);
  parts.dwHostNameLength = 1;  // With no buffer, this asks for a pointer into the URL.
  if (!InternetCrackUrlW(url.c_str(), url.size(), 0, &parts)) return E_FAIL;
  if (!parts.lpszHostName || parts.dwHostNameLength == 0) return GetComputerHostName(host);
  host.assign(parts.lpszHostName, parts.dwHostNameLength);
  // The page chooses its name. With line breaks it could push the rest of the prompt's message out of sight, and the
  // settings would show only its first line.
  std::ranges::replace_if(
      host, [](wchar_t c) { return c < L' '; }, L' ');
  return S_OK;
}

HRESULT CIESecurity::GetSiteSecurityId(std::wstring& id) {
  RETURN_IF_FAILED(GetHostSecurityManager());
  BYTE bytes[MAX_SIZE_SECURITY_ID];
  DWORD size = sizeof(bytes);
  RETURN_IF_FAILED(m_hostSecurityManager->GetSecurityId(bytes, &size, 0));
  if (size == 0 || size > sizeof(bytes)) return E_FAIL;  // An empty id would name the key above all sites.
  id = ToHexadecimal({bytes, size});
  return S_OK;
}

HRESULT CIESecurity::GetSiteWindow(HWND& window) const noexcept {
  const auto site = Platform::Query<IOleWindow>(m_pageSite.Get());
  window = nullptr;
  return site ? site->GetWindow(&window) : S_OK;
}

HRESULT CIESecurity::GetHostSecurityManager() noexcept {
  if (m_hostSecurityManager) return S_OK;
  if (!m_pageSite) return E_UNEXPECTED;
  return QueryService(m_pageSite.Get(), SID_SInternetHostSecurityManager, m_hostSecurityManager);
}
