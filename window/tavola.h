#pragma once
// Tavola, the game's only window, as the game's flow: its form-level
// variables and its event handlers over the forms run time (runtime/forma.h).
// The handlers keep the game's names and read like its steps; the rules live
// in the core (exercises/, clock/, records/, runtime/), the drawing in each
// window system (runtime/qt/, runtime/win32/). Standard C++ only.
//
// Every decision that is the game's is taken here, once for every window
// system: where Enter goes, that the first show poses the first problem,
// that closing the window asks the confirmation, the clock under dialogs,
// the order in which a problem is described, focused and emptied for a
// screen reader, the time warnings.

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "clock/conto.h"
#include "exercises/giudizio.h"
#include "exercises/problema.h"
#include "exercises/tipi.h"
#include "records/record.h"
#include "runtime/casuale.h"
#include "runtime/dialoghi.h"
#include "runtime/forma.h"
#include "runtime/macchina.h"
#include "runtime/piattaforma.h"

namespace vorbello {

struct Servizi {
    Dialoghi& dialoghi;
    Piattaforma& piattaforma;
    Casuale& generatore;
    // Unloads this window and loads a new one (the new game).
    std::function<void()> ricarica = {};
    // The machine: the data directory of the record files, the files
    // themselves, the warnings for the teacher.
    Macchina& macchina = macchinaDelSistema();
};

class Tavola : public forma::Eventi {
public:
    // Takes the window's controls by their design names and receives its
    // events until it is destroyed.
    Tavola(forma::Forma& forma, Servizi servizi);
    ~Tavola() override;
    Tavola(const Tavola&) = delete;
    Tavola& operator=(const Tavola&) = delete;

    // Event handlers, also called directly as the game's steps.
    void Form_Load();
    void Form_Activate();
    void Form_Resize();
    void cmdNext_Click();
    void cmdExit_Click();
    void new_Click();
    void txtAnswer_KeyPress(Intero16& KeyAscii);
    void Timer1_Timer();

    // The window's public functions.
    std::string GetSystemDir();
    std::string Leggifiletxt(const std::string& nomefile);

    // Loads the window: runs Form_Load as its load event, then shows it.
    void Load();
    // Closes the window: its timer stops and no event of it runs any more.
    void Unload();

    // The form-level variables, for a reader that only looks.
    struct Stato {
        Intero16 risultato;
        Punteggio punteggio;
        Intero16 caso;
        Intero16 deno;
        Conto conto;
        std::string cartella;
    };
    const Stato stato() const; // const: a copy that cannot be written to by mistake

    // The window's events, each run inside the error boundary.
    void Mostrata() override;
    void Resize() override;
    void Click(std::string_view controllo) override;
    void KeyPress(std::string_view controllo, Intero16& KeyAscii, bool ripetuto) override;
    bool Invio(bool ripetuto) override;
    void Tick(std::string_view timer) override;
    void Chiusura() override;
    void ChiestoTempo() override;

private:
    forma::Forma& forma_;
    Servizi servizi_;

    // The controls the flow changes, by their design names.
    forma::Etichetta &lblnum1, &lblnum2, &lbldeno, &lblMessage, &lblconto;
    forma::Etichetta &lblScore, &lblScore1, &lblScore2, &lblnome1, &lblnome, &lblpunti;
    forma::Casella& txtAnswer;
    forma::Pulsante &cmdNext, &cmdExit;
    forma::Timer& Timer1;
    std::array<forma::Barra*, kNumeroTipi> Shape; // Shape[0] is Shape1

    forma::Barra& barra(int k) { return *Shape.at(std::size_t(k - 1)); }

    // Form-level variables.
    Intero16 risultato = 0;
    Punteggio punteggio; // esatte, errate
    Intero16 caso = 0;
    Intero16 deno = 0;
    Conto conto; // ore, minuti, secondi, restanti
    std::string cartella;

    void ImpostaTimer();
    void MostraTempo();
    void mostraConto();
    void mostraProblema(const Problema& p);
    void annunciaProblema(const Problema& p, bool giaNellaCasella);
    void annunciaVerdetto();
    void nominaPunteggi();
    void diTempo();

    // The game's dialogs, counted while they are open.
    std::string InputBox(const std::string& prompt, const std::string& titolo = {});
    int MsgBox(const std::string& prompt, int pulsanti = msg::OKOnly, const std::string& titolo = {});
    // A message that the game opens on its own: the clock holds under it.
    int MsgBoxOrologioFermo(const std::string& prompt, int pulsanti);

    // Runs a handler; an error that nothing handled ends the program with
    // its message.
    void gestore(const std::function<void()>& h);

    int dialoghiAperti_ = 0;
    int orologioFermo_ = 0; // dialogs under which the clock holds
    int tickInCorso_ = 0;
    bool attivata_ = false;
    bool scaricata_ = false;
};

} // namespace vorbello
