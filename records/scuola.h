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
// keys below (section and keys in any case); every other line is ignored.
// The text is everything after the first "=", exactly as written (";", "#",
// quotes, backslashes and "&" are text like any other), without the blanks
// around it. The file is read as the record files are (testoDaByte: UTF-8
// with or without its byte-order mark, UTF-16 with one, else
// Windows-1252), and only when it is a regular file of at most
// kMassimoByteScuola bytes. A missing file or key, or an empty text, keeps
// the game's own text.

#include <cstddef>
#include <string>
#include <vector>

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
    // standard error.
    std::vector<std::string> avvisi;
};

// Where the menu file is looked for on Linux, from the value of
// XDG_CONFIG_DIRS (null when it is not set): vorbello.ini in each directory
// it lists, in its order; /etc/xdg when it lists none. A relative directory
// is not a place of the machine and is left out.
std::vector<std::string> percorsiXdg(const char* xdgConfigDirs);

// Where this machine's menu file is looked for, the first place first: on
// Windows %ProgramData%\Vorbello\vorbello.ini; elsewhere percorsiXdg of the
// environment.
std::vector<std::string> percorsiScuola();

// The texts from the files at these paths (UTF-8). Where several files are
// there, each key is taken from the first file, in the order given, whose
// text for it is not empty. A file that is there but cannot be used (not a
// regular file, too long, unreadable) is told in avvisi and left out.
TestiScuola leggiTestiScuola(const std::vector<std::string>& percorsi);

// The texts of this machine (percorsiScuola), each of avvisi written to
// standard error as one line.
TestiScuola leggiTestiScuola();

} // namespace vorbello
