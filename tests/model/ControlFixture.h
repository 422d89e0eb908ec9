#pragma once

#include "platform/Win32.h"

#include <gmock/gmock.h>

#include <utility>

#include "tests/support/ControlSite.h"
#include "tests/support/Dll.h"

namespace Testing {

/// The root object as a control, in a site.
class CControlFixture : public testing::Test {
 protected:
  using Calls = CControlSite::Calls;
  using Size = std::pair<LONG, LONG>;

  CControlFixture() {
    Platform::Create<CControlSite>(m_site.GetAddressOf());
    m_control->SetClientSite(m_site.Get());
  }

  template <class Interface>
  ComPtr<Interface> As() const {
    return Platform::Query<Interface>(m_control.Get());
  }

  HRESULT DoVerb(LONG verb) const {
    return m_control->DoVerb(verb, nullptr, m_site.Get(), 0, m_site->Window(), &CControlSite::kPosition);
  }

  /// The control's window, as its container finds it.
  HWND Child() const { return GetWindow(m_site->Window(), GW_CHILD); }

  HRESULT Resize(SIZEL extent) const { return m_control->SetExtent(DVASPECT_CONTENT, &extent); }

  Size Extent() const {
    SIZEL extent{};
    EXPECT_EQ(m_control->GetExtent(DVASPECT_CONTENT, &extent), S_OK);
    return {extent.cx, extent.cy};
  }

  ComPtr<CControlSite> m_site;
  ComPtr<IOleObject> m_control = CreateInstance<IOleObject>(CLSID_Orvix);
};

}  // namespace Testing
