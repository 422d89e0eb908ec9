#include "tests/support/PageSite.h"

#include <exdisp.h>
#include <gmock/gmock.h>
#include <shlguid.h>

#include <algorithm>

#include "platform/Bstr.h"
#include "platform/ObjectSafety.h"

namespace Testing {
namespace {

// Places in the method table of IWebBrowser2.
constexpr size_t kRelease = 2;
constexpr size_t kGetLocationUrl = 30;

}  // namespace

CPageSite::CPageSite(Text url) : m_url(url) {
  CoInternetCreateSecurityManager(nullptr, &m_securityManager, 0);
  m_browserMethods[kRelease] = reinterpret_cast<const void*>(ReleaseBrowser);
  m_browserMethods[kGetLocationUrl] = reinterpret_cast<const void*>(GetLocationUrl);
}

HRESULT CPageSite::GetContainer(IOleContainer** container) {
  *container = nullptr;
  RETURN_IF_FAILED(containerResult);
  return QueryInterface(IID_PPV_ARGS(container));
}

HRESULT CPageSite::QueryService(REFGUID service, REFIID iid, void** out) {
  *out = nullptr;
  if (service == missingService) return E_NOINTERFACE;
  if (service == SID_SInternetSecurityManager) return m_securityManager->QueryInterface(iid, out);
  if (service == SID_SInternetHostSecurityManager) return QueryInterface(iid, out);
  if (service != SID_SWebBrowserApp || iid != IID_IWebBrowser2) return E_NOINTERFACE;
  AddRef();
  return Platform::Output(&m_browser, out);
}

HRESULT CPageSite::GetSecurityId(BYTE* id, DWORD* size, DWORD_PTR) {
  if (!securityId) return m_securityManager->GetSecurityId(m_url.c_str(), id, size, 0);
  std::ranges::copy(*securityId, id);
  return Platform::Output(securityId->size(), size);
}

HRESULT CPageSite::GetLocationUrl(Browser* browser, BSTR* url) {
  return Platform::OutputText(browser->site->m_url, url);
}

void MarkUntrusted(IUnknown* control) {
  EXPECT_EQ(Platform::Query<IObjectSafety>(control)->SetInterfaceSafetyOptions(
                IID_IDispatch, INTERFACESAFE_FOR_UNTRUSTED_CALLER, INTERFACESAFE_FOR_UNTRUSTED_CALLER),
            S_OK);
}

ComPtr<CPageSite> PutInPage(IUnknown* control, Text url) {
  ComPtr<CPageSite> site;
  Platform::Create<CPageSite>(site.GetAddressOf(), url);
  EXPECT_EQ(Platform::Query<IOleObject>(control)->SetClientSite(site.Get()), S_OK);
  MarkUntrusted(control);
  return site;
}

}  // namespace Testing
