// CIESecurity: the zones' custom policies and the values remembered for sites.
#include <cstring>

#include "browser/IESecurity.h"
#include "link/Text.h"
#include "platform/RegistryKey.h"
#include "platform/Result.h"

using enum TPermission;
using Platform::CRegistryKey;

namespace {

constexpr const wchar_t* kSitesPath = LR"(Software\OrvixAuto\Internet Settings\Sites)";
constexpr DWORD kNameCapacity = 1024;  // Of a site's key name and of its display name, with the NUL.

constexpr std::pair<URLZONE, URLTEMPLATE> kZoneLevels[] = {
    {URLZONE_LOCAL_MACHINE, URLTEMPLATE_LOW}, {URLZONE_INTRANET, URLTEMPLATE_MEDLOW},
    {URLZONE_TRUSTED, URLTEMPLATE_MEDLOW},    {URLZONE_INTERNET, URLTEMPLATE_MEDIUM},
    {URLZONE_UNTRUSTED, URLTEMPLATE_HIGH},
};

std::wstring SitePath(Text site) { return OrvixLink::Concat({kSitesPath, L"\\", site}); }

}  // namespace

TPermission CIESecurity::GetDefaultPolicy(URLTEMPLATE level, ULONG mask) noexcept {
  const auto ofContext = [&](TPermission policy) { return GetContextKey(mask) ? policy : kDeny; };
  switch (level) {
    case URLTEMPLATE_LOW: return ofContext(kAllow);
    case URLTEMPLATE_MEDLOW: return ofContext(mask == apiContextAccount ? kAsk : kAllow);
    case URLTEMPLATE_MEDIUM: return ofContext(kAsk);
    case URLTEMPLATE_HIGH: return kDeny;
    default: return kAllow;
  }
}

void CIESecurity::SetDefaultZonePolicies() noexcept {
  for (const auto& [zone, level] : kZoneLevels) SetDefaultZonePolicies(zone, level, URLZONEREG_HKCU);
}

HRESULT CIESecurity::SetDefaultZonePolicies(DWORD zone, URLTEMPLATE level, URLZONEREG scope) noexcept {
  for (const ApiSecurityContextEntry& context : m_contexts) {
    RETURN_IF_FAILED(EnsureDefaultZonePolicy(zone, level, context.mask, scope));
  }
  return S_OK;
}

HRESULT CIESecurity::EnsureDefaultZonePolicy(DWORD zone, URLTEMPLATE level, ULONG mask, URLZONEREG scope) noexcept {
  TPermission policy = kNone;
  if (GetZonePolicy(zone, mask, policy, scope) != HRESULT_FROM_WIN32(ERROR_NOT_FOUND)) return S_OK;
  return SetZonePolicy(zone, mask, GetDefaultPolicy(level, mask), scope);
}

HRESULT CIESecurity::GetZonePolicy(DWORD zone, ULONG mask, TPermission& policy, URLZONEREG scope) noexcept {
  GUID key;
  RETURN_IF_FAILED(PrepareZonePolicy(mask, key));
  BYTE* bytes = nullptr;
  DWORD size = 0;
  RETURN_IF_FAILED(m_zoneManager->GetZoneCustomPolicy(zone, key, &bytes, &size, scope));
  const Platform::UniqueTaskMemory<BYTE> owner(bytes);
  if (!bytes || size < sizeof(policy)) return E_FAIL;
  std::memcpy(&policy, bytes, sizeof(policy));
  return S_OK;
}

HRESULT CIESecurity::SetZonePolicy(DWORD zone, ULONG mask, TPermission policy, URLZONEREG scope) noexcept {
  GUID key;
  RETURN_IF_FAILED(PrepareZonePolicy(mask, key));
  return m_zoneManager->SetZoneCustomPolicy(zone, key, reinterpret_cast<BYTE*>(&policy), sizeof(policy), scope);
}

HRESULT CIESecurity::PrepareZonePolicy(ULONG mask, GUID& key) noexcept {
  if (!m_zoneManager) {
    RETURN_IF_FAILED(
        CoCreateInstance(CLSID_InternetZoneManager, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&m_zoneManager)));
  }
  const wchar_t* text = GetContextKey(mask);
  return text ? IIDFromString(text, &key) : E_FAIL;
}

HRESULT CIESecurity::ReadSiteValue(Text site, ULONG mask, TPermission& value) {
  const wchar_t* name = GetContextKey(mask);
  CRegistryKey key;
  if (!name || FAILED(key.Open(HKEY_CURRENT_USER, SitePath(site).c_str()))) return E_FAIL;
  const std::optional<DWORD> number = key.ReadNumber(name);
  return number ? Platform::Output(static_cast<TPermission>(*number), &value) : E_FAIL;
}

HRESULT CIESecurity::WriteSiteValue(Text site, ULONG mask, TPermission value, const std::wstring& displayName) {
  const wchar_t* name = GetContextKey(mask);
  if (!name) return E_FAIL;
  CRegistryKey key;
  const HRESULT created = key.Create(HKEY_CURRENT_USER, SitePath(site).c_str());
  RETURN_IF_FAILED(created);
  if (created == S_OK) RETURN_IF_FAILED(key.WriteString(nullptr, displayName));
  return key.WriteNumber(name, static_cast<DWORD>(value));
}

std::wstring CIESecurity::ReadSiteDisplayName(Text site) {
  CRegistryKey key;
  if (FAILED(key.Open(HKEY_CURRENT_USER, SitePath(site).c_str()))) return {};
  const auto name = key.ReadString(nullptr, kNameCapacity);
  return name ? name->text : std::wstring();
}

HRESULT CIESecurity::DeleteSite(Text site) {
  const LSTATUS status = RegDeleteKeyW(HKEY_CURRENT_USER, SitePath(site).c_str());
  return status == ERROR_FILE_NOT_FOUND ? S_OK : HRESULT_FROM_WIN32(status);
}

std::vector<SecuritySettingsEntry> CIESecurity::EnumerateSites() {
  std::vector<SecuritySettingsEntry> entries;
  CRegistryKey sites;
  if (FAILED(sites.Open(HKEY_CURRENT_USER, kSitesPath))) return entries;
  wchar_t name[kNameCapacity];
  while (RegEnumKeyW(sites.Get(), entries.size(), name, kNameCapacity) == ERROR_SUCCESS) {
    SecuritySettingsEntry& entry = entries.emplace_back();
    entry.key = name;
    entry.displayName = ReadSiteDisplayName(name);
    for (auto& [mask, state] : entry.pairs) ReadSiteValue(name, mask, state);
  }
  return entries;
}
