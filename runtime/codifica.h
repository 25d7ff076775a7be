#pragma once
// The text of a file that a teacher wrote with whatever editor was at hand
// (a record file, the school's menu file), as UTF-8.

#include <string>
#include <string_view>

namespace vorbello {

// The text of the file's bytes, as UTF-8, read as the editors save it:
// - a UTF-8 byte-order mark is dropped, the rest read as below;
// - UTF-16 little- or big-endian with its byte-order mark ("Unicode" in
//   Windows' Notepad) is decoded, surrogate pairs included; an unpaired
//   surrogate, and an odd byte at the end, each become U+FFFD;
// - otherwise valid UTF-8 is kept as it is, and anything else is read as
//   Windows-1252 ("ANSI"), one character per byte.
std::string testoDaByte(std::string_view byte);

// UTF-16 code units as UTF-8, surrogate pairs included; an unpaired
// surrogate becomes U+FFFD.
std::string utf8DaUtf16(std::u16string_view testo);

} // namespace vorbello
