#include "window/tavola.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QTimer>

#include "exercises/parole.h"
#include "records/record.h"
#include "runtime/esterno.h"
#include "window/annuncio.h"
#include "window/caratteri.h"
#include "window/colori.h"
#include "window/disegno.h"
#include "window/immagini.h"
#include "window/riga.h"
#include "window/scuola.h"
#include "window/trova.h"

namespace vorbello {

using namespace disegno;

namespace {

int pixel(int twip) { return qRound(twip / double(kTwipPerPixel)); }

QString qtesto(const std::string& s) { return QString::fromStdString(s); }

// Text from outside the game, held inside its own direction isolate.
QString daFuori(const std::string& testo) { return qtesto(isolato(testo)); }
QString daFuori(const QString& testo) { return daFuori(testo.toStdString()); }

// Counts one more for as long as it lives: an open dialog, a dialog under
// which the clock holds, a tick in progress.
struct Conteggio {
    explicit Conteggio(int& contatore) : n(contatore) { ++n; }
    ~Conteggio() { --n; }
    Conteggio(const Conteggio&) = delete;
    Conteggio& operator=(const Conteggio&) = delete;
    int& n;
};

// For as long as it lives, watches for the first paint of a dialog and runs
// the step given, once, a moment after that paint: the dialog's first frame,
// and what the window system does with it, come first, and a pupil needs
// far longer than that moment to type the first letter.
class DopoIlDipinto : public QObject {
public:
    DopoIlDipinto(QObject* contesto, std::function<void()> passo) : contesto_(contesto), passo_(std::move(passo)) {
        qApp->installEventFilter(this);
    }
    ~DopoIlDipinto() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (evento->type() == QEvent::Paint && oggetto->isWidgetType() &&
            qobject_cast<QDialog*>(static_cast<QWidget*>(oggetto)->window())) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(kAttesa, contesto_, passo_);
        }
        return false;
    }

private:
    static constexpr int kAttesa = 50; // milliseconds
    QObject* contesto_;
    std::function<void()> passo_;
};

} // namespace

Tavola::Tavola(Servizi servizi, QWidget* parent) : QMainWindow(parent), servizi_(std::move(servizi)) {
    setObjectName(QStringLiteral("Tavola"));
    setWindowTitle(kTitoloApplicazione);
    setWindowIcon(immagini::icona());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    costruisci();
    costruisciMenu();
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { gestore(&Tavola::Timer1_Timer); });
    Timer1->start();
}

Tavola::~Tavola() = default;

void Tavola::costruisci() {
    QWidget* superficie = costruisciSuperficie();
    costruisciLinea(superficie);
    costruisciImmagine(superficie);
    for (std::size_t k = 0; k < kBarre.size(); ++k) Shape[k] = new Barra(kBarre[k], superficie);
    for (const Controllo& c : kControlli) {
        switch (c.tipo) {
        case TipoControllo::Etichetta: nuovaEtichetta(c, superficie); break;
        case TipoControllo::Casella: nuovaCasella(c, superficie); break;
        case TipoControllo::Pulsante: nuovoPulsante(c, superficie); break;
        }
    }
    // The window's font once its controls exist: each of them has its own,
    // and the answer box, built in the application's font, lays its text out
    // in a design font only when the window is prepared.
    superficie->setFont(carattere(kCarattereFinestra));
    trovaControlli(superficie);
    new RigaEtichette({{Label12, false}, {lblnome, true}, {Label13, false}, {lblpunti, true}}, superficie);
    collegaControlli();
    nominaPunteggi();
    annuncio_ = new Annuncio(superficie);
}

QWidget* Tavola::costruisciSuperficie() {
    auto* superficie = new QWidget(this);
    superficie->setObjectName(QStringLiteral("superficie"));
    superficie->setFixedSize(pixel(kLarghezza), pixel(kAltezza));
    QPalette sfondo = tavolozzaStandard(); // the desktop theme stops at the surface
    sfondo.setColor(QPalette::Window, qcolore(kSfondo));
    superficie->setPalette(sfondo);
    superficie->setAutoFillBackground(true);
    setCentralWidget(superficie);
    return superficie;
}

void Tavola::costruisciLinea(QWidget* superficie) {
    Line2 = new QWidget(superficie);
    Line2->setObjectName(QStringLiteral("Line2"));
    Line2->setGeometry(pixel(kLineaDa), pixel(kLineaY) - kLineaSpessore / 2, pixel(kLineaA - kLineaDa), kLineaSpessore);
    QPalette linea = Line2->palette();
    linea.setColor(QPalette::Window, qcolore(kTestoFinestra));
    Line2->setPalette(linea);
    Line2->setAutoFillBackground(true);
    Line2->setAccessibleName(QString::fromUtf8(kLineaNome));
}

void Tavola::costruisciImmagine(QWidget* superficie) {
    Image1 = new QLabel(superficie);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(pixel(kImmagineL), pixel(kImmagineT), pixel(kImmagineLato), pixel(kImmagineLato));
    Image1->setToolTip(QString::fromUtf8(kImmagineSuggerimento));
    Image1->setAccessibleName(QString::fromUtf8(kImmagineNome));
}

// Each kind of control takes its row's common settings first and its
// caption last, so that a label that sizes to its caption measures it in its
// own font.
void Tavola::nuovaEtichetta(const Controllo& c, QWidget* superficie) {
    auto* e = new Etichetta(c.adatta, superficie);
    comeDaDisegno(e, c);
    e->setMisuraMinima(e->size());
    e->setAlignment((c.allinea == Allinea::Centro ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    if (c.bordo) {
        e->setFrameStyle(QFrame::Box | QFrame::Plain);
        e->setLineWidth(1);
        e->setIndent(1);
    }
    if (c.colore) e->setForeColor(qcolore(*c.colore));
    e->setCaption(QString::fromUtf8(c.testo));
}

void Tavola::nuovaCasella(const Controllo& c, QWidget* superficie) {
    auto* t = new Casella(superficie);
    comeDaDisegno(t, c);
    t->setAlignment(Qt::AlignCenter);
    QPalette p = t->palette();
    p.setColor(QPalette::Base, qcolore(*c.sfondo));
    t->setPalette(p);
}

void Tavola::nuovoPulsante(const Controllo& c, QWidget* superficie) {
    auto* b = new Pulsante(superficie);
    comeDaDisegno(b, c);
    b->setFaccia(qcolore(*c.sfondo));
    b->setText(QString::fromUtf8(c.testo));
}

// What every control takes from its row: name, font, place, tooltip, the
// screen reader's words and the mouse pointer (a picture of the game's is
// set when the window is prepared).
void Tavola::comeDaDisegno(QWidget* w, const Controllo& c) {
    w->setObjectName(QString::fromLatin1(c.nome));
    w->setFont(carattere(c.carattere));
    w->setGeometry(pixel(c.L), pixel(c.T), pixel(c.W), pixel(c.H));
    if (c.suggerimento) w->setToolTip(QString::fromUtf8(c.suggerimento));
    if (c.nomeAccessibile) w->setAccessibleName(QString::fromUtf8(c.nomeAccessibile));
    if (c.descrizione) w->setAccessibleDescription(QString::fromUtf8(c.descrizione));
    switch (c.puntatore) {
    case Puntatore::Finestra: break;
    case Puntatore::Icona: conPuntatoreIcona_.push_back(w); break;
    case Puntatore::Testo: w->setCursor(Qt::IBeamCursor); break;
    case Puntatore::Freccia: w->setCursor(Qt::ArrowCursor); break;
    }
}

void Tavola::trovaControlli(QWidget* superficie) {
    const auto et = [superficie](const char* nome) { return trovaControllo<Etichetta>(superficie, nome); };
    Label9 = et("Label9");
    lblnum2 = et("lblnum2");
    lbldeno = et("lbldeno");
    Label2 = et("Label2");
    lblnum1 = et("lblnum1");
    Label4 = et("Label4");
    lblMessage = et("lblMessage");
    Label11_1 = et("Label11(1)");
    lblconto = et("lblconto");
    Label7 = {et("Label7(0)"), et("Label7(1)")};
    Label6 = et("Label6");
    Label1 = et("Label1");
    Label3 = et("Label3");
    lblScore = et("lblScore");
    lblScore1 = et("lblScore1");
    lblScore2 = et("lblScore2");
    Label8 = et("Label8");
    lblnome1 = et("lblnome1");
    Label12 = et("Label12");
    lblnome = et("lblnome");
    Label13 = et("Label13");
    lblpunti = et("lblpunti");
    txtAnswer = trovaControllo<Casella>(superficie, "txtAnswer");
    cmdNext = trovaControllo<Pulsante>(superficie, "cmdNext");
    cmdExit = trovaControllo<Pulsante>(superficie, "cmdExit");
}

// The buttons' faces and handlers, the answer box's key filter, the focus
// order and the routing of Enter.
void Tavola::collegaControlli() {
    cmdNext->setImmagini(immagini::kSorride, immagini::kSeria, immagini::kRide);
    cmdNext->setEnabled(false);
    cmdExit->setImmagini(immagini::kDivieto, immagini::kDivieto, immagini::kDivieto);
    connect(cmdNext, &QAbstractButton::clicked, this, [this] { gestore(&Tavola::cmdNext_Click); });
    connect(cmdExit, &QAbstractButton::clicked, this, [this] { gestore(&Tavola::cmdExit_Click); });
    txtAnswer->KeyPress = [this](Intero16& KeyAscii) { gestore([&] { txtAnswer_KeyPress(KeyAscii); }); };

    setTabOrder(cmdExit, cmdNext);
    setTabOrder(cmdNext, txtAnswer);
    for (QWidget* w : {static_cast<QWidget*>(txtAnswer), static_cast<QWidget*>(cmdNext), static_cast<QWidget*>(cmdExit)})
        w->installEventFilter(this);
}

// What the window needs but the name prompt does not: the pictures and
// pointers rasterised, the design's fonts loaded by measuring the labels
// that size to their captions, and (while the prompt waits) a first paint
// that fills the glyph caches. It runs once, while the name prompt waits
// for the pupil, after the prompt has painted; or, at the latest, when the
// window shows. Before it, every control stands with its design's values
// (the labels at their design size, which they never go below).
void Tavola::preparaFinestra(bool primoDipinto) {
    if (preparata_) return;
    preparata_ = true;
    const qreal rapporto = devicePixelRatioF();
    centralWidget()->setCursor(immagini::puntatore(immagini::kPilota, rapporto));
    const QCursor puntatoreIcona = immagini::puntatore(immagini::kPuntatoreIcona, rapporto);
    for (QWidget* w : conPuntatoreIcona_) w->setCursor(puntatoreIcona);
    Image1->setPixmap(immagini::immagine(immagini::kCronometro, pixel(kImmagineLato), rapporto));
    cmdNext->preparaImmagini();
    cmdExit->preparaImmagini();
    txtAnswer->preparaTesto();
    for (Etichetta* e : centralWidget()->findChildren<Etichetta*>()) e->preparaMisura();
    if (primoDipinto) centralWidget()->grab();
}

void Tavola::costruisciMenu() {
    // The school's texts are plain text: an ampersand is shown, never taken
    // for an access key.
    const TestiScuola scuola = leggiTestiScuola();
    const auto testo = [](QString t) { return t.replace(QLatin1Char('&'), QStringLiteral("&&")); };
    QMenuBar* barra = menuBar();
    QMenu* autore = barra->addMenu(QStringLiteral("Vorbello, il gioco delle frazioni"));
    autore->addAction(testo(scuola.recapito))->setObjectName(QStringLiteral("recapito"));
    nuovo = barra->addAction(QStringLiteral("Nuovo gioco"));
    nuovo->setObjectName(QStringLiteral("new"));
    connect(nuovo, &QAction::triggered, this, [this] { gestore(&Tavola::new_Click); });
    barra->addAction(testo(scuola.scuola))->setObjectName(QStringLiteral("scuola"));
    barra->addAction(testo(scuola.sito))->setObjectName(QStringLiteral("sito"));
    barra->addAction(testo(scuola.insegnante))->setObjectName(QStringLiteral("insegnante"));

    // F10 gives the menu bar the keyboard, and takes it back, as Alt does.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(f10, &QShortcut::activated, this, [this] { menuAllaTastiera(); });

    // F2 says the remaining time: a key that neither the answer box nor its
    // key filter uses, so it is never judged and never typed.
    auto* f2 = new QShortcut(QKeySequence(Qt::Key_F2), this);
    f2->setObjectName(QStringLiteral("tempo"));
    connect(f2, &QShortcut::activated, this, [this] { gestore(&Tavola::diTempo); });
}

// The menu bar takes the keyboard when a lone Alt is pressed and released
// over its window (and gives it back at the next one): F10 hands it that
// same Alt, so that both keys behave alike.
void Tavola::menuAllaTastiera() {
    QKeyEvent premuto(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(this, &premuto);
    QKeyEvent lasciato(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(this, &lasciato);
}

// The one place that decides where Enter goes, whatever modifier is held
// with it: while cmdNext is enabled, Enter clicks it whichever control has
// the focus, except on cmdExit, which Enter then clicks. Otherwise Enter goes
// to the control with the focus, so the answer box judges only while cmdNext
// is disabled, and an answer is never judged twice.
bool Tavola::eventFilter(QObject* oggetto, QEvent* evento) {
    if (evento->type() != QEvent::KeyPress) return false;
    const auto* tasto = static_cast<QKeyEvent*>(evento);
    if (tasto->key() != Qt::Key_Return && tasto->key() != Qt::Key_Enter) return false;
    if (oggetto == cmdExit) {
        cmdExit->click();
        return true;
    }
    if (cmdNext->isEnabled()) {
        cmdNext->click();
        return true;
    }
    return false;
}

void Tavola::showEvent(QShowEvent* evento) {
    preparaFinestra(false);
    QMainWindow::showEvent(evento);
    if (attivata_) return;
    attivata_ = true;
    activateWindow(); // the keyboard belongs to the game as soon as it shows
    gestore(&Tavola::Form_Resize);
    gestore(&Tavola::Form_Activate);
}

void Tavola::changeEvent(QEvent* evento) {
    QMainWindow::changeEvent(evento);
    if (evento->type() == QEvent::WindowStateChange && attivata_) gestore(&Tavola::Form_Resize);
}

void Tavola::closeEvent(QCloseEvent* evento) {
    // Closing the window asks the same confirmation as the exit button.
    evento->ignore();
    if (dialoghiAperti_ == 0) gestore(&Tavola::cmdExit_Click);
}

void Tavola::gestore(void (Tavola::*h)()) {
    gestore([this, h] { (this->*h)(); });
}

void Tavola::gestore(const std::function<void()>& h) {
    try {
        h();
    } catch (const ErroreRuntime& e) {
        servizi_.piattaforma.erroreFatale(qtesto(e.messaggio()));
    } catch (const std::exception& e) {
        servizi_.piattaforma.erroreFatale(QStringLiteral("Errore di run-time: ") + QString::fromLocal8Bit(e.what()));
    }
}

QString Tavola::InputBox(const QString& prompt, const QString& titolo) {
    const Conteggio aperto(dialoghiAperti_);
    // The pupil's think time prepares the window.
    const DopoIlDipinto preparazione(this, [this] { preparaFinestra(true); });
    return servizi_.dialoghi.InputBox(prompt, titolo);
}

int Tavola::MsgBox(const QString& prompt, int pulsanti, const QString& titolo) {
    const Conteggio aperto(dialoghiAperti_);
    return servizi_.dialoghi.MsgBox(prompt, pulsanti, titolo);
}

int Tavola::MsgBoxOrologioFermo(const QString& prompt, int pulsanti) {
    const Conteggio fermo(orologioFermo_);
    return MsgBox(prompt, pulsanti);
}

// ---- Start-up ----

void Tavola::Form_Load() {
    Generatore& g = servizi_.generatore;
    g.Randomize(servizi_.piattaforma.Timer());
    g.Randomize(servizi_.piattaforma.Timer());
    punteggio = {};
    Timer1->stop();
    const QString nome = daFuori(InputBox(QStringLiteral("Come ti chiami?")));
    MsgBox(QStringLiteral(" ") + nome + QStringLiteral(" vediamo se sei un vero campione  "), msg::OKOnly);
    lblnome1->setCaption(nome);
    ImpostaTimer();
    cartella = GetSystemDir();
    const Record record = leggiRecord(cartella);
    lblpunti->setCaption(daFuori(record.punti));
    lblnome->setCaption(daFuori(record.nome));
    // A failure is told once, and the game goes on with the affected label
    // empty. The game itself opens this message, before the window shows:
    // the pupil's time does not run under it.
    if (!record.guasti.empty()) {
        QStringList righe;
        for (const std::string& g : record.guasti) righe << qtesto(g);
        MsgBoxOrologioFermo(righe.join(QLatin1Char('\n')) + QStringLiteral("\n\nIl gioco continua senza il record."),
                            msg::Exclamation);
    }
}

void Tavola::Form_Activate() { cmdNext_Click(); }

std::string Tavola::GetSystemDir() { return servizi_.GetSystemDir(); }

const Tavola::Stato Tavola::stato() const { return {risultato, punteggio, caso, deno, conto}; }

// ---- A problem ----

void Tavola::cmdNext_Click() {
    const bool giaNellaCasella = txtAnswer->hasFocus();
    lblMessage->setCaption(QString());
    caso = estraiSeme(servizi_.generatore);
    for (int k : kOrdineAzzeramento) {
        Barra& b = barra(k);
        for (int i = 1; i <= b.Count(); ++i) {
            b(i).setVisible(false);
            b(i).setFillColor(kRiempimentoVuoto);
        }
    }
    const Problema p = estraiProblema(servizi_.generatore, caso);
    caso = p.caso;
    deno = p.deno;
    mostraProblema(p);
    lblnum1->setCaption(qtesto(Format(p.intero, "##0")));
    lblnum2->setCaption(qtesto(Format(p.nume, "#0")));
    lbldeno->setCaption(qtesto(Format(p.deno, "#0")));
    risultato = p.risultato;
    annunciaProblema(p, giaNellaCasella);
    txtAnswer->setText(QString());
    cmdNext->setEnabled(false);
}

// A screen reader speaks a control when the keyboard focus reaches it, with
// its description, so the answer box describes the problem in words before
// it takes the focus. The box takes the focus before it is emptied and
// before cmdNext is disabled (which would hand the focus on by itself):
// Orca 43 makes a text box its current object, quietly, when its text changes,
// and the focus that arrives after that is not spoken. Where the focus
// already stands in the box, no focus arrives at all: the problem is then
// announced.
void Tavola::annunciaProblema(const Problema& p, bool giaNellaCasella) {
    const QString parole = qtesto(problemaInParole(p.nume, p.deno, p.intero));
    txtAnswer->setAccessibleDescription(parole + QStringLiteral(". Scrivi il risultato e premi Invio."));
    txtAnswer->setFocus();
    if (giaNellaCasella) annuncio_->di(parole);
}

// The verdict and the score are heard when the focus reaches cmdNext.
void Tavola::annunciaVerdetto() {
    const QString verdetto = lblMessage->Caption();
    const QString dopo = verdetto.endsWith(QLatin1Char('!')) ? QStringLiteral(" ") : QStringLiteral(". ");
    cmdNext->setAccessibleDescription(verdetto + dopo + qtesto(punteggioInParole(punteggio)) +
                                      QStringLiteral(". Premi Invio per un nuovo calcolo."));
}

// The counters' names carry their headings, so that a screen reader tells
// them apart: "Risposte esatte: 3".
void Tavola::nominaPunteggi() {
    lblScore->setAccessibleName(QStringLiteral("Risposte esatte: ") + lblScore->Caption());
    lblScore1->setAccessibleName(QStringLiteral("Risposte errate: ") + lblScore1->Caption());
    lblScore2->setAccessibleName(QStringLiteral("Risposte totali: ") + lblScore2->Caption());
}

void Tavola::mostraProblema(const Problema& p) {
    Barra& b = barra(p.caso);
    const auto bordo = tipo(p.caso).bordo;
    for (int i = 1; i <= p.deno; ++i) {
        b(i).setVisible(true);
        if (bordo) b(i).setBorderColor(*bordo);
    }
    for (int i = 1; i <= p.nume; ++i) b(i).setFillColor(kRiempimentoPieno);
    b.setAccessibleDescription(b.descrizione());
}

void Tavola::txtAnswer_KeyPress(Intero16& KeyAscii) {
    switch (filtraTasto(KeyAscii)) {
    case Tasto::Passa: return;
    case Tasto::Annulla: KeyAscii = 0; return;
    case Tasto::Giudica: break;
    }
    const Verdetto v = giudica(txtAnswer->text().toStdString(), risultato, punteggio);
    lblMessage->setForeColor(qcolore(v.colore));
    lblMessage->setCaption(qtesto(v.messaggio));
    if (!v.esatto) lblScore1->setCaption(qtesto(Testo(punteggio.errate)));
    annunciaVerdetto();
    cmdNext->setEnabled(true);
    cmdNext->setFocus();
    lblScore->setCaption(qtesto(Testo(punteggio.esatte)));
    lblScore2->setCaption(QString::number(punteggio.totale()));
    nominaPunteggi();
}

// ---- The countdown ----

void Tavola::ImpostaTimer() {
    Timer1->start();
    conto.imposta();
    mostraConto();
}

void Tavola::mostraConto() {
    lblconto->setCaption(qtesto(conto.testo()));
    if (isMinimized()) MostraTempo();
}

// The clock counts under the dialogs the pupil opens (the exit confirmation
// and the farewell), so that no dialog can stop it at will. Ticks that fall
// due while the time-out sequence's own dialogs are open are dropped: a tick
// never starts inside another. A tick that would open a dialog while one of
// the pupil's is open is dropped too, so that two confirmations are never on
// screen at once: the time-out then runs at the first tick after it closes.
void Tavola::Timer1_Timer() {
    if (tickInCorso_ || orologioFermo_ > 0) return;
    const bool scadenza = lblconto->Caption() == QLatin1String(kTempoScaduto) || conto.restanti < 1;
    if (scadenza && dialoghiAperti_ > 0) return;
    const Conteggio inCorso(tickInCorso_);

    if (lblconto->Caption() == QLatin1String(kTempoScaduto)) cmdExit_Click();
    if (conto.restanti < 1) {
        MsgBox(QStringLiteral("Tempo scaduto"), msg::OKOnly);
        cmdExit_Click();
        Timer1->stop();
        servizi_.piattaforma.Beep();
        return;
    }
    conto.scendi();
    mostraConto();
    if (const auto avviso = avvisoTempo(conto.restanti)) annuncio_->di(qtesto(*avviso));
}

// The remaining time, said when the pupil asks for it.
void Tavola::diTempo() { annuncio_->di(qtesto(tempoInParole(conto.restanti))); }

// ---- Exit, restart and caption ----

void Tavola::cmdExit_Click() {
    if (dialoghiAperti_ > 0) return; // never a second confirmation over one that is open
    const int risposta = MsgBox(QStringLiteral("Vuoi veramente lasciarmi  ?"),
                                msg::YesNo + msg::Question + msg::DefaultButton2,
                                QStringLiteral("Uscire dal programma"));
    if (risposta == msg::No) return;
    MsgBox(QStringLiteral("Ciao a presto. Ore ") + qtesto(Testo(conto.restanti)), msg::OKOnly,
           QStringLiteral("Data ") + servizi_.piattaforma.Date());
    servizi_.piattaforma.End();
}

void Tavola::new_Click() {
    if (servizi_.ricarica) servizi_.ricarica();
}

void Tavola::Unload() {
    Timer1->stop();
    hide();
}

void Tavola::Form_Resize() {
    if (isMinimized()) MostraTempo();
    else setWindowTitle(QStringLiteral("Vorbellare"));
}

void Tavola::MostraTempo() { setWindowTitle(qtesto(conto.testo())); }

} // namespace vorbello
