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
// - UTF-16 without a byte-order mark (what iconv and some Windows tools
//   write) is told by its zero bytes, as Windows' own text detection tells
//   it: an even number of bytes, more than half of the code units with a
//   zero byte on one side and a byte that is not zero on the other, and
//   hardly any the other way round. A UTF-8 or Windows-1252 text holds no
//   zero byte, so it is never taken for one;
// - otherwise valid UTF-8 is kept as it is, and anything else is read as
//   Windows-1252 ("ANSI"), one character per byte.
std::string testoDaByte(std::string_view byte);

// The text, as UTF-8, with each control character (C0 and C1, NUL and tab
// included, and DEL) and each line or paragraph separator made a blank, one
// for one: what a label shows and a screen reader gets, never cut short by a
// NUL. Line breaks (CR and LF) stay as the file holds them: a record file
// that ends in one gives a caption that ends in it.
std::string controlliComeBianchi(std::string_view utf8);

// UTF-16 code units as UTF-8, surrogate pairs included; an unpaired
// surrogate becomes U+FFFD.
std::string utf8DaUtf16(std::u16string_view testo);

} // namespace vorbello
