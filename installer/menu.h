#pragma once
// The school's menu file as the installer writes it from the properties an
// administrator gives msiexec: %ProgramData%\Vorbello\vorbello.ini, UTF-8
// without a byte-order mark, lines ending in CR LF.
//
//   [menu]
//   recapito=...
//   scuola=...
//   sito=...
//   insegnante=...
//
// Everything after the first '=' is the text, exactly as given. A property
// that is not given writes no line.

#include <array>
#include <string>
#include <string_view>

namespace vorbello {

// The keys in the file, in their order, and the public property of each.
inline constexpr std::array<std::string_view, 4> kChiaviMenu{"recapito", "scuola", "sito", "insegnante"};
inline constexpr std::array<std::u16string_view, 4> kProprietaMenu{u"RECAPITO", u"SCUOLA", u"SITO", u"INSEGNANTE"};

// The file's text, one value per key in kChiaviMenu's order (an empty one is
// a property not given), or an empty text when no value is given. Each
// value stays one line: a line break in it becomes a space, so that no value
// can add a line of its own.
std::u16string testoMenu(const std::array<std::u16string, 4>& valori);

} // namespace vorbello
