// Writes what the library shows into the current folder as PPM files, in the language that ORVIX_LANGUAGE names.
#include <fstream>
#include <span>

#include "platform/Gdi.h"
#include "tests/browser/BrowserFixture.h"
#include "tests/support/Dll.h"
#include "tests/support/PageSite.h"

namespace {

using namespace Testing;

/// Paints a picture of the given size and writes it to a file.
void Save(const std::string& name, SIZE size, const std::function<void(HDC)>& paint) {
  BITMAPINFO format{};
  // The negative height puts the top row first, as PPM wants it, and 32 bits a pixel leave no
  // padding between rows, so the pixels can be read as one run.
  format.bmiHeader = {sizeof(BITMAPINFOHEADER), size.cx, -size.cy, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* pixels = nullptr;
  const Platform::UniqueGdiObject<HBITMAP> bitmap(
      CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &pixels, nullptr, 0));
  const Platform::Unique<HDC, DeleteDC> dc(CreateCompatibleDC(nullptr));
  // Declared last so that it is undone first: a bitmap cannot be deleted while a device context
  // has it selected.
  const Platform::CScopedSelection selection(dc.get(), bitmap.get());
  paint(dc.get());
  // GDI may hold drawing calls back, so they must be carried out before the pixels are read
  // directly.
  GdiFlush();

  std::ofstream file(name + ".ppm", std::ios::binary);
  file << "P6 " << size.cx << ' ' << size.cy << " 255\n";
  for (const RGBQUAD& pixel : std::span(static_cast<const RGBQUAD*>(pixels), size.cx * size.cy)) {
    file << pixel.rgbRed << pixel.rgbGreen << pixel.rgbBlue;
  }
}

class CScreenshots : public CBrowserFixture {
 protected:
  CScreenshots() {
    if (const wchar_t* language = _wgetenv(L"ORVIX_LANGUAGE")) SetClientLanguage(language);
  }

  void PhotographNextDialog(const std::string& name) {
    // The name is copied because the dialog opens only after this method has returned.
    m_user.Expect([name](HWND dialog) {
      SendMessageW(dialog, WM_NCACTIVATE, TRUE, 0);  // There is no window manager to do this.
      // Paints at once whatever is still pending, child controls included; otherwise the copy
      // could show blank areas.
      RedrawWindow(dialog, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
      RECT area;
      GetWindowRect(dialog, &area);
      const SIZE size{area.right - area.left, area.bottom - area.top};
      Save(name, size, [&](HDC dc) {
        // Covers the title bar and frame too, which matches the size taken from GetWindowRect.
        HDC window = GetWindowDC(dialog);
        BitBlt(dc, 0, 0, size.cx, size.cy, window, 0, 0, SRCCOPY);
        ReleaseDC(dialog, window);
      });
    });
  }

  ComPtr<IOrvix> m_orvix = CreateInstance<IOrvix>(CLSID_Orvix);
};

TEST_F(CScreenshots, Prompt) {
  PutInPage(m_orvix.Get(), L"http://www.example.com/");
  PhotographNextDialog("prompt");
  m_orvix->EnableApiSecurityContext(apiContextVoice);
}

TEST_F(CScreenshots, ZoneSettings) {
  PhotographNextDialog("zone-settings");
  Navigate(L"orvixauto:openzonesettings");
}

TEST_F(CScreenshots, SiteSettings) {
  // Stored before the dialog opens, with 2 for allowed and 3 for denied, so that there are sites
  // to list.
  StoreSite(L"01", L"www.example.com", apiContextVoice, 2);
  StoreSite(L"01", L"www.example.com", apiContextMessaging, 3);
  StoreSite(L"02", L"www.example.org", apiContextVoice, 3);
  PhotographNextDialog("site-settings");
  Navigate(L"orvixauto:openhostsettings");
}

TEST_F(CScreenshots, Face) {
  static constexpr RECTL kBounds{0, 0, 192, 96};
  // The bounds start at zero, so their right and bottom edges are also the picture's size.
  Save("face", {kBounds.right, kBounds.bottom}, [&](HDC dc) {
    const auto view = Platform::Query<IViewObject>(m_orvix.Get());
    EXPECT_EQ(view->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, dc, &kBounds, nullptr, nullptr, 0), S_OK);
  });
}

}  // namespace
