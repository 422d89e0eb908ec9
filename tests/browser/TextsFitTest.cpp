// Every language's texts must fit the controls that show them: a clipped line could hide what the user agrees to.
#include "platform/Dialog.h"
#include "platform/Gdi.h"
#include "platform/Utf8.h"
#include "resources/languages/Languages.h"
#include "tests/browser/PageFixture.h"

namespace {

using namespace Testing;

// What a control keeps of its width for itself, in pixels.
constexpr int kRadioCircleWidth = 16;
constexpr int kButtonEdgeWidth = 3;

/// How a control lays its text out, and in how much room.
struct Layout {
  HFONT font;
  UINT format;
  SIZE room;
};

std::optional<Layout> LayoutOf(HWND control, HFONT headingFont) {
  wchar_t kind[16];
  GetClassNameW(control, kind, std::size(kind));
  const LONG style = GetWindowLongW(control, GWL_STYLE);
  const auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
  RECT area;
  GetClientRect(control, &area);
  const SIZE room{area.right, area.bottom};
  if (lstrcmpiW(kind, L"Button") == 0) {
    switch (style & BS_TYPEMASK) {
      case BS_OWNERDRAW: return Layout{headingFont, DT_WORDBREAK, room};
      case BS_AUTORADIOBUTTON: return Layout{font, DT_WORDBREAK, {room.cx - kRadioCircleWidth, room.cy}};
      default: return Layout{font, DT_SINGLELINE, {room.cx - 2 * kButtonEdgeWidth, room.cy}};
    }
  }
  if (lstrcmpiW(kind, L"Static") != 0 || (style & SS_TYPEMASK) == SS_BITMAP) return std::nullopt;
  const UINT prefix = style & SS_NOPREFIX ? DT_NOPREFIX : 0;
  const bool oneLine = (style & SS_TYPEMASK) == SS_LEFTNOWORDWRAP;
  return Layout{font, prefix | (oneLine ? DT_SINGLELINE : DT_WORDBREAK | DT_EDITCONTROL), room};
}

/// The texts of the visible controls of `dialog` that run past their edges.
std::vector<std::string> Overflowing(HWND dialog) {
  const Platform::Unique<HDC, DeleteDC> dc(CreateCompatibleDC(nullptr));
  LOGFONTW face{};  // As the heading draws itself.
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0)), sizeof(face), &face);
  face.lfHeight = 16;
  face.lfWeight |= FW_BOLD;
  const Platform::UniqueGdiObject<HFONT> headingFont(CreateFontIndirectW(&face));

  std::vector<std::string> found;
  for (HWND control = GetWindow(dialog, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
    const auto layout = LayoutOf(control, headingFont.get());
    if (!IsWindowVisible(control) || !layout) continue;
    const std::wstring text = Platform::WindowText(control);
    const Platform::CScopedSelection selection(dc.get(), layout->font);
    std::vector<WORD> glyphs(text.size());
    GetGlyphIndicesW(dc.get(), text.c_str(), text.size(), glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS);
    if (std::ranges::count(glyphs, 0xFFFF)) continue;  // A script that this machine has no font for.
    RECT needed{0, 0, layout->room.cx, 0};
    DrawTextW(dc.get(), text.c_str(), -1, &needed, layout->format | DT_CALCRECT);
    if (needed.right > layout->room.cx || needed.bottom > layout->room.cy) found.push_back(Platform::ToUtf8(text));
  }
  return found;
}

using CTextsFitTest = CPageFixture;

TEST_F(CTextsFitTest, InEveryLanguageAndContext) {
  for (const auto& [code, id] : kLanguages) {
    // Codes that share a table are seen once.
    if (&code != &std::ranges::find(kLanguages, id, &LanguageResourceEntry::id)->code) continue;
    const std::string language = Platform::ToUtf8(code);
    const auto expectFit = [&](HWND dialog) {
      for (const std::string& text : Overflowing(dialog)) ADD_FAILURE() << language << " does not fit: " << text;
    };
    SetClientLanguage(std::wstring(code));
    for (const int mask : {apiContextVoice, apiContextMessaging, apiContextAccount, apiContextContacts}) {
      m_user.Expect(expectFit);  // And cancels, so that the next context prompts too.
      Enable(mask);
    }
    for (const wchar_t* settings : {L"orvixauto:openzonesettings", L"orvixauto:openhostsettings"}) {
      m_user.Expect(expectFit);
      Navigate(settings);
    }
  }
}

}  // namespace
