#include "window/gioco.h"

#include "records/scuola.h"
#include "window/menu.h"

namespace vorbello {

Gioco::Caricata& Gioco::Caricata::operator=(Caricata&& altra) noexcept {
    tavola.reset();
    forma = std::move(altra.forma);
    tavola = std::move(altra.tavola);
    return *this;
}

Gioco::Gioco(forma::Sistema& sistema, Dialoghi& dialoghi, Piattaforma& piattaforma, Casuale& generatore,
             Macchina& macchina)
    : sistema_(sistema),
      dialoghi_(dialoghi),
      piattaforma_(piattaforma),
      generatore_(generatore),
      macchina_(macchina) {}

Gioco::Gioco(forma::Sistema& sistema, Dialoghi& dialoghi, Piattaforma& piattaforma, Casuale& generatore,
             std::function<std::string()> cartella)
    : sistema_(sistema),
      dialoghi_(dialoghi),
      piattaforma_(piattaforma),
      generatore_(generatore),
      altrove_(std::make_unique<CartellaAltrove>(macchinaDelSistema(), std::move(cartella))),
      macchina_(*altrove_) {}

Gioco::~Gioco() = default;

void Gioco::avvia() {
    Caricata nuova;
    nuova.forma = sistema_.nuovaForma([this] { return disegno::menuFinestra(leggiTestiScuola(macchina_)); });
    nuova.tavola = std::make_unique<Tavola>(
        *nuova.forma, Servizi{dialoghi_, piattaforma_, generatore_, [this] { ricarica(); }, macchina_});
    attuale_ = std::move(nuova);
    attuale_.tavola->Load();
    if (caricata) caricata();
}

void Gioco::ricarica() {
    // The old window is still running the menu's handler: it is unloaded now
    // and destroyed once that handler has returned.
    attuale_.tavola->Unload();
    scaricata_ = std::move(attuale_);
    sistema_.poi([this] {
        scaricata_ = Caricata{};
        avvia();
    });
}

} // namespace vorbello
