#pragma once
// Text at the edge between the game (UTF-8) and the Windows API (UTF-16).
// An invalid sequence becomes U+FFFD on the way in, never an error.

#include <string>
#include <string_view>

namespace vorbello::win32 {

std::wstring largo(std::string_view utf8);
std::string stretto(std::wstring_view utf16);

} // namespace vorbello::win32
