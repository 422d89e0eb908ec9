#include "browser/IESecurityDlgBase.h"

#include "platform/Module.h"
#include "resources/dialogs/Dialogs.h"
#include "resources/pictures/Pictures.h"

namespace {

constexpr LONG kHeadingHeight = 16;

/// Gives a window its icon of one kind, which must outlive the window.
Platform::UniqueIcon SetIcon(HWND window, WPARAM kind, int widthMetric, int heightMetric) noexcept {
  HANDLE icon = LoadImageW(Platform::ModuleInstance(), MAKEINTRESOURCEW(IDI_DIALOG), IMAGE_ICON,
                           GetSystemMetrics(widthMetric), GetSystemMetrics(heightMetric), LR_DEFAULTCOLOR);
  SendMessageW(window, WM_SETICON, kind, reinterpret_cast<LPARAM>(icon));
  return Platform::UniqueIcon(static_cast<HICON>(icon));
}

/// Without this, the Latin names and the punctuation of an Arabic or Hebrew sentence would stand in the wrong places.
void ReadFromRightToLeft(HWND dialog) noexcept {
  for (HWND control = GetWindow(dialog, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
    SetWindowLongW(control, GWL_EXSTYLE, GetWindowLongW(control, GWL_EXSTYLE) | WS_EX_RTLREADING);
  }
}

}  // namespace

std::optional<LRESULT> CIESecurityDlgBase::ProcessWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: Initialize(); return TRUE;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      return OnControlColor(reinterpret_cast<HDC>(wParam), GetDlgCtrlID(reinterpret_cast<HWND>(lParam)));
    case WM_DRAWITEM:
      if (wParam != IDC_HEADING) return FALSE;
      DrawHeading(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_COMMAND: LOWORD(wParam) == IDCANCEL ? End(IDCANCEL) : OnCommand(LOWORD(wParam)); return 0;
    case WM_ERASEBKGND: PaintBackground(Window(), reinterpret_cast<HDC>(wParam)); return TRUE;
    default: return std::nullopt;
  }
}

void CIESecurityDlgBase::Initialize() {
  CenterWindow();
  m_largeIcon = SetIcon(Window(), ICON_BIG, SM_CXICON, SM_CYICON);
  m_smallIcon = SetIcon(Window(), ICON_SMALL, SM_CXSMICON, SM_CYSMICON);

  const std::wstring language = ClientUiLanguageOrEnglish();
  if (language == L"ar" || language == L"he") ReadFromRightToLeft(Window());
  CLocalization texts(language);
  OnInitDialog(texts);
}

std::optional<LRESULT> CIESecurityDlgBase::OnControlColor(HDC dc, int id) const noexcept {
  switch (id) {
    case IDC_HEADING: return reinterpret_cast<LRESULT>(OnBand(dc));
    case IDC_MESSAGE:
    case IDC_ALLOW_SITE:
    case IDC_ALLOW_ONCE:
    case IDC_DENY_SITE:
    case IDC_LIST_HEADING:
    case IDC_TREE_HEADING: return reinterpret_cast<LRESULT>(OnBody(dc));
    default: return std::nullopt;
  }
}

void CIESecurityDlgBase::DrawHeading(const DRAWITEMSTRUCT& item) {
  const std::wstring text = Platform::WindowText(item.hwndItem);
  LOGFONTW face{};
  GetObjectW(GetCurrentObject(item.hDC, OBJ_FONT), sizeof(face), &face);
  face.lfHeight = kHeadingHeight;
  face.lfWeight |= FW_BOLD;
  const Platform::UniqueGdiObject<HFONT> font(CreateFontIndirectW(&face));
  const Platform::CScopedSelection selection(item.hDC, font.get());

  const UINT wrapped =
      DT_WORDBREAK | (GetWindowLongW(item.hwndItem, GWL_EXSTYLE) & WS_EX_RTLREADING ? DT_RTLREADING : 0);
  const UINT oneLine = wrapped | DT_SINGLELINE | DT_VCENTER;
  RECT needed = item.rcItem;
  DrawTextW(item.hDC, text.c_str(), -1, &needed, oneLine | DT_CALCRECT);
  RECT area = item.rcItem;
  DrawTextW(item.hDC, text.c_str(), -1, &area, needed.right <= area.right ? oneLine : wrapped);
}
