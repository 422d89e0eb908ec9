#pragma once

#include "platform/Win32.h"

#include <gmock/gmock.h>

#include <string>

#include "tests/support/DialogUser.h"
#include "tests/support/RegistrySandbox.h"
#include "tests/support/ZoneManager.h"

namespace Testing {

/// A browser whose user has decided nothing yet, and whose navigations find the library's protocol handler.
class CBrowserFixture : public testing::Test {
 protected:
  CBrowserFixture();
  ~CBrowserFixture() override { CoRevokeClassObject(m_handlerCookie); }

  /// Follows a link through the system's URL moniker.
  static HRESULT Navigate(const wchar_t* url, std::string* page = nullptr);

  static void SetClientLanguage(const std::wstring& code);
  static void PutInZone(const std::wstring& domain, DWORD zone);

  static std::wstring SitePath(Text site);
  static void StoreSite(Text site, const std::wstring& name, ULONG mask, DWORD value);

  /// A site's name and its values for voice, messaging, account and contacts, as in "example.com 2 - 3 -";
  /// empty when it has no key.
  static std::string StoredSite(Text site);

  CRegistrySandbox m_registry;
  CZoneManager m_zones;
  CDialogUser m_user;

 private:
  DWORD m_handlerCookie = 0;
};

}  // namespace Testing
