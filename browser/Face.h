#pragma once

#include "platform/Win32.h"

/// Draws what a form or a page shows of the control: a frame with the product's name in its middle.
void DrawFace(HDC dc, const RECT& bounds) noexcept;
