// The gate, and the rest of what the root is to a web page.
#include "browser/Face.h"
#include "model/root/Shapes.h"

HRESULT COrvix::FinalConstruct() {
  SetDefaultZonePolicies();
  return S_OK;
}

HRESULT COrvix::EnsureSite() { return KeepSite(ClientSite()); }

HRESULT COrvix::CheckSecurityContext(TApiSecurityContext context, bool mayPrompt) noexcept {
  return HasUntrustedCaller() ? CheckApiSecurityContext(context, mayPrompt) : S_OK;
}

HRESULT COrvix::EnableApiSecurityContext(TApiSecurityContext context) noexcept {
  return Serve(kUngated, {}, [&] { return CIESecurity::EnableApiSecurityContext(context); });
}

HRESULT COrvix::get_ApiSecurityContextEnabled(TApiSecurityContext context, VARIANT_BOOL* result) noexcept {
  return IsApiSecurityContextEnabled(context, result);
}

HRESULT COrvix::OnDraw(HDC dc, const RECT& bounds) {
  DrawFace(dc, bounds);
  return S_OK;
}
