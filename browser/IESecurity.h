#pragma once

#include "platform/Win32.h"

#include <urlmon.h>

#include <string>
#include <vector>

#include "browser/Permissions.h"

/// Decides which API security contexts a web page may use: by its zone, by its site, and by asking the user.
class CIESecurity {
 public:
  virtual ~CIESecurity() = default;

  /// S_OK when the page may use the context, E_ACCESSDENIED when not, or the failure to learn about the page.
  /// A prompt runs a message loop, so the page's script and the control's events may re-enter the caller; while it is
  /// open, a call that would need another prompt is refused.
  HRESULT CheckApiSecurityContext(ULONG mask, bool mayPrompt) noexcept;

  /// Checks each context of `mask` in turn, with prompts, and stops at the first that is refused.
  HRESULT EnableApiSecurityContext(ULONG mask) noexcept;

  /// Whether every context of `mask` is allowed as things stand. It asks nobody and decides nothing.
  HRESULT IsApiSecurityContextEnabled(ULONG mask, VARIANT_BOOL* enabled) noexcept;

  // The zones' custom policies, which the browser keeps. A failed read leaves its output alone.

  /// Gives each of the five zones its usual policies where the current user has none yet.
  void SetDefaultZonePolicies() noexcept;
  HRESULT SetDefaultZonePolicies(DWORD zone, URLTEMPLATE level, URLZONEREG scope) noexcept;
  HRESULT GetZonePolicy(DWORD zone, ULONG mask, TPermission& policy, URLZONEREG scope) noexcept;
  HRESULT SetZonePolicy(DWORD zone, ULONG mask, TPermission policy, URLZONEREG scope) noexcept;

  // The sites' values in the current user's registry. A failed change gives the system's reason, to show to the user.

  static HRESULT ReadSiteValue(Text site, ULONG mask, TPermission& value);
  static HRESULT WriteSiteValue(Text site, ULONG mask, TPermission value, const std::wstring& displayName);
  static HRESULT DeleteSite(Text site);
  static std::vector<SecuritySettingsEntry> EnumerateSites();

 protected:
  /// Succeeds once the page's site is known. A control overrides it with `return KeepSite(its client site)`.
  virtual HRESULT EnsureSite() { return E_NOTIMPL; }

  /// Keeps the first site it is given; E_FAIL while there is none.
  HRESULT KeepSite(IUnknown* site) noexcept;

 private:
  /// What the stores know a page by.
  struct PageOrigin {
    DWORD zone = 0;
    std::wstring siteId;
  };

  // The decision.
  HRESULT EvaluateApiSecurityContext(ULONG mask, bool& allowed);
  HRESULT ResolveApiSecurityContext(ULONG mask, bool mayPrompt);
  HRESULT AskUser(ULONG mask, Text siteId);
  TPermission HighestPermission(const PageOrigin& origin, ULONG mask);
  static const wchar_t* GetContextKey(ULONG mask) noexcept;
  TPermission GetContextState(ULONG mask) const noexcept;
  void SetContextState(ULONG mask, TPermission state) noexcept;

  // The page.
  HRESULT GetPageOrigin(PageOrigin& origin);
  HRESULT GetPageUrl(std::wstring& url);
  HRESULT GetPageZone(DWORD& zone);
  HRESULT GetPageHost(std::wstring& host);
  HRESULT GetSiteSecurityId(std::wstring& id);
  HRESULT GetSiteWindow(HWND& window) const noexcept;
  HRESULT GetHostSecurityManager() noexcept;

  // The stores.
  static TPermission GetDefaultPolicy(URLTEMPLATE level, ULONG mask) noexcept;
  HRESULT EnsureDefaultZonePolicy(DWORD zone, URLTEMPLATE level, ULONG mask, URLZONEREG scope) noexcept;
  HRESULT PrepareZonePolicy(ULONG mask, GUID& key) noexcept;
  static std::wstring ReadSiteDisplayName(Text site);

  std::remove_const_t<decltype(kApiSecurityContexts)> m_contexts = kApiSecurityContexts;
  ComPtr<IInternetZoneManager> m_zoneManager;
  ComPtr<IInternetHostSecurityManager> m_hostSecurityManager;
  ComPtr<IUnknown> m_pageSite;
  bool m_prompting = false;
};
