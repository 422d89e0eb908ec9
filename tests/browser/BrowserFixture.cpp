/*
 * Prepares a registry in which the system's URL moniker finds the library's protocol handler and
 * its zones, and gives tests the means to navigate, to plant settings and to read them back. The
 * constructor's steps depend on their order: the library registers itself while HKEY_LOCAL_MACHINE
 * is still overridden, and the zone keys follow once COM has the handler. The helpers work below
 * HKEY_CURRENT_USER, so what they plant is what the control and the moniker read.
 */
#include "tests/browser/BrowserFixture.h"

#include "platform/Utf8.h"
#include "tests/support/Dll.h"

namespace Testing {

using Platform::CRegistryKey;

constexpr const wchar_t* kZoneMapPath = LR"(Software\Microsoft\Windows\CurrentVersion\Internet Settings\ZoneMap)";

CBrowserFixture::CBrowserFixture() {
  // The moniker reads the scheme's registration from the sandbox, but COM would look for the class outside it.
  EXPECT_EQ(Platform::FindExport<decltype(::DllRegisterServer)>(Dll(), "DllRegisterServer")(), S_OK);
  ComPtr<IClassFactory> factory;
  DllGetClassObject(CLSID_IEProtocolHandler, factory);
  // COM looks among the registered class objects before it turns to the registry. The destructor
  // needs the cookie to revoke this one.
  CoRegisterClassObject(CLSID_IEProtocolHandler, factory.Get(), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE,
                        &m_handlerCookie);
  // Null ends the override, so anything the registration writes to this hive has to be written
  // before this line.
  RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);  // From now on it is only read, for the zones and the host name.
  // Without these two keys Wine maps a URL to no zone.
  CRegistryKey zoneMap;
  zoneMap.Create(HKEY_CURRENT_USER, kZoneMapPath);
  for (const wchar_t* name : {L"Domains", L"ProtocolDefaults"}) CRegistryKey().Create(zoneMap.Get(), name);
}

void CBrowserFixture::PutInZone(const std::wstring& domain, DWORD zone) {
  CRegistryKey key;
  // With "example.com" and 4, the key Domains\example.com gets http = 4, which maps that scheme
  // alone.
  key.Create(HKEY_CURRENT_USER, (kZoneMapPath + (LR"(\Domains\)" + domain)).c_str());
  key.WriteNumber(L"http", zone);
}

HRESULT CBrowserFixture::Navigate(const wchar_t* url, std::string* page) {
  ComPtr<IStream> stream;
  RETURN_IF_FAILED(URLOpenBlockingStreamW(nullptr, url, &stream, 0, nullptr));
  char bytes[1024];
  ULONG count = 0;
  // A single read, so a page of more than 1024 bytes is cut there.
  RETURN_IF_FAILED(stream->Read(bytes, sizeof(bytes), &count));
  if (page) page->assign(bytes, count);
  return S_OK;
}

void CBrowserFixture::SetClientLanguage(const std::wstring& code) {
  CRegistryKey key;
  key.Create(HKEY_CURRENT_USER, LR"(Software\Orvix\Phone\UI\General)");
  key.WriteString(L"LastLanguage", code);
}

std::wstring CBrowserFixture::SitePath(Text site) {
  return std::wstring(LR"(Software\OrvixAuto\Internet Settings\Sites\)").append(site);
}

void CBrowserFixture::StoreSite(Text site, const std::wstring& name, ULONG mask, DWORD value) {
  CRegistryKey key;
  key.Create(HKEY_CURRENT_USER, SitePath(site).c_str());
  // A null name means the key's default value. Create keeps what the key holds, so calls with
  // different masks add up in one site.
  key.WriteString(nullptr, name);
  key.WriteNumber(ContextKey(mask), value);
}

std::string CBrowserFixture::StoredSite(Text site) {
  CRegistryKey key;
  if (FAILED(key.Open(HKEY_CURRENT_USER, SitePath(site).c_str()))) return {};
  // A key without a readable name gives "(no name)", which keeps it apart from the empty text of a
  // missing key.
  const auto name = key.ReadString(nullptr, MAX_PATH);
  std::string text = name ? Platform::ToUtf8(name->text) : "(no name)";
  for (const ULONG mask : {apiContextVoice, apiContextMessaging, apiContextAccount, apiContextContacts}) {
    const auto value = key.ReadNumber(ContextKey(mask));
    text += value ? ' ' + std::to_string(*value) : " -";
  }
  return text;
}

}  // namespace Testing
