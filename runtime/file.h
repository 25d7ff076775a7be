#pragma once
// The game's files as the platform has them: a path given as UTF-8 text, a
// short file read whole without ever waiting, and a path shortened to fit a
// message.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace vorbello {

// The path that UTF-8 text names, and the UTF-8 text of a path.
std::filesystem::path percorsoDa(const std::string& utf8);
std::string utf8Da(const std::filesystem::path& percorso);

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
    std::error_code errore; // a directory at the path is errc::is_a_directory
};

// Reads the whole file at the path (UTF-8), when it is a regular file of at
// most massimo bytes. Nothing at the path can make the reading wait: a pipe
// with no writer, a device or a socket is looked at and told, never read;
// on Linux the file is opened without blocking and looked at again once
// open, and no more than massimo + 1 bytes are ever read.
FileBreve leggiFileBreve(const std::string& percorso, std::size_t massimo);

// The longest path a message shows whole, in characters.
inline constexpr std::size_t kMassimoPercorsoMessaggio = 120;

// The path as a message shows it: a path of more than massimo characters
// (code points) loses characters from its middle, in their place "…", so that
// its start and its last part (the file's name, whole) still show. The cut is
// never made inside a UTF-8 sequence; an invalid byte counts as one
// character. A name longer than massimo on its own is kept whole, after "…".
std::string percorsoBreve(std::string_view percorso, std::size_t massimo = kMassimoPercorsoMessaggio);

} // namespace vorbello
