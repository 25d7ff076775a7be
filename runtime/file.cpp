#include "runtime/file.h"

#include <cerrno>
#include <cstdint>
#include <fstream>
#include <optional>
#include <vector>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vorbello {

namespace fs = std::filesystem;

fs::path percorsoDa(const std::string& utf8) { return fs::path(std::u8string(utf8.begin(), utf8.end())); }

std::string utf8Da(const fs::path& percorso) {
    const std::u8string testo = percorso.u8string();
    return std::string(testo.begin(), testo.end());
}

namespace {

FileBreve nonLetto(FileBreve::Esito esito, std::error_code e = {}) { return {esito, {}, e}; }
FileBreve nonLetto(int errore) { return nonLetto(FileBreve::Esito::errore, {errore, std::generic_category()}); }

// What stands at the path, when it is not a regular file.
std::optional<FileBreve> nonNormale(bool regolare, bool cartella) {
    if (regolare) return std::nullopt;
    if (cartella) return nonLetto(FileBreve::Esito::errore, std::make_error_code(std::errc::is_a_directory));
    return nonLetto(FileBreve::Esito::nonNormale);
}

} // namespace

FileBreve leggiFileBreve(const std::string& percorso, std::size_t massimo) {
    const fs::path p = percorsoDa(percorso);
    std::error_code e;
    const auto stato = fs::status(p, e);
    if (e) return nonLetto(FileBreve::Esito::errore, e);
    if (auto no = nonNormale(fs::is_regular_file(stato), fs::is_directory(stato))) return *no;

    // One byte beyond the limit tells a file that is too long.
    std::string byte(massimo + 1, '\0');
    std::size_t letti = 0;
#ifdef _WIN32
    errno = 0;
    std::ifstream in(p, std::ios::binary);
    if (!in) return nonLetto(errno ? errno : EACCES);
    in.read(byte.data(), static_cast<std::streamsize>(byte.size()));
    if (in.bad()) return nonLetto(EIO);
    letti = static_cast<std::size_t>(in.gcount());
#else
    // Opened without waiting, and checked again once open: what stood at the
    // path may have changed since it was looked at.
    const int fd = ::open(p.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return nonLetto(errno);
    struct stat aperto {};
    const bool visto = ::fstat(fd, &aperto) == 0;
    if (auto no = nonNormale(visto && S_ISREG(aperto.st_mode), visto && S_ISDIR(aperto.st_mode))) {
        ::close(fd);
        return *no;
    }
    while (letti < byte.size()) {
        const ssize_t n = ::read(fd, byte.data() + letti, byte.size() - letti);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            const int errore = errno;
            ::close(fd);
            return nonLetto(errore);
        }
        letti += static_cast<std::size_t>(n);
    }
    ::close(fd);
#endif
    if (letti > massimo) return nonLetto(FileBreve::Esito::troppoLungo);
    byte.resize(letti);
    return {FileBreve::Esito::letto, std::move(byte), {}};
}

namespace {

bool separatore(char c) {
#ifdef _WIN32
    return c == '\\' || c == '/';
#else
    return c == '/';
#endif
}

// The byte offset of each character of the text, and its end: a UTF-8
// sequence is one character, an invalid byte another.
std::vector<std::size_t> inizi(std::string_view s) {
    std::vector<std::size_t> dove;
    for (std::size_t i = 0; i < s.size();) {
        dove.push_back(i);
        const auto b = static_cast<std::uint8_t>(s[i]);
        const std::size_t n = (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 1;
        std::size_t k = 1;
        while (k < n && i + k < s.size() && (static_cast<std::uint8_t>(s[i + k]) & 0xC0) == 0x80) ++k;
        i += k == n ? n : 1;
    }
    dove.push_back(s.size());
    return dove;
}

} // namespace

std::string percorsoBreve(std::string_view percorso, std::size_t massimo) {
    const std::vector<std::size_t> dove = inizi(percorso);
    const std::size_t caratteri = dove.size() - 1;
    if (caratteri <= massimo) return std::string(percorso);

    // The last part starts at the separator before it; separators at the
    // very end (a directory's path) belong to it.
    std::size_t fine = percorso.size();
    while (fine > 0 && separatore(percorso[fine - 1])) --fine;
    std::size_t nome = fine;
    while (nome > 0 && !separatore(percorso[nome - 1])) --nome;
    if (nome == 0) return std::string(percorso); // a name alone: kept whole
    --nome;                                      // from the separator
    std::size_t daNome = 0;                      // the character where the last part starts
    while (dove[daNome] < nome) ++daNome;

    const std::string_view puntini = "\xE2\x80\xA6"; // U+2026 HORIZONTAL ELLIPSIS
    const std::size_t coda = caratteri - daNome;
    if (coda + 1 >= massimo) return std::string(puntini) + std::string(percorso.substr(nome));
    const std::size_t resto = massimo - 1 - coda;
    const std::size_t testa = resto - resto / 2;
    const std::size_t daCoda = daNome - resto / 2;
    return std::string(percorso.substr(0, dove[testa])) + std::string(puntini) +
           std::string(percorso.substr(dove[daCoda]));
}

} // namespace vorbello
