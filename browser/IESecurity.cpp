// CIESecurity: the decision.
#include "browser/IESecurity.h"

#include <algorithm>

#include "browser/IESecurityDlg.h"
#include "platform/Result.h"
#include "platform/Scope.h"

using enum TPermission;

namespace {

constexpr ULONG kAllContexts = apiContextVoice | apiContextMessaging | apiContextAccount | apiContextContacts;

constexpr bool Allows(TPermission permission) noexcept { return permission == kAllow || permission == kAllowSite; }

}  // namespace

HRESULT CIESecurity::CheckApiSecurityContext(ULONG mask, bool mayPrompt) noexcept {
  if (GetContextState(mask) == kAsk) {
    RETURN_IF_FAILED(Platform::Barrier([&] { return ResolveApiSecurityContext(mask, mayPrompt); }));
  }
  return GetContextState(mask) == kAllow ? S_OK : E_ACCESSDENIED;
}

HRESULT CIESecurity::EnableApiSecurityContext(ULONG mask) noexcept {
  if (mask & ~kAllContexts) return E_INVALIDARG;
  for (const ApiSecurityContextEntry& context : m_contexts) {
    if ((mask & context.mask) && CheckApiSecurityContext(context.mask, true) != S_OK) return E_ACCESSDENIED;
  }
  return S_OK;
}

HRESULT CIESecurity::IsApiSecurityContextEnabled(ULONG mask, VARIANT_BOOL* enabled) noexcept {
  if (!enabled) return E_POINTER;
  if (mask & ~kAllContexts) return E_INVALIDARG;
  *enabled = VARIANT_FALSE;
  return Platform::Barrier([&] {
    for (const ApiSecurityContextEntry& context : m_contexts) {
      bool allowed = true;
      if (mask & context.mask) RETURN_IF_FAILED(EvaluateApiSecurityContext(context.mask, allowed));
      if (!allowed) return S_OK;
    }
    return Platform::Output(VARIANT_TRUE, enabled);
  });
}

HRESULT CIESecurity::EvaluateApiSecurityContext(ULONG mask, bool& allowed) {
  PageOrigin origin;
  RETURN_IF_FAILED(GetPageOrigin(origin));
  const TPermission state = GetContextState(mask);
  allowed = Allows(state == kAsk ? HighestPermission(origin, mask) : state);
  return S_OK;
}

HRESULT CIESecurity::ResolveApiSecurityContext(ULONG mask, bool mayPrompt) {
  PageOrigin origin;
  RETURN_IF_FAILED(GetPageOrigin(origin));
  const TPermission highest = HighestPermission(origin, mask);
  // A second prompt over the first could undo its answer, so while one is open a call that needs one stays undecided.
  if (highest == kNone || highest == kAsk) return mayPrompt && !m_prompting ? AskUser(mask, origin.siteId) : S_OK;
  SetContextState(mask, Allows(highest) ? kAllow : kDeny);
  return S_OK;
}

HRESULT CIESecurity::AskUser(ULONG mask, Text siteId) {
  HWND parent = nullptr;
  std::wstring host;
  RETURN_IF_FAILED(GetSiteWindow(parent));
  RETURN_IF_FAILED(GetPageHost(host));

  const Platform::CScopedValue prompting(m_prompting, true);
  CIESecurityDlg prompt(mask, host, kAsk);
  if (prompt.DoModal(parent) != IDOK) return S_OK;
  const TPermission answer = prompt.Answer();
  // The registry's own E_ACCESSDENIED would read as the user's refusal.
  if (answer != kAsk && FAILED(WriteSiteValue(siteId, mask, answer, host))) return E_FAIL;
  SetContextState(mask, answer == kDeny ? kDeny : kAllow);
  return S_OK;
}

TPermission CIESecurity::HighestPermission(const PageOrigin& origin, ULONG mask) {
  TPermission highest = kNone;
  TPermission value = kNone;
  const auto count = [&](HRESULT read) {
    // A stored value outside the scale denies; a negative one would otherwise lose against any that allows.
    if (SUCCEEDED(read)) highest = std::max(highest, value >= kAllow && value <= kDeny ? value : kDeny);
  };
  count(GetZonePolicy(origin.zone, mask, value, URLZONEREG_HKCU));
  count(GetZonePolicy(origin.zone, mask, value, URLZONEREG_HKLM));
  count(ReadSiteValue(origin.siteId, mask, value));
  return highest;
}

const wchar_t* CIESecurity::GetContextKey(ULONG mask) noexcept {
  const auto* context = std::ranges::find(kApiSecurityContexts, mask, &ApiSecurityContextEntry::mask);
  return context != kApiSecurityContexts.end() ? context->key : nullptr;
}

TPermission CIESecurity::GetContextState(ULONG mask) const noexcept {
  const auto* context = std::ranges::find(m_contexts, mask, &ApiSecurityContextEntry::mask);
  return context != m_contexts.end() ? context->state : kDeny;
}

void CIESecurity::SetContextState(ULONG mask, TPermission state) noexcept {
  auto* context = std::ranges::find(m_contexts, mask, &ApiSecurityContextEntry::mask);
  if (context != m_contexts.end()) context->state = state;
}
