#include "window/tavola.h"

#include <stdexcept>

#include "exercises/parole.h"
#include "runtime/esterno.h"
#include "window/disegno.h"

namespace vorbello {

namespace {

// Counts one more for as long as it lives: an open dialog, a dialog under
// which the clock holds, a tick in progress.
struct Conteggio {
    explicit Conteggio(int& contatore) : n(contatore) { ++n; }
    ~Conteggio() { --n; }
    Conteggio(const Conteggio&) = delete;
    Conteggio& operator=(const Conteggio&) = delete;
    int& n;
};

[[noreturn]] void sconosciuto(std::string_view controllo) {
    throw std::logic_error("Tavola non ha un evento per " + std::string(controllo));
}

} // namespace

Tavola::Tavola(forma::Forma& forma, Servizi servizi)
    : forma_(forma),
      servizi_(std::move(servizi)),
      lblnum1(forma.etichetta("lblnum1")),
      lblnum2(forma.etichetta("lblnum2")),
      lbldeno(forma.etichetta("lbldeno")),
      lblMessage(forma.etichetta("lblMessage")),
      lblconto(forma.etichetta("lblconto")),
      lblScore(forma.etichetta("lblScore")),
      lblScore1(forma.etichetta("lblScore1")),
      lblScore2(forma.etichetta("lblScore2")),
      lblnome1(forma.etichetta("lblnome1")),
      lblnome(forma.etichetta("lblnome")),
      lblpunti(forma.etichetta("lblpunti")),
      txtAnswer(forma.casella("txtAnswer")),
      cmdNext(forma.pulsante("cmdNext")),
      cmdExit(forma.pulsante("cmdExit")),
      Timer1(forma.timer(disegno::kTimer1.nome)) {
    for (std::size_t k = 0; k < Shape.size(); ++k) Shape[k] = &forma.barra(disegno::kBarre[k].nome);
    nominaPunteggi();
    forma_.collega(this);
}

Tavola::~Tavola() { forma_.collega(nullptr); }

void Tavola::gestore(const std::function<void()>& h) {
    try {
        h();
    } catch (const ErroreRuntime& e) {
        servizi_.piattaforma.erroreFatale(e.messaggio());
    } catch (const std::exception& e) {
        servizi_.piattaforma.erroreFatale(ErroreRuntime::messaggioErrore(0, e.what()));
    }
}

std::string Tavola::InputBox(const std::string& prompt, const std::string& titolo) {
    const Conteggio aperto(dialoghiAperti_);
    return servizi_.dialoghi.InputBox(prompt, titolo);
}

int Tavola::MsgBox(const std::string& prompt, int pulsanti, const std::string& titolo) {
    const Conteggio aperto(dialoghiAperti_);
    return servizi_.dialoghi.MsgBox(prompt, pulsanti, titolo);
}

int Tavola::MsgBoxOrologioFermo(const std::string& prompt, int pulsanti) {
    const Conteggio fermo(orologioFermo_);
    return MsgBox(prompt, pulsanti);
}

// ---- The window's events ----

void Tavola::Load() {
    gestore([this] { Form_Load(); });
    forma_.Show();
}

// Its window closes and stops its timer; events that still come are not
// the game's any more.
void Tavola::Unload() {
    scaricata_ = true;
    forma_.Unload();
}

// The first show poses the first problem, once per load: the window's caption
// follows its state from then on.
void Tavola::Mostrata() {
    if (attivata_ || scaricata_) return;
    attivata_ = true;
    gestore([this] { Form_Resize(); });
    gestore([this] { Form_Activate(); });
}

void Tavola::Resize() {
    if (attivata_ && !scaricata_) gestore([this] { Form_Resize(); });
}

void Tavola::Click(std::string_view controllo) {
    if (scaricata_) return;
    gestore([this, controllo] {
        if (controllo == "cmdNext") cmdNext_Click();
        else if (controllo == "cmdExit") cmdExit_Click();
        else if (controllo == disegno::kMenuNuovo.nome) new_Click();
        else sconosciuto(controllo);
    });
}

// A key held down acts once: its auto-repeat never judges an answer (nor
// types anything but what the key itself types); the next real press does.
void Tavola::KeyPress(std::string_view controllo, Intero16& KeyAscii, bool ripetuto) {
    if (scaricata_) return;
    gestore([&] {
        if (controllo != "txtAnswer") sconosciuto(controllo);
        if (ripetuto && filtraTasto(KeyAscii) == Tasto::Giudica) {
            KeyAscii = 0;
            return;
        }
        txtAnswer_KeyPress(KeyAscii);
    });
}

// The one place that decides where Enter goes, whatever modifier is held
// with it: while cmdNext is enabled, Enter clicks it whichever control has
// the focus, except on cmdExit, which Enter then clicks. Otherwise Enter goes
// to the control with the focus, so the answer box judges only while cmdNext
// is disabled, and an answer is never judged twice. Enter held down acts
// once: its auto-repeat is taken and does nothing, so that it never poses a
// problem, never opens the exit and never judges.
bool Tavola::Invio(bool ripetuto) {
    if (scaricata_) return false;
    if (ripetuto) return true;
    bool preso = false;
    gestore([this, &preso] {
        if (cmdExit.HasFocus()) {
            preso = true;
            cmdExit_Click();
        } else if (cmdNext.Enabled()) {
            preso = true;
            cmdNext_Click();
        }
    });
    return preso;
}

void Tavola::Tick(std::string_view timer) {
    if (scaricata_) return;
    gestore([this, timer] {
        if (timer != disegno::kTimer1.nome) sconosciuto(timer);
        Timer1_Timer();
    });
}

// Closing the window asks the same confirmation as the exit button (never
// over a dialog that is open): the window never closes by itself.
void Tavola::Chiusura() {
    if (scaricata_) return;
    gestore([this] { cmdExit_Click(); });
}

void Tavola::ChiestoTempo() {
    if (scaricata_) return;
    gestore([this] { diTempo(); });
}

// ---- Start-up ----

void Tavola::Form_Load() {
    Casuale& g = servizi_.generatore;
    g.Randomize(servizi_.piattaforma.Timer());
    g.Randomize(servizi_.piattaforma.Timer());
    punteggio = {};
    Timer1.setEnabled(false);
    // The name comes from outside: it stays inside its own direction isolate.
    const std::string nome = isolato(InputBox("Come ti chiami?"));
    MsgBox(" " + nome + " vediamo se sei un vero campione  ", msg::OKOnly);
    lblnome1.setCaption(nome);
    ImpostaTimer();
    cartella = GetSystemDir();
    const Record record = leggiRecord(servizi_.macchina, cartella);
    lblpunti.setCaption(isolato(record.punti));
    lblnome.setCaption(isolato(record.nome));
    // A failure is told once, and the game goes on with the affected label
    // empty. The game itself opens this message, before the window shows:
    // the pupil's time does not run under it.
    // The teacher is told too, where the machine keeps such warnings.
    if (!record.guasti.empty()) {
        std::string righe;
        for (const std::string& guasto : record.guasti) {
            righe += guasto + "\n";
            servizi_.macchina.avvisa(guasto);
        }
        MsgBoxOrologioFermo(righe + "\nIl gioco continua senza il record.", msg::Exclamation);
    }
}

void Tavola::Form_Activate() { cmdNext_Click(); }

std::string Tavola::GetSystemDir() { return vorbello::GetSystemDir(servizi_.macchina); }

std::string Tavola::Leggifiletxt(const std::string& nomefile) {
    return vorbello::Leggifiletxt(servizi_.macchina, nomefile).testo;
}

const Tavola::Stato Tavola::stato() const { return {risultato, punteggio, caso, deno, conto, cartella}; }

// ---- A problem ----

void Tavola::cmdNext_Click() {
    const bool giaNellaCasella = txtAnswer.HasFocus();
    lblMessage.setCaption("");
    caso = estraiSeme(servizi_.generatore);
    for (int k : kOrdineAzzeramento) {
        forma::Barra& b = barra(k);
        for (int i = 1; i <= b.Count(); ++i) {
            b.setVisible(i, false);
            b.setFillColor(i, kRiempimentoVuoto);
        }
    }
    const Problema p = estraiProblema(servizi_.generatore, caso);
    caso = p.caso;
    deno = p.deno;
    mostraProblema(p);
    lblnum1.setCaption(Format(p.intero, "##0"));
    lblnum2.setCaption(Format(p.nume, "#0"));
    lbldeno.setCaption(Format(p.deno, "#0"));
    risultato = p.risultato;
    annunciaProblema(p, giaNellaCasella);
    txtAnswer.setText("");
    cmdNext.setEnabled(false);
}

void Tavola::mostraProblema(const Problema& p) {
    forma::Barra& b = barra(p.caso);
    const auto bordo = tipo(p.caso).bordo;
    for (int i = 1; i <= p.deno; ++i) {
        b.setVisible(i, true);
        if (bordo) b.setBorderColor(i, *bordo);
    }
    for (int i = 1; i <= p.nume; ++i) b.setFillColor(i, kRiempimentoPieno);
    b.setDescrizione(barraInParole(p.nume, p.deno));
}

// A screen reader speaks a control when the keyboard focus reaches it, with
// its description, so the answer box describes the problem in words before
// it takes the focus. The box takes the focus before it is emptied and
// before cmdNext is disabled (which would hand the focus on by itself):
// Orca 43 makes a text box its current object, quietly, when its text
// changes, and the focus that arrives after that is not spoken. Where the
// focus already stands in the box, no focus arrives at all: the problem is
// then announced.
void Tavola::annunciaProblema(const Problema& p, bool giaNellaCasella) {
    const std::string parole = problemaInParole(p.nume, p.deno, p.intero);
    txtAnswer.setDescrizione(parole + ". Scrivi il risultato e premi Invio.");
    txtAnswer.SetFocus();
    if (giaNellaCasella) forma_.annuncia(parole);
}

void Tavola::txtAnswer_KeyPress(Intero16& KeyAscii) {
    switch (filtraTasto(KeyAscii)) {
    case Tasto::Passa: return;
    case Tasto::Annulla: KeyAscii = 0; return;
    case Tasto::Giudica: break;
    }
    const Verdetto v = giudica(txtAnswer.Text(), risultato, punteggio);
    lblMessage.setForeColor(v.colore);
    lblMessage.setCaption(v.messaggio);
    if (!v.esatto) lblScore1.setCaption(Testo(punteggio.errate));
    annunciaVerdetto();
    cmdNext.setEnabled(true);
    cmdNext.SetFocus();
    lblScore.setCaption(Testo(punteggio.esatte));
    lblScore2.setCaption(std::to_string(punteggio.totale()));
    nominaPunteggi();
}

// The verdict and the score are heard when the focus reaches cmdNext.
void Tavola::annunciaVerdetto() {
    const std::string verdetto = lblMessage.Caption();
    const char* dopo = !verdetto.empty() && verdetto.back() == '!' ? " " : ". ";
    cmdNext.setDescrizione(verdetto + dopo + punteggioInParole(punteggio) + ". Premi Invio per un nuovo calcolo.");
}

// The counters' names carry their headings, so that a screen reader tells
// them apart: "Risposte esatte: 3".
void Tavola::nominaPunteggi() {
    lblScore.setNomeAccessibile("Risposte esatte: " + lblScore.Caption());
    lblScore1.setNomeAccessibile("Risposte errate: " + lblScore1.Caption());
    lblScore2.setNomeAccessibile("Risposte totali: " + lblScore2.Caption());
}

// ---- The countdown ----

void Tavola::ImpostaTimer() {
    Timer1.setEnabled(true);
    conto.imposta();
    mostraConto();
}

// The minimised window's caption follows the clock.
void Tavola::mostraConto() {
    lblconto.setCaption(conto.testo());
    if (forma_.Minimizzata()) MostraTempo();
}

// The clock counts under the dialogs the pupil opens (the exit confirmation
// and the farewell), so that no dialog can stop it at will. Ticks that fall
// due while the time-out sequence's own dialogs are open are dropped: a tick
// never starts inside another. A tick that would open a dialog while one of
// the pupil's is open is dropped too, so that two confirmations are never on
// screen at once: the time-out then runs at the first tick after it closes.
void Tavola::Timer1_Timer() {
    if (tickInCorso_ || orologioFermo_ > 0) return;
    const bool scadenza = lblconto.Caption() == kTempoScaduto || conto.restanti < 1;
    if (scadenza && dialoghiAperti_ > 0) return;
    const Conteggio inCorso(tickInCorso_);

    if (lblconto.Caption() == kTempoScaduto) cmdExit_Click();
    if (conto.restanti < 1) {
        MsgBox("Tempo scaduto", msg::OKOnly);
        cmdExit_Click();
        Timer1.setEnabled(false);
        servizi_.piattaforma.Beep();
        return;
    }
    conto.scendi();
    mostraConto();
    if (const auto avviso = avvisoTempo(conto.restanti)) forma_.annuncia(*avviso);
}

// The remaining time, said when the pupil asks for it.
void Tavola::diTempo() { forma_.annuncia(tempoInParole(conto.restanti)); }

// ---- Exit, restart and caption ----

void Tavola::cmdExit_Click() {
    if (dialoghiAperti_ > 0) return; // never a second confirmation over one that is open
    const int risposta =
        MsgBox("Vuoi veramente lasciarmi  ?", msg::YesNo + msg::Question + msg::DefaultButton2, "Uscire dal programma");
    if (risposta == msg::No) return;
    // The date is in the locale's form: isolated, so that a right-to-left
    // locale's date reads in its own order after "Data ".
    MsgBox("Ciao a presto. Ore " + Testo(conto.restanti), msg::OKOnly, "Data " + isolato(servizi_.piattaforma.Date()));
    servizi_.piattaforma.End();
}

void Tavola::new_Click() {
    if (servizi_.ricarica) servizi_.ricarica();
}

void Tavola::Form_Resize() {
    if (forma_.Minimizzata()) MostraTempo();
    else forma_.setCaption("Vorbellare");
}

void Tavola::MostraTempo() { forma_.setCaption(conto.testo()); }

} // namespace vorbello
