/*
 * Checks that an exception thrown while a control draws is contained on both ways into OnDraw: a
 * request for a metafile turns it into a result code, and the painting of the in-place window
 * completes in spite of it.
 */
#include <gmock/gmock.h>

#include "platform/Control.h"
#include "tests/support/ControlSite.h"

#include "OrvixAuto.h"

namespace {

// Counts before it throws, so that a test can tell that drawing was really tried.
class CFailingControl : public Platform::CObject<Platform::CControl<Orvix>> {
 public:
  int attempts = 0;

 private:
  HRESULT OnDraw(HDC, const RECT&) override {
    ++attempts;
    throw std::bad_alloc();
  }
};

TEST(Control, AnExceptionInDrawingLeavesNeitherAMethodNorTheWindow) {
  ComPtr<Testing::CControlSite> site;
  ComPtr<CFailingControl> control;
  Platform::Create<Testing::CControlSite>(site.GetAddressOf());
  Platform::Create<CFailingControl>(control.GetAddressOf());
  FORMATETC format{CF_METAFILEPICT, nullptr, DVASPECT_CONTENT, -1, TYMED_MFPICT};
  STGMEDIUM medium;
  // The bad_alloc from OnDraw must come back as the matching result code.
  EXPECT_EQ(control->GetData(&format, &medium), E_OUTOFMEMORY);

  control->SetClientSite(site.Get());
  ASSERT_EQ(control->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, nullptr, 0, nullptr, nullptr), S_OK);
  HWND window = GetWindow(site->Window(), GW_CHILD);
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  // GetData accounts for one attempt, so a count above one proves that the window tried to paint
  // too.
  EXPECT_GT(control->attempts, 1);
  // An area left invalid would bring WM_PAINT back again and again.
  EXPECT_FALSE(GetUpdateRect(window, nullptr, FALSE));
}

}  // namespace
