#pragma once

#include "platform/Win32.h"

#include <string>

namespace Platform {

std::string ToUtf8(Text text);

/// Bytes that are no UTF-8 become replacement characters.
std::wstring FromUtf8(std::string_view bytes);

}  // namespace Platform
