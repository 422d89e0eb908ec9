#include "browser/IESecurityPaintBkgnd.h"

#include "platform/Gdi.h"

namespace {

// In pixels.
constexpr int kFrameWidth = 10;
constexpr int kCornerSize = 7;
constexpr int kUpperBandHeight = 45;
constexpr int kLowerBandHeight = 43;

}  // namespace

void CIESecurityPaintBkgnd::PaintBackground(HWND dialog, HDC dc) const noexcept {
  RECT area{};
  GetClientRect(dialog, &area);
  FillRect(dc, &area, m_frameBrush.get());

  InflateRect(&area, -kFrameWidth, -kFrameWidth);
  const Platform::CScopedSelection brush(dc, m_bandBrush.get());
  const Platform::CScopedSelection pen(dc, m_bandPen.get());
  RoundRect(dc, area.left, area.top, area.right, area.bottom, kCornerSize, kCornerSize);

  area.top += kUpperBandHeight;
  area.bottom -= kLowerBandHeight;
  FillRect(dc, &area, m_bodyBrush.get());
}

HBRUSH CIESecurityPaintBkgnd::OnBand(HDC dc) const noexcept {
  SetBkColor(dc, kBandColor);
  return m_bandBrush.get();
}

HBRUSH CIESecurityPaintBkgnd::OnBody(HDC dc) const noexcept {
  SetBkColor(dc, kBodyColor);
  return m_bodyBrush.get();
}
