#pragma once
// The school's menu file: the menu's four informational items, which a
// school sets for all its machines in one plain text file, vorbello.ini:
//
//   [menu]
//   recapito=Segreteria: 055 123456; fax 055 654321
//   scuola=Scuola "Carlo Collodi", Firenze
//   sito=www.collodi.example.it
//   insegnante=maestra.rossi@collodi.example.it
//
// Only the [menu] section counts, and in it the lines key=text with the four
// keys below (section and keys in any case); every other line is ignored. A
// line starting with "[" starts another section, closed or not.
// The text is everything after the first "=", exactly as written (";", "#",
// quotes, backslashes and "&" are text like any other), without the blanks
// around it. The file is read as the record files are (testoDaByte: UTF-8
// with or without its byte-order mark, UTF-16 with or without one, else
// Windows-1252), and only when it is a regular file of at most
// kMassimoByteScuola bytes. A missing file or key, or a text that is empty
// or only looks empty (testoBreve), keeps the game's own text.

#include <cstddef>
#include <string>
#include <vector>

#include "runtime/macchina.h"

namespace vorbello {

inline constexpr const char* kFileScuola = "vorbello.ini";

// The largest menu file that is read, in bytes of the file: 64 KiB.
inline constexpr std::size_t kMassimoByteScuola = 64 * 1024;

// The longest text a menu item shows, in characters; a longer one is cut.
inline constexpr std::size_t kLunghezzaVoce = 60;

// The four texts, as UTF-8: each one line of plain text of at most
// kLunghezzaVoce characters, inside its own direction isolate (isolato).
struct TestiScuola {
    std::string recapito = "Recapito: la segreteria della tua scuola";
    std::string scuola = "La tua scuola, nella tua citt\xC3\xA0";
    std::string sito = "Il sito della scuola";
    std::string insegnante = "Scrivi all'insegnante";
    // One line for each file that is there but was not read, and why, for
    // the teacher (Macchina::avvisa).
    std::vector<std::string> avvisi;
};

// Where the menu file is looked for on Linux, from the value of
// XDG_CONFIG_DIRS (null when it is not set): vorbello.ini in each directory
// it lists, in its order; /etc/xdg when it lists none. A relative directory
// is not a place of the machine and is left out. Each directory is named
// without "." parts and repeated or final slashes, and comes once, however
// often and however spelled it is listed.
std::vector<std::string> percorsiXdg(const char* xdgConfigDirs);

// The texts from the files at these paths (UTF-8), read by the machine. Where
// several files are there, each key is taken from the first file, in the
// order given, whose text for it is not empty; a path given twice is read
// once. A file that is there but cannot be used (not a regular file, too
// long, unreadable) is told in avvisi, by the path it was read at, and left
// out.
TestiScuola leggiTestiScuola(Macchina& macchina, const std::vector<std::string>& percorsi);

// The texts of the machine's own places (Macchina::percorsiScuola: on Windows
// %ProgramData%\Vorbello\vorbello.ini, elsewhere percorsiXdg of the
// environment), each of avvisi told to the teacher (Macchina::avvisa).
TestiScuola leggiTestiScuola(Macchina& macchina);

} // namespace vorbello
