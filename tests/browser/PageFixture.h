#pragma once

#include "resources/dialogs/Dialogs.h"
#include "tests/browser/BrowserFixture.h"
#include "tests/client/StandInClient.h"
#include "tests/support/Dll.h"
#include "tests/support/PageSite.h"

namespace Testing {

/// The control in a page of the internet zone, in security mode, and a client that it is not attached to yet.
class CPageFixture : public CBrowserFixture {
 protected:
  static constexpr Text kUrl = L"http://example.com/page.html";
  static constexpr Text kSite = L"687474703a6578616d706c652e636f6d03000000";  // "http:example.com" and its zone.

  CPageFixture() {
    m_client.Answer("GET MUTE", "MUTE OFF");
    Load(kUrl);
  }

  /// Puts a new control into a new page.
  void Load(Text url) {
    m_orvix = CreateInstance<IOrvix>(CLSID_Orvix);
    m_site = PutInPage(m_orvix.Get(), url);
  }

  /// Calls a method of the voice context, which must reach the client exactly when it succeeds.
  HRESULT UseVoice() {
    VARIANT_BOOL mute;
    m_orvix->ResetCache();
    const HRESULT result = m_orvix->get_Mute(&mute);
    EXPECT_EQ(m_client.TakeLines().empty(), FAILED(result));
    return result;
  }

  HRESULT Enable(int mask) const { return m_orvix->EnableApiSecurityContext(static_cast<TApiSecurityContext>(mask)); }

  /// The user will choose this answer in the next prompt, and press OK.
  void Answer(int choice) {
    m_user.Expect([choice](HWND prompt) {
      Press(prompt, choice);
      Press(prompt, IDOK);
    });
  }

  CStandInClient m_client;
  ComPtr<IOrvix> m_orvix;
  ComPtr<CPageSite> m_site;
};

}  // namespace Testing
