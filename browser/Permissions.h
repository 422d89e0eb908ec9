// The four API security contexts, and the one scale on which zones, sites and the user decide about them.
#pragma once

#include "platform/Win32.h"

#include <array>
#include <string>

#include "OrvixAuto.h"

/// The values are stored. Where several sources have one, the highest holds.
enum class TPermission : LONG { kNone = -1, kAllow = 0, kAsk = 1, kAllowSite = 2, kDeny = 3 };

/// A context, and what has been decided about it.
struct ApiSecurityContextEntry {
  ULONG mask;
  const wchar_t* key;  // Names both the zones' custom policy and the value in a site's key.
  TPermission state;
};

inline constexpr auto kApiSecurityContexts = std::to_array<ApiSecurityContextEntry>({
    {apiContextVoice, L"{911C462E-7B20-4C47-92C8-DFEE47F59AB9}", TPermission::kAsk},
    {apiContextMessaging, L"{869D9DF0-8ED7-4CC6-BD87-C9B094808950}", TPermission::kAsk},
    {apiContextAccount, L"{0D9131FE-AAD5-4AE0-AA07-0DF8737E202A}", TPermission::kAsk},
    {apiContextContacts, L"{0F91D0F7-5C62-45EF-A097-9D8BB7B4D0AA}", TPermission::kAsk},
});

/// The permissions of one zone or one site.
struct SecuritySettingsEntry {
  struct Pair {
    ULONG mask;
    TPermission state;
  };

  LONG id = -1;  // The zone's number; -1 for a site.
  std::wstring key;
  std::wstring displayName;
  std::array<Pair, kApiSecurityContexts.size()> pairs{{{apiContextVoice, TPermission::kNone},
                                                       {apiContextMessaging, TPermission::kNone},
                                                       {apiContextAccount, TPermission::kNone},
                                                       {apiContextContacts, TPermission::kNone}}};
  bool removed = false;
};
