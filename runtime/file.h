#pragma once
// The game's files, whatever the system: what reading a short file gave
// (each system reads it, runtime/macchina.h), and a path shortened to fit a
// message.

#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>

namespace vorbello {

// What reading a short file gave.
struct FileBreve {
    enum class Esito {
        letto,      // byte holds the whole file
        errore,     // errore says why it could not be looked at, opened or read
        nonNormale, // something else than a regular file is at the path: never read
        troppoLungo // the file has more bytes than allowed: not read
    };
    Esito esito = Esito::errore;
    std::string byte;
    // The system's own reason, as a portable condition where there is one
    // (a directory at the path is errc::is_a_directory, a file that another
    // program holds open errc::device_or_resource_busy).
    std::error_code errore;
};

// The longest path a message shows whole, in characters.
inline constexpr std::size_t kMassimoPercorsoMessaggio = 120;

// The path as a message shows it: a path of more than massimo characters
// (code points) loses characters from its middle, in their place "…", so that
// its start and its last part (the file's name, whole) still show. The cut is
// never made inside a UTF-8 sequence; an invalid byte counts as one
// character. A name longer than massimo on its own is kept whole, after "…".
// The parts of the path are separated by separatore, the system's; where it
// is a backslash (Windows), "/" separates them too.
std::string percorsoBreve(std::string_view percorso, char separatore, std::size_t massimo = kMassimoPercorsoMessaggio);

} // namespace vorbello
