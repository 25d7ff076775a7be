#include "records/record.h"

#include "records/cartella.h"
#include "runtime/codifica.h"
#include "runtime/file.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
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

// The path is shortened in its middle when it is too long for the message,
// so that the file's name and the reason always show.
std::string frase(const char* azione, const std::string& percorso, const std::string& perche) {
    return std::string("Non riesco a ") + azione + " \"" + percorsoBreve(percorso) + "\": " + perche + ".";
}

#ifdef _WIN32
// The Windows error codes of these steps, as the portable conditions.
std::error_code erroreWindows(DWORD e) {
    using std::errc;
    switch (e) {
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return std::make_error_code(errc::file_exists);
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH: return std::make_error_code(errc::no_such_file_or_directory);
    case ERROR_ACCESS_DENIED: return std::make_error_code(errc::permission_denied);
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return std::make_error_code(errc::device_or_resource_busy);
    case ERROR_WRITE_PROTECT: return std::make_error_code(errc::read_only_file_system);
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return std::make_error_code(errc::no_space_on_device);
    case ERROR_FILENAME_EXCED_RANGE: return std::make_error_code(errc::filename_too_long);
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_DIRECTORY: return std::make_error_code(errc::invalid_argument);
    case ERROR_NOT_READY: return std::make_error_code(errc::no_such_device);
    case ERROR_CRC:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
    case ERROR_GEN_FAILURE: return std::make_error_code(errc::io_error);
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY: return std::make_error_code(errc::not_enough_memory);
    case ERROR_TOO_MANY_OPEN_FILES: return std::make_error_code(errc::too_many_files_open);
    default: return {static_cast<int>(e), std::system_category()};
    }
}

// Creates the file only when nothing is there; never opens what exists.
std::error_code creaEsclusivo(const fs::path& p) {
    HANDLE h = CreateFileW(p.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE) return erroreWindows(GetLastError());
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

namespace {

// The data directory a teacher or a test names for one run, if any.
std::optional<std::string> cartellaDaAmbiente() {
#ifdef _WIN32
    const std::string nome(kVariabileCartella);
    const wchar_t* valore = _wgetenv(std::wstring(nome.begin(), nome.end()).c_str());
    if (!valore || !*valore) return std::nullopt;
    return utf8Da(fs::path(valore));
#else
    const char* valore = std::getenv(kVariabileCartella);
    if (!valore || !*valore) return std::nullopt;
    return std::string(valore);
#endif
}

} // namespace

#ifdef _WIN32
std::string GetSystemDir() {
    if (const auto altrove = cartellaDaAmbiente()) return conSeparatore(*altrove);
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
    return conSeparatore(utf8Da(fs::path(buffer)));
}
#else
std::string GetSystemDir() {
    if (const auto altrove = cartellaDaAmbiente()) return conSeparatore(*altrove);
    return conSeparatore(kCartellaDatiSistema);
}
#endif

Guasto preparaCartella(const std::string& cartella) {
    fs::path p = percorsoDa(cartella);
    if (!p.has_filename() && p.has_relative_path()) p = p.parent_path(); // "…/vorbello/" is "…/vorbello"
    std::error_code e;
    const auto stato = fs::status(p, e);
    if (fs::is_directory(stato)) return std::nullopt;
    if (fs::exists(stato))
        return frase("usare la cartella dei record", cartella,
                     motivoGuasto(std::make_error_code(std::errc::file_exists)));
    if (e && e != std::errc::no_such_file_or_directory)
        return frase("usare la cartella dei record", cartella, motivoGuasto(e));
    fs::create_directories(p, e);
    if (e) return frase("creare la cartella dei record", cartella, motivoGuasto(e));
    return std::nullopt;
}

Guasto creaSeManca(const std::string& percorso) {
    const std::error_code e = creaEsclusivo(percorsoDa(percorso));
    if (!e || e == std::errc::file_exists) return std::nullopt;
    return frase("creare il file del record", percorso, motivoGuasto(e));
}

Lettura Leggifiletxt(const std::string& nomefile) {
    FileBreve f = leggiFileBreve(nomefile, kMassimoByteRecord);
    const auto nonLetto = [&nomefile](const std::string& perche) {
        return Lettura{{}, frase("leggere il file del record", nomefile, perche)};
    };
    switch (f.esito) {
    case FileBreve::Esito::letto: return {testoDaByte(f.byte), std::nullopt};
    case FileBreve::Esito::nonNormale: return nonLetto(kNonUnFile);
    case FileBreve::Esito::troppoLungo:
        return nonLetto("è più lungo di " + std::to_string(kMassimoByteRecord) + " byte");
    case FileBreve::Esito::errore: break;
    }
    return nonLetto(motivoGuasto(f.errore));
}

Record leggiRecord(const std::string& cartella) {
    Record r;
    const auto riuscito = [&r](const Guasto& p) {
        if (p) r.guasti.push_back(*p);
        return !p;
    };
    const auto leggi = [&](const std::string& percorso, std::string& testo) {
        Lettura l = Leggifiletxt(percorso);
        if (riuscito(l.errore)) testo = std::move(l.testo);
    };
    const std::string punti = cartella + kFilePunti, nome = cartella + kFileNome;
    const bool cartellaPronta = riuscito(preparaCartella(cartella));
    const bool puntiPronti = cartellaPronta && riuscito(creaSeManca(punti));
    const bool nomePronto = cartellaPronta && riuscito(creaSeManca(nome));
    if (puntiPronti) leggi(punti, r.punti);
    if (nomePronto) leggi(nome, r.nome);
    return r;
}

} // namespace vorbello
