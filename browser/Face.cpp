#include "browser/Face.h"

void DrawFace(HDC dc, const RECT& bounds) noexcept {
  constexpr Text kName = L"Orvix";
  Rectangle(dc, bounds.left, bounds.top, bounds.right, bounds.bottom);
  SetTextAlign(dc, TA_CENTER | TA_BASELINE);
  TextOutW(dc, static_cast<int>((LONGLONG{bounds.left} + bounds.right) / 2),
           static_cast<int>((LONGLONG{bounds.top} + bounds.bottom) / 2), kName.data(), kName.size());
}
