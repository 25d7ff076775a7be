#pragma once
// The game: it loads the window Tavola over a window of the window system,
// shows it, and at a new game unloads it and loads a fresh one in the same
// run of the program. The school's menu texts are read at every load, as
// the record files are: a file changed by the teacher shows at the next
// "Nuovo gioco". Standard C++ only.

#include <functional>
#include <memory>
#include <string>

#include "records/record.h"
#include "runtime/forma.h"
#include "runtime/macchina.h"
#include "window/tavola.h"

namespace vorbello {

class Gioco {
public:
    // The machine is the system's unless another is given.
    Gioco(forma::Sistema& sistema, Dialoghi& dialoghi, Piattaforma& piattaforma, Casuale& generatore,
          Macchina& macchina = macchinaDelSistema());
    // The system's machine with the record files in the directory that the
    // function gives (a test's own).
    Gioco(forma::Sistema& sistema, Dialoghi& dialoghi, Piattaforma& piattaforma, Casuale& generatore,
          std::function<std::string()> cartella);
    ~Gioco();
    Gioco(const Gioco&) = delete;
    Gioco& operator=(const Gioco&) = delete;

    // Loads the window (its start-up sequence runs) and shows it.
    void avvia();

    Tavola* tavola() const { return attuale_.tavola.get(); }
    forma::Forma* forma() const { return attuale_.forma.get(); }

    // Called each time a window has been loaded and shown.
    std::function<void()> caricata;

private:
    // A window and the flow over it; the flow always goes before its window.
    struct Caricata {
        std::unique_ptr<forma::Forma> forma;
        std::unique_ptr<Tavola> tavola;
        Caricata() = default;
        Caricata(Caricata&&) = default;
        Caricata& operator=(Caricata&& altra) noexcept;
        ~Caricata() = default; // the flow first, as declared last
    };

    void ricarica();

    forma::Sistema& sistema_;
    Dialoghi& dialoghi_;
    Piattaforma& piattaforma_;
    Casuale& generatore_;
    std::unique_ptr<CartellaAltrove> altrove_;
    Macchina& macchina_;
    Caricata attuale_;
    Caricata scaricata_;
};

} // namespace vorbello
