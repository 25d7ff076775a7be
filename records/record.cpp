#include "records/record.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace vorbello {

namespace fs = std::filesystem;

namespace {

fs::path percorsoDa(const std::string& utf8) {
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string motivo(const std::error_code& e) {
    using std::errc;
    if (e == errc::permission_denied || e == errc::operation_not_permitted) return "accesso negato";
    if (e == errc::no_such_file_or_directory) return "la cartella o il file non esiste";
    if (e == errc::is_a_directory) return "al suo posto c'è una cartella";
    if (e == errc::not_a_directory) return "una parte del percorso non è una cartella";
    if (e == errc::read_only_file_system) return "il disco è di sola lettura";
    if (e == errc::no_space_on_device) return "il disco è pieno";
    if (e == errc::filename_too_long) return "il percorso è troppo lungo";
    if (e == errc::too_many_symbolic_link_levels) return "il percorso ha troppi collegamenti";
    if (e == errc::device_or_resource_busy) return "il file è in uso da un altro programma";
    return "errore di sistema " + std::to_string(e.value());
}

std::string frase(const char* azione, const std::string& percorso, const std::string& perche) {
    return std::string("Non riesco a ") + azione + " \"" + percorso + "\": " + perche + ".";
}

#ifdef _WIN32
// Creates the file only when nothing is there; never opens what exists.
std::error_code creaEsclusivo(const fs::path& p) {
    HANDLE h = CreateFileW(p.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD e = GetLastError();
        if (e == ERROR_FILE_EXISTS || e == ERROR_ALREADY_EXISTS) return std::make_error_code(std::errc::file_exists);
        return {static_cast<int>(e), std::system_category()};
    }
    CloseHandle(h);
    return {};
}
#else
std::error_code creaEsclusivo(const fs::path& p) {
    const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return {errno, std::generic_category()};
    ::close(fd);
    return {};
}
#endif

} // namespace

std::string conSeparatore(std::string percorso, char separatore) {
    if (percorso.empty() || percorso.back() != separatore) percorso += separatore;
    return percorso;
}

#ifdef _WIN32
std::string GetSystemDir() {
    // Asked with the wide-character call, in a buffer as long as the answer.
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const UINT n = GetWindowsDirectoryW(buffer.data(), static_cast<UINT>(buffer.size()));
        if (n == 0) return conSeparatore("C:\\Windows");
        if (n < buffer.size()) {
            buffer.resize(n);
            break;
        }
        buffer.resize(n); // n includes the terminating null when the buffer was short
    }
    const auto utf8 = fs::path(buffer).u8string();
    return conSeparatore(std::string(utf8.begin(), utf8.end()));
}
#else
std::string GetSystemDir() { return "/var/games/vorbello/"; }
#endif

Problema_file preparaCartella(const std::string& cartella) {
    const fs::path p = percorsoDa(cartella);
    std::error_code e;
    if (fs::is_directory(p, e)) return std::nullopt;
    if (fs::exists(p, e)) return frase("usare la cartella dei record", cartella, motivo(std::make_error_code(std::errc::not_a_directory)));
    fs::create_directories(p, e);
    if (e) return frase("creare la cartella dei record", cartella, motivo(e));
    return std::nullopt;
}

Problema_file creaSeManca(const std::string& percorso) {
    const std::error_code e = creaEsclusivo(percorsoDa(percorso));
    if (!e || e == std::errc::file_exists) return std::nullopt;
    return frase("creare il file del record", percorso, motivo(e));
}

Lettura Leggifiletxt(const std::string& nomefile) {
    const fs::path p = percorsoDa(nomefile);
    std::error_code e;
    const auto stato = fs::status(p, e);
    if (e) return {{}, frase("leggere il file del record", nomefile, motivo(e))};
    if (fs::is_directory(stato)) return {{}, frase("leggere il file del record", nomefile, motivo(std::make_error_code(std::errc::is_a_directory)))};

    errno = 0;
    std::ifstream in(p, std::ios::binary);
    if (!in) {
        const std::error_code aperto{errno ? errno : EACCES, std::generic_category()};
        return {{}, frase("leggere il file del record", nomefile, motivo(aperto))};
    }
    std::string byte{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return {{}, frase("leggere il file del record", nomefile, "errore di lettura")};
    return {testoDaByte(byte), std::nullopt};
}

} // namespace vorbello
