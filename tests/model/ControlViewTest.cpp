#include "platform/Scope.h"
#include "tests/model/ControlFixture.h"

namespace {

using ControlView = Testing::CControlFixture;
using testing::IsEmpty;

constexpr COLORREF kBlack = RGB(0, 0, 0), kWhite = RGB(255, 255, 255), kRed = RGB(255, 0, 0);
constexpr FORMATETC kPicture{CF_METAFILEPICT, nullptr, DVASPECT_CONTENT, -1, TYMED_MFPICT};

/// A red sheet to draw on.
class CCanvas {
 public:
  static constexpr RECT kBounds{0, 0, 120, 70};

  CCanvas() {
    SelectObject(Dc(), m_bitmap.get());
    SetDCBrushColor(Dc(), kRed);
    FillRect(Dc(), &kBounds, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
  }

  HDC Dc() const { return m_dc.get(); }

  /// Whether a black frame round white lies exactly on `face`.
  bool Shows(const RECT& face) const {
    return GetPixel(Dc(), face.left, face.top) == kBlack && GetPixel(Dc(), face.right - 1, face.bottom - 1) == kBlack &&
           GetPixel(Dc(), face.left + 2, face.top + 2) == kWhite && GetPixel(Dc(), face.right, face.bottom) == kRed;
  }

 private:
  Platform::UniqueGdiObject<HBITMAP> m_bitmap{CreateBitmap(kBounds.right, kBounds.bottom, 1, 32, nullptr)};
  Platform::Unique<HDC, DeleteDC> m_dc{CreateCompatibleDC(nullptr)};
};

TEST_F(ControlView, DrawsIntoTheBoundsAndLeavesTheDeviceAsItWas) {
  const CCanvas canvas;
  const RECT face{10, 10, 110, 60};
  EXPECT_EQ(OleDraw(m_control.Get(), DVASPECT_ICON, canvas.Dc(), &face), DV_E_DVASPECT);
  EXPECT_EQ(OleDraw(m_control.Get(), DVASPECT_CONTENT, canvas.Dc(), nullptr), E_INVALIDARG);
  EXPECT_FALSE(canvas.Shows(face));
  EXPECT_EQ(OleDraw(m_control.Get(), DVASPECT_CONTENT, canvas.Dc(), &face), S_OK);
  EXPECT_TRUE(canvas.Shows(face));
  EXPECT_EQ(GetTextAlign(canvas.Dc()), UINT{TA_LEFT | TA_TOP});
}

TEST_F(ControlView, ItsWindowPaintsTheFace) {
  ASSERT_EQ(DoVerb(OLEIVERB_INPLACEACTIVATE), S_OK);
  RedrawWindow(Child(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  const CCanvas canvas;
  HDC window = GetDC(Child());
  BitBlt(canvas.Dc(), 0, 0, 100, 50, window, 0, 0, SRCCOPY);
  ReleaseDC(Child(), window);
  EXPECT_TRUE(canvas.Shows({0, 0, 100, 50}));
}

TEST_F(ControlView, HandsOutItsFaceAsAMetafileAndInNoOtherFormat) {
  const auto data = As<IDataObject>();
  ComPtr<IEnumFORMATETC> formats;
  FORMATETC format[2];
  ULONG count = 0;
  ASSERT_EQ(data->EnumFormatEtc(DATADIR_GET, &formats), S_OK);
  formats->Next(2, format, &count);
  ASSERT_EQ(count, 1u);

  const CCanvas canvas;
  const SIZEL extent{MulDiv(100, 2540, GetDeviceCaps(canvas.Dc(), LOGPIXELSX)),
                     MulDiv(50, 2540, GetDeviceCaps(canvas.Dc(), LOGPIXELSY))};
  Resize(extent);
  STGMEDIUM medium;
  ASSERT_EQ(data->GetData(format, &medium), S_OK);
  const METAFILEPICT picture = *static_cast<METAFILEPICT*>(GlobalLock(medium.hMetaFilePict));
  GlobalUnlock(medium.hMetaFilePict);
  EXPECT_EQ(Size(picture.xExt, picture.yExt), Extent());
  SaveDC(canvas.Dc());
  SetMapMode(canvas.Dc(), picture.mm);
  SetViewportExtEx(canvas.Dc(), 100, 50, nullptr);
  EXPECT_TRUE(PlayMetaFile(canvas.Dc(), picture.hMF));
  RestoreDC(canvas.Dc(), -1);
  EXPECT_TRUE(canvas.Shows({0, 0, 100, 50}));
  ReleaseStgMedium(&medium);

  format->tymed = TYMED_HGLOBAL;
  EXPECT_EQ(data->GetData(format, &medium), DV_E_TYMED);
  format->cfFormat = CF_TEXT;
  EXPECT_EQ(data->GetData(format, &medium), DV_E_FORMATETC);
  EXPECT_EQ(medium.tymed, DWORD{TYMED_NULL});
}

TEST_F(ControlView, TellsItsSinksOfANewExtent) {
  FORMATETC format = kPicture;
  DWORD cookie = 0;
  ASSERT_EQ(As<IDataObject>()->DAdvise(&format, 0, m_site.Get(), &cookie), S_OK);
  ASSERT_EQ(As<IViewObject>()->SetAdvise(DVASPECT_CONTENT, 0, m_site.Get()), S_OK);
  Resize({100, 200});
  Resize({100, 200});
  EXPECT_EQ(m_site->TakeCalls(), (Calls{"OnDataChange", "OnViewChange"}));
  SIZEL extent{};
  EXPECT_EQ(As<IViewObject2>()->GetExtent(DVASPECT_CONTENT, -1, nullptr, &extent), S_OK);
  EXPECT_EQ(Size(extent.cx, extent.cy), Size(100, 200));

  EXPECT_EQ(As<IDataObject>()->DUnadvise(cookie), S_OK);
  As<IViewObject>()->SetAdvise(DVASPECT_CONTENT, ADVF_PRIMEFIRST | ADVF_ONLYONCE, m_site.Get());
  EXPECT_EQ(m_site->TakeCalls(), Calls{"OnViewChange"});
  Resize({1, 2});
  EXPECT_THAT(m_site->TakeCalls(), IsEmpty());
}

// A container that we did not write.
TEST_F(ControlView, LivesInWinesOwnContainer) {
  using CreateControl = HRESULT WINAPI(const wchar_t*, HWND, IStream*, IUnknown**, IUnknown**, REFIID, IUnknown*);
  static HMODULE host = LoadLibraryW(L"atl100.dll");
  const auto createControl = Platform::FindExport<CreateControl>(host, "AtlAxCreateControlEx");
  ASSERT_NE(createControl, nullptr);
  Testing::RegisterDll();
  ComPtr<IUnknown> container, control;
  ASSERT_EQ(createControl(L"OrvixAuto.Orvix", m_site->Window(), nullptr, &container, &control, IID_NULL, nullptr),
            S_OK);
  ASSERT_EQ(control.As(&m_control), S_OK);
  HWND window = nullptr;
  ASSERT_EQ(As<IOleWindow>()->GetWindow(&window), S_OK);
  EXPECT_TRUE(IsChild(m_site->Window(), window) && IsWindowVisible(window));
  EXPECT_EQ(DoVerb(OLEIVERB_UIACTIVATE), S_OK);
  EXPECT_EQ(GetFocus(), window);

  const CCanvas canvas;
  const RECT face{0, 0, 100, 50};
  EXPECT_EQ(OleDraw(control.Get(), DVASPECT_CONTENT, canvas.Dc(), &face), S_OK);
  EXPECT_TRUE(canvas.Shows(face));

  const Size given = Extent();
  ComPtr<IStream> stream;
  CreateStreamOnHGlobal(nullptr, TRUE, &stream);
  EXPECT_EQ(As<IPersistStreamInit>()->Save(stream.Get(), TRUE), S_OK);
  Resize({1, 1});
  stream->Seek({}, STREAM_SEEK_SET, nullptr);
  EXPECT_EQ(As<IPersistStreamInit>()->Load(stream.Get()), S_OK);
  EXPECT_EQ(Extent(), given);

  EXPECT_EQ(m_control->Close(OLECLOSE_NOSAVE), S_OK);
  EXPECT_FALSE(IsWindow(window));
  m_site->DestroyWindow();
  container.Reset();
  control.Reset();
  m_control.Reset();
  EXPECT_EQ(Testing::DllCanUnloadNow(), S_OK);
}

}  // namespace
