#pragma once

#include "platform/Win32.h"

#include "platform/Handles.h"

/// Paints a dialog as a blue frame around a white body, with a light band above for the heading and one below.
class CIESecurityPaintBkgnd {
 protected:
  void PaintBackground(HWND dialog, HDC dc) const noexcept;

  /// Prepare a control's device context for what lies behind it, and give the brush for that.
  HBRUSH OnBand(HDC dc) const noexcept;
  HBRUSH OnBody(HDC dc) const noexcept;

 private:
  static constexpr COLORREF kFrameColor = RGB(0, 175, 240);
  static constexpr COLORREF kBandColor = RGB(179, 231, 251);
  static constexpr COLORREF kBodyColor = RGB(255, 255, 255);

  Platform::UniqueGdiObject<HBRUSH> m_bodyBrush{CreateSolidBrush(kBodyColor)};
  Platform::UniqueGdiObject<HBRUSH> m_frameBrush{CreateSolidBrush(kFrameColor)};
  Platform::UniqueGdiObject<HBRUSH> m_bandBrush{CreateSolidBrush(kBandColor)};
  Platform::UniqueGdiObject<HPEN> m_bandPen{CreatePen(PS_SOLID, 1, kBandColor)};
};
