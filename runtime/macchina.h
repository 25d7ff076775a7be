#pragma once
// The machine the game runs on, as the core needs it: where the record files
// live, where the school's menu file is looked for, the few steps on files
// that the teacher's files take (each failure with the system's own reason),
// the environment, and one channel for warnings meant for the teacher.
//
// Each system implements it once: runtime/posix/macchina_posix.cpp,
// runtime/win32/macchina_win32.cpp. The program passes the system's machine
// (a build for development and testing may wrap it: runtime/prove.h); a
// test passes its own. Paths are UTF-8 text.

#include <cstddef>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "runtime/file.h"

namespace vorbello {

class Macchina {
public:
    virtual ~Macchina() = default;

    // The character that separates the parts of a path.
    virtual char separatore() const = 0;

    // The machine-wide directory of the record files, as the system names
    // it (the Windows directory; the package's directory elsewhere).
    virtual std::string cartellaDati() = 0;

    // Where the school's menu file is looked for, the first place first,
    // each place once.
    virtual std::vector<std::string> percorsiScuola() = 0;

    // The value of an environment variable, as UTF-8; none when it is not
    // set.
    virtual std::optional<std::string> variabile(const char* nome) = 0;

    // Reads the whole file at the path, when it is a regular file of at most
    // massimo bytes. Nothing at the path can make the reading wait: a pipe
    // with no writer, a device or a socket is looked at and told, never
    // read, and no more than massimo + 1 bytes are ever read.
    virtual FileBreve leggiFileBreve(const std::string& percorso, std::size_t massimo) = 0;

    // Makes the directory, and its missing parents; nothing to do when it is
    // there. errc::file_exists when something else than a directory stands
    // at the path.
    virtual std::error_code creaCartella(const std::string& percorso) = 0;

    // Creates an empty file when nothing stands at the path: what is there
    // (a file, a link, anything) is never opened, and gives
    // errc::file_exists.
    virtual std::error_code creaFileVuoto(const std::string& percorso) = 0;

    // A warning for the teacher (a record or menu file that cannot be used),
    // delivered where the system's people look for one: each distinct text
    // once in a run of the program, however often it comes. A channel that
    // fails loses the warning, never the game.
    void avvisa(const std::string& testo);

protected:
    // Delivers one warning.
    virtual void scriviAvviso(const std::string& testo) = 0;

private:
    std::set<std::string> detti_;
};

// The machine of the system the program was built for, one for the whole
// run (defined once per system).
Macchina& macchinaDelSistema();

// A machine whose record files live in another directory, given by the
// function (a test's own, or one named for a development build); everything
// else is the machine's underneath.
class CartellaAltrove : public Macchina {
public:
    CartellaAltrove(Macchina& sotto, std::function<std::string()> cartella)
        : sotto_(sotto),
          cartella_(std::move(cartella)) {}
    char separatore() const override { return sotto_.separatore(); }
    std::string cartellaDati() override { return cartella_(); }
    std::vector<std::string> percorsiScuola() override { return sotto_.percorsiScuola(); }
    std::optional<std::string> variabile(const char* nome) override { return sotto_.variabile(nome); }
    FileBreve leggiFileBreve(const std::string& percorso, std::size_t massimo) override {
        return sotto_.leggiFileBreve(percorso, massimo);
    }
    std::error_code creaCartella(const std::string& percorso) override { return sotto_.creaCartella(percorso); }
    std::error_code creaFileVuoto(const std::string& percorso) override { return sotto_.creaFileVuoto(percorso); }

protected:
    void scriviAvviso(const std::string& testo) override { sotto_.avvisa(testo); }

private:
    Macchina& sotto_;
    std::function<std::string()> cartella_;
};

} // namespace vorbello
