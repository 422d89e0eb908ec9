// A web page for the control to live in, since Wine has no HTML engine.
//
//   CZoneManager zones;
//   const auto orvix = CreateInstance<IOrvix>(CLSID_Orvix);
//   PutInPage(orvix.Get(), L"http://example.com/");
//   zones.Set(URLZONE_INTERNET, apiContextVoice, 0);
#pragma once

#include "platform/Win32.h"

#include <urlmon.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/Object.h"

namespace Testing {

/// The site of a control in a page. The zone and the security id are the system's own for the page's URL.
class CPageSite final : public Platform::CObject<IOleClientSite, IServiceProvider, IOleWindow,
                                                 IInternetHostSecurityManager, IOleContainer> {
 public:
  explicit CPageSite(Text url);

  HWND window = nullptr;
  HRESULT containerResult = S_OK;
  GUID missingService = GUID_NULL;              // Asking for it gives E_NOINTERFACE.
  std::optional<std::vector<BYTE>> securityId;  // In place of the system's.

 private:
  /// An IWebBrowser2 that only tells its location. A bare table of methods saves spelling out the other sixty-odd.
  struct Browser {
    const void* const* methods;
    CPageSite* site;
  };

  STDMETHODIMP GetContainer(IOleContainer** container) override;
  STDMETHODIMP QueryService(REFGUID service, REFIID iid, void** out) override;
  STDMETHODIMP GetWindow(HWND* out) override { return Platform::Output(window, out); }
  STDMETHODIMP GetSecurityId(BYTE* id, DWORD* size, DWORD_PTR) override;

  STDMETHODIMP SaveObject() override { return E_NOTIMPL; }
  STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
  STDMETHODIMP ShowObject() override { return E_NOTIMPL; }
  STDMETHODIMP OnShowWindow(BOOL) override { return E_NOTIMPL; }
  STDMETHODIMP RequestNewObjectLayout() override { return E_NOTIMPL; }
  STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
  STDMETHODIMP ProcessUrlAction(DWORD, BYTE*, DWORD, BYTE*, DWORD, DWORD, DWORD) override { return E_NOTIMPL; }
  STDMETHODIMP QueryCustomPolicy(REFGUID, BYTE**, DWORD*, BYTE*, DWORD, DWORD) override { return E_NOTIMPL; }
  STDMETHODIMP ParseDisplayName(IBindCtx*, LPOLESTR, ULONG*, IMoniker**) override { return E_NOTIMPL; }
  STDMETHODIMP EnumObjects(DWORD, IEnumUnknown**) override { return E_NOTIMPL; }
  STDMETHODIMP LockContainer(BOOL) override { return E_NOTIMPL; }

  static ULONG STDMETHODCALLTYPE ReleaseBrowser(Browser* browser) { return browser->site->Release(); }
  static HRESULT STDMETHODCALLTYPE GetLocationUrl(Browser* browser, BSTR* url);

  std::wstring m_url;
  ComPtr<IInternetSecurityManager> m_securityManager;
  std::array<const void*, 31> m_browserMethods{};
  Browser m_browser{m_browserMethods.data(), this};
};

/// Turns the security mode on, as a browser does before it lets a page's script near the control.
void MarkUntrusted(IUnknown* control);

/// Gives the control a site in the page at `url`, and turns the security mode on.
ComPtr<CPageSite> PutInPage(IUnknown* control, Text url);

}  // namespace Testing
