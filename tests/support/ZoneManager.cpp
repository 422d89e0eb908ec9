#include "tests/support/ZoneManager.h"

#include <bit>
#include <cstring>
#include <stdexcept>

namespace Testing {
namespace {

constexpr ULONG kContexts[] = {1, 2, 4, 8};

std::wstring GuidText(REFGUID guid) {
  wchar_t text[39];
  StringFromGUID2(guid, text, std::size(text));
  return text;
}

}  // namespace

const wchar_t* ContextKey(ULONG mask) {
  // Spelled out here too, because users' stored permissions depend on them.
  constexpr const wchar_t* kKeys[] = {
      L"{911C462E-7B20-4C47-92C8-DFEE47F59AB9}", L"{869D9DF0-8ED7-4CC6-BD87-C9B094808950}",
      L"{0D9131FE-AAD5-4AE0-AA07-0DF8737E202A}", L"{0F91D0F7-5C62-45EF-A097-9D8BB7B4D0AA}"};
  return kKeys[std::countr_zero(mask)];
}

CZoneManager::CZoneManager() {
  if (FAILED(CoRegisterClassObject(CLSID_InternetZoneManager, &m_factory, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE,
                                   &m_cookie))) {
    throw std::runtime_error("The zone manager cannot be registered");
  }
}

void CZoneManager::Set(DWORD zone, ULONG mask, LONG value, URLZONEREG scope, size_t size) {
  for (const ULONG context : kContexts) {
    if (mask & context) m_policies[{zone, ContextKey(context), scope}].assign(reinterpret_cast<char*>(&value), size);
  }
}

std::string CZoneManager::Policies(DWORD zone) const {
  std::string text;
  for (const ULONG context : kContexts) {
    const auto found = m_policies.find({zone, ContextKey(context), URLZONEREG_HKCU});
    if (found == m_policies.end()) {
      text += " -";
    } else if (LONG value = 0; found->second.size() == sizeof(value)) {
      std::memcpy(&value, found->second.data(), sizeof(value));
      text += ' ' + std::to_string(value);
    } else {
      text += " ?";
    }
  }
  return text.substr(1);
}

HRESULT CZoneManager::QueryInterface(REFIID iid, void** out) noexcept {
  *out = iid == IID_IUnknown || iid == IID_IInternetZoneManager ? static_cast<IInternetZoneManager*>(this) : nullptr;
  if (!*out) return E_NOINTERFACE;
  AddRef();
  return S_OK;
}

HRESULT CZoneManager::GetZoneCustomPolicy(DWORD zone, REFGUID key, BYTE** policy, DWORD* size, URLZONEREG scope) {
  const auto found = m_policies.find({zone, GuidText(key), scope});
  if (found == m_policies.end()) return HRESULT_FROM_WIN32(ERROR_NOT_FOUND);
  // Zeros follow a short policy, so that reading past its end gives "allow".
  const std::string padded = found->second + std::string(sizeof(LONG), '\0');
  *policy = static_cast<BYTE*>(std::memcpy(CoTaskMemAlloc(padded.size()), padded.data(), padded.size()));
  *size = found->second.size();
  return S_OK;
}

HRESULT CZoneManager::SetZoneCustomPolicy(DWORD zone, REFGUID key, BYTE* policy, DWORD size, URLZONEREG scope) {
  RETURN_IF_FAILED(writeResult);
  m_policies[{zone, GuidText(key), scope}].assign(reinterpret_cast<char*>(policy), size);
  return S_OK;
}

}  // namespace Testing
