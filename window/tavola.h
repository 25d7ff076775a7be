#pragma once
// Tavola, the game's only window: its controls, built from the design at
// every load, its form-level variables and its event handlers. The handlers
// keep the game's names and read like its steps; the rules live in the core
// (exercises/, clock/, records/, runtime/).

#include <QMainWindow>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "clock/conto.h"
#include "exercises/giudizio.h"
#include "records/record.h"
#include "runtime/generatore.h"
#include "runtime/qt/dialoghi.h"
#include "runtime/qt/piattaforma.h"
#include "window/barra.h"
#include "window/casella.h"
#include "window/etichetta.h"
#include "window/pulsante.h"

class QAction;
class QLabel;
class QTimer;

namespace vorbello {

class Annuncio;

struct Servizi {
    Dialoghi& dialoghi;
    Piattaforma& piattaforma;
    Generatore& generatore;
    // Unloads this window and shows a new one (the new game).
    std::function<void()> ricarica = {};
    // The data directory of the record files, with its separator.
    std::function<std::string()> GetSystemDir = vorbello::GetSystemDir;
};

class Tavola : public QMainWindow {
    Q_OBJECT
public:
    explicit Tavola(Servizi servizi, QWidget* parent = nullptr);
    ~Tavola() override;

    // Event handlers, also called directly as the game's steps.
    void Form_Load();
    void Form_Activate();
    void Form_Resize();
    void cmdNext_Click();
    void cmdExit_Click();
    void new_Click();
    void txtAnswer_KeyPress(Intero16& KeyAscii);
    void Timer1_Timer();

    // The window's public function: the data directory, from the service.
    std::string GetSystemDir();

    // Loads the window: runs Form_Load as the window's load event.
    void Load() { gestore(&Tavola::Form_Load); }
    // Closes the window and stops its timer; the game holding it discards it.
    void Unload();

    // The form-level variables, for a reader that only looks. The controls
    // are found by their object names, as the design table gives them.
    struct Stato {
        Intero16 risultato;
        Punteggio punteggio;
        Intero16 caso;
        Intero16 deno;
        Conto conto;
    };
    const Stato stato() const; // const: a copy that cannot be written to by mistake

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    // The controls.
    Etichetta *Label9, *lblnum2, *lbldeno, *Label2, *lblnum1, *Label4, *lblMessage, *lblconto;
    Etichetta *Label6, *Label1, *Label3, *lblScore, *lblScore1, *lblScore2, *Label8, *lblnome1;
    Etichetta *Label12, *lblnome, *Label13, *lblpunti;
    std::array<Etichetta*, 2> Label7;
    Etichetta* Label11_1;
    Casella* txtAnswer;
    Pulsante *cmdNext, *cmdExit;
    QWidget* Line2;
    QLabel* Image1;
    QAction* nuovo; // the menu item `new`
    QTimer* Timer1;
    Annuncio* annuncio_; // says what no focus change would
    std::array<Barra*, kNumeroTipi> Shape; // Shape[0] is Shape1

    Barra& barra(int k) { return *Shape.at(std::size_t(k - 1)); }

    // Form-level variables.
    Intero16 risultato = 0;
    Punteggio punteggio;     // esatte, errate
    Intero16 caso = 0;
    Intero16 deno = 0;
    Conto conto;             // ore, minuti, secondi, restanti
    std::string cartella;

    // Building the window from its design, one step per kind of control.
    void costruisci();
    QWidget* costruisciSuperficie();
    void costruisciLinea(QWidget* superficie);
    void costruisciImmagine(QWidget* superficie);
    void nuovaEtichetta(const disegno::Controllo& c, QWidget* superficie);
    void nuovaCasella(const disegno::Controllo& c, QWidget* superficie);
    void nuovoPulsante(const disegno::Controllo& c, QWidget* superficie);
    void comeDaDisegno(QWidget* w, const disegno::Controllo& c);
    void trovaControlli(QWidget* superficie);
    void collegaControlli();
    void preparaFinestra(bool primoDipinto);
    void costruisciMenu();
    void menuAllaTastiera();
    void ImpostaTimer();
    void MostraTempo();
    void mostraConto();
    void mostraProblema(const Problema& p);
    void annunciaProblema(const Problema& p, bool giaNellaCasella);
    void annunciaVerdetto();
    void nominaPunteggi();
    void diTempo();

    // The game's dialogs, counted while they are open.
    QString InputBox(const QString& prompt, const QString& titolo = {});
    int MsgBox(const QString& prompt, int pulsanti = msg::OKOnly, const QString& titolo = {});
    // A message that the game opens on its own: the clock holds under it.
    int MsgBoxOrologioFermo(const QString& prompt, int pulsanti);

    // Runs a handler; an error that nothing handled ends the program with
    // its message.
    void gestore(void (Tavola::*h)());
    void gestore(const std::function<void()>& h);

    Servizi servizi_;
    int dialoghiAperti_ = 0;
    int orologioFermo_ = 0;  // dialogs under which the clock holds
    int tickInCorso_ = 0;
    bool attivata_ = false;
    bool preparata_ = false;
    std::vector<QWidget*> conPuntatoreIcona_; // controls with the icon-shaped pointer
};

} // namespace vorbello
