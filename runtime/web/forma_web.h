#pragma once
// The forms run time in a web page: the window Tavola made of real DOM
// elements, one per row of the design table (so that the browser's zoom,
// its screen readers and its text rendering are its own), and the page as
// the window system. The page's script (pagina.js) only makes and changes
// the elements it is told to, and reports the pupil's events back through
// main_web.cpp; the game's flow is the core's.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/forma.h"
#include "runtime/macchina.h"

namespace vorbello::web {

class EtichettaWeb;
class CasellaWeb;
class PulsanteWeb;
class BarraWeb;
class TimerWeb;

class FinestraWeb : public forma::Forma {
public:
    // Makes the window's elements, hidden, with the school's menu texts
    // read from vorbello.ini beside the page through the machine.
    // The menu bar is the one the function gives, asked for when the window
    // first shows.
    FinestraWeb(Macchina& macchina, std::function<disegno::Menu()> menu);
    ~FinestraWeb() override;

    forma::Etichetta& etichetta(std::string_view nome) override;
    forma::Casella& casella(std::string_view nome) override;
    forma::Pulsante& pulsante(std::string_view nome) override;
    forma::Barra& barra(std::string_view nome) override;
    forma::Timer& timer(std::string_view nome) override;

    std::string Caption() const override { return caption_; }
    void setCaption(const std::string& testo) override;
    bool Minimizzata() const override;
    void Show() override;
    void Unload() override;
    void annuncia(const std::string& parole) override;
    void collega(forma::Eventi* eventi) override { eventi_ = eventi; }

    // The page's events, as the window reports them to the flow.
    void click(std::string_view controllo);
    // A key on the answer box: true when it is cancelled.
    bool tasto(std::string_view controllo, std::string_view chiave, bool ctrl, bool alt, bool meta, bool ripetuto);
    // Enter, with its modifiers, on one of the window's controls.
    void invio(bool ctrl, bool alt, bool ripetuto);
    // The answer box's text changed by other ways than a typed key.
    void cambiato(std::string_view controllo);
    void tick();
    void visibilita();
    void chiestoTempo();

    // The record line placed again after one of its labels changed.
    void disponiRigaRecord();

    // The window's elements are asked for as the design has them, and made
    // in the page once the window is prepared: after the name prompt has
    // painted, or when the window shows, whichever comes first.
    void crea(std::string_view tipo, std::string json);
    void imposta(std::string_view nome, std::string json);
    void prepara();
    bool preparata() const { return preparata_; }

private:
    template <class F>
    void riferisci(F&& evento) {
        if (eventi_ && !scaricata_) evento(*eventi_);
    }

    std::map<std::string, std::unique_ptr<EtichettaWeb>, std::less<>> etichette_;
    std::map<std::string, std::unique_ptr<CasellaWeb>, std::less<>> caselle_;
    std::map<std::string, std::unique_ptr<PulsanteWeb>, std::less<>> pulsanti_;
    std::map<std::string, std::unique_ptr<BarraWeb>, std::less<>> barre_;
    std::unique_ptr<TimerWeb> timer_;
    Macchina& macchina_;
    std::function<disegno::Menu()> menu_;
    struct Comando {
        std::string tipo; // empty: a change of the element nome
        std::string nome;
        std::string json;
    };
    std::vector<Comando> inAttesa_;
    bool preparata_ = false;
    bool menuFatto_ = false;
    void costruisciMenu();
    forma::Eventi* eventi_ = nullptr;
    std::string caption_;
    bool scaricata_ = false;
};

// The page as the window system: one window at a time, and the steps run
// after the current event.
class SistemaWeb : public forma::Sistema {
public:
    explicit SistemaWeb(Macchina& macchina) : macchina_(macchina) {}
    std::unique_ptr<forma::Forma> nuovaForma(std::function<disegno::Menu()> menu) override;
    void poi(std::function<void()> passo) override;

    // The window that receives the page's events; nullptr: none yet.
    FinestraWeb* attuale() const { return attuale_; }
    // Runs the steps that were waiting (the page calls it after an event).
    void eseguiPassi();
    void dimentica(FinestraWeb* f) {
        if (attuale_ == f) attuale_ = nullptr;
    }

private:
    Macchina& macchina_;
    FinestraWeb* attuale_ = nullptr;
    std::deque<std::function<void()>> passi_;
};

// The page's window system and its machine, one for the whole run.
SistemaWeb& sistema();
Macchina& macchina();

} // namespace vorbello::web
