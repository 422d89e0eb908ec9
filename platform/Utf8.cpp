/*
 * Converts between UTF-16 and UTF-8 with explicit lengths, so no NUL is needed or counted.
 */
#include "platform/Utf8.h"

namespace Platform {

std::string ToUtf8(Text text) {
  const auto length = static_cast<int>(text.size());
  // The first call only measures. Empty text makes it return 0, which gives an empty string.
  std::string bytes(WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), length, bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr);
  return bytes;
}

std::wstring FromUtf8(std::string_view bytes) {
  const auto length = static_cast<int>(bytes.size());
  std::wstring text(bytes.size(), L'\0');  // No byte gives more than one UTF-16 unit.
  // Shrinks to the units written: a character of two bytes leaves one unit.
  text.resize(MultiByteToWideChar(CP_UTF8, 0, bytes.data(), length, text.data(), length));
  return text;
}

}  // namespace Platform
