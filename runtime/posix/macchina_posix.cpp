// The machine on Linux and other POSIX systems: the package's directory for
// the record files, XDG_CONFIG_DIRS for the school's menu file, files through
// the system calls (opened without waiting, links never followed when a file
// is created), and the warnings on standard error, which a desktop session
// keeps in its journal.

#include "runtime/macchina.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "records/cartella.h"
#include "records/scuola.h"

namespace vorbello {

namespace {

FileBreve nonLetto(FileBreve::Esito esito, std::error_code e = {}) { return {esito, {}, e}; }
FileBreve nonLetto(int errore) { return nonLetto(FileBreve::Esito::errore, {errore, std::generic_category()}); }

// What stands at the path, when it is not a regular file.
std::optional<FileBreve> nonNormale(const struct stat& s) {
    if (S_ISREG(s.st_mode)) return std::nullopt;
    if (S_ISDIR(s.st_mode)) return nonLetto(FileBreve::Esito::errore, std::make_error_code(std::errc::is_a_directory));
    return nonLetto(FileBreve::Esito::nonNormale);
}

class MacchinaPosix : public Macchina {
public:
    char separatore() const override { return '/'; }

    std::string cartellaDati() override { return kCartellaDatiSistema; }

    std::vector<std::string> percorsiScuola() override { return percorsiXdg(std::getenv("XDG_CONFIG_DIRS")); }

    std::optional<std::string> variabile(const char* nome) override {
        const char* valore = std::getenv(nome);
        if (!valore) return std::nullopt;
        return std::string(valore);
    }

    FileBreve leggiFileBreve(const std::string& percorso, std::size_t massimo) override {
        struct stat visto {};
        if (::stat(percorso.c_str(), &visto) != 0) return nonLetto(errno);
        if (auto no = nonNormale(visto)) return *no;
        // Opened without waiting, and checked again once open: what stood at
        // the path may have changed since it was looked at.
        const int fd = ::open(percorso.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) return nonLetto(errno);
        struct stat aperto {};
        if (auto no = ::fstat(fd, &aperto) != 0 ? std::optional(nonLetto(errno)) : nonNormale(aperto)) {
            ::close(fd);
            return *no;
        }
        // One byte beyond the limit tells a file that is too long.
        std::string byte(massimo + 1, '\0');
        std::size_t letti = 0;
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
        if (letti > massimo) return nonLetto(FileBreve::Esito::troppoLungo);
        byte.resize(letti);
        return {FileBreve::Esito::letto, std::move(byte), {}};
    }

    std::error_code creaCartella(const std::string& percorso) override {
        namespace fs = std::filesystem;
        fs::path p(percorso);
        if (!p.has_filename() && p.has_relative_path()) p = p.parent_path(); // "…/vorbello/" is "…/vorbello"
        std::error_code e;
        const auto stato = fs::status(p, e);
        if (fs::is_directory(stato)) return {};
        if (fs::exists(stato)) return std::make_error_code(std::errc::file_exists);
        if (e && e != std::errc::no_such_file_or_directory) return e;
        fs::create_directories(p, e);
        return e;
    }

    std::error_code creaFileVuoto(const std::string& percorso) override {
        const int fd = ::open(percorso.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0) return {errno, std::generic_category()};
        ::close(fd);
        return {};
    }

protected:
    void scriviAvviso(const std::string& testo) override {
        std::fprintf(stderr, "vorbello: %s\n", testo.c_str());
        std::fflush(stderr);
    }
};

} // namespace

Macchina& macchinaDelSistema() {
    static MacchinaPosix macchina;
    return macchina;
}

} // namespace vorbello
