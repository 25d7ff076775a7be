#include "runtime/qt/forma_qt.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMetaObject>
#include <QCloseEvent>
#include <QDialog>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>
#include <QShortcut>
#include <QStyleOptionMenuItem>
#include <QTimer>
#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <QToolTip>
#include <algorithm>
#include <stdexcept>

#include "runtime/qt/annuncio.h"
#include "runtime/qt/caratteri.h"
#include "runtime/qt/colori.h"
#include "runtime/qt/immagini.h"
#include "runtime/qt/riga.h"
#include "runtime/qt/stile.h"
#include "runtime/qt/trova.h"
#include "window/vista.h"

namespace vorbello {

using namespace disegno;

namespace {

QString qtesto(const std::string& s) { return QString::fromStdString(s); }

// The controls as the flow sees them: each passes the flow's UTF-8 text and
// colours on to its widget.
class EtichettaQt : public forma::Etichetta {
public:
    EtichettaQt(vorbello::Etichetta& e, Colore colore) : e_(e), colore_(colore) {}
    std::string Caption() const override { return e_.Caption().toStdString(); }
    void setCaption(const std::string& testo) override { e_.setCaption(qtesto(testo)); }
    Colore ForeColor() const override { return colore_; }
    void setForeColor(Colore colore) override {
        colore_ = colore;
        e_.setForeColor(qcolore(colore));
    }
    void setNomeAccessibile(const std::string& nome) override { e_.setAccessibleName(qtesto(nome)); }

private:
    vorbello::Etichetta& e_;
    Colore colore_;
};

class CasellaQt : public forma::Casella {
public:
    explicit CasellaQt(vorbello::Casella& c) : c_(c) {}
    std::string Text() const override { return c_.text().toStdString(); }
    void setText(const std::string& testo) override { c_.setText(qtesto(testo)); }
    void SetFocus() override { c_.setFocus(); }
    bool HasFocus() const override { return c_.hasFocus(); }
    void setDescrizione(const std::string& d) override { c_.setAccessibleDescription(qtesto(d)); }

private:
    vorbello::Casella& c_;
};

class PulsanteQt : public forma::Pulsante {
public:
    explicit PulsanteQt(vorbello::Pulsante& p) : p_(p) {}
    bool Enabled() const override { return p_.isEnabled(); }
    void setEnabled(bool abilitato) override { p_.setEnabled(abilitato); }
    void SetFocus() override { p_.setFocus(); }
    bool HasFocus() const override { return p_.hasFocus(); }
    void setDescrizione(const std::string& d) override { p_.setAccessibleDescription(qtesto(d)); }

private:
    vorbello::Pulsante& p_;
};

class BarraQt : public forma::Barra {
public:
    explicit BarraQt(vorbello::Barra& b) : b_(b) {}
    int Count() const override { return b_.Count(); }
    bool Visible(int i) const override { return b_(i).Visible(); }
    void setVisible(int i, bool v) override { b_(i).setVisible(v); }
    Colore FillColor(int i) const override { return b_(i).FillColor(); }
    void setFillColor(int i, Colore c) override { b_(i).setFillColor(c); }
    Colore BorderColor(int i) const override { return b_(i).BorderColor(); }
    void setBorderColor(int i, Colore c) override { b_(i).setBorderColor(c); }
    void setDescrizione(const std::string& d) override { b_.setAccessibleDescription(qtesto(d)); }

private:
    vorbello::Barra& b_;
};

class TimerQt : public forma::Timer {
public:
    explicit TimerQt(QTimer& t) : t_(t) {}
    bool Enabled() const override { return t_.isActive(); }
    void setEnabled(bool abilitato) override {
        if (abilitato) t_.start();
        else t_.stop();
    }

private:
    QTimer& t_;
};

} // namespace

// For as long as it lives: once a dialog has painted, runs the steps given,
// in order, whenever the event loop is about to wait for the next event,
// for about a millisecond at a time, and wakes the loop again while steps
// are left. The dialog's frame, sent to the window system as the loop goes
// to wait, comes first; a key or a frame that arrives meanwhile waits at
// most one step; and the steps fill the moments the program would spend
// waiting for the window system and for the pupil.
class DopoIlDipinto : public QObject {
public:
    using Passo = std::function<void()>;
    explicit DopoIlDipinto(std::vector<Passo> passi) : passi_(std::move(passi)) { qApp->installEventFilter(this); }
    ~DopoIlDipinto() override { qApp->removeEventFilter(this); }

    // The steps not yet run, in order, all at once.
    void finisci() {
        disconnect(attesa_);
        while (fatti_ < passi_.size()) passi_[fatti_++]();
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (evento->type() == QEvent::Paint && oggetto->isWidgetType() &&
            qobject_cast<QDialog*>(static_cast<QWidget*>(oggetto)->window())) {
            qApp->removeEventFilter(this);
            if (auto* ciclo = QAbstractEventDispatcher::instance())
                attesa_ = connect(ciclo, &QAbstractEventDispatcher::aboutToBlock, this, [this, ciclo] {
                    QElapsedTimer tempo;
                    tempo.start();
                    do passi_[fatti_++]();
                    while (fatti_ < passi_.size() && tempo.nsecsElapsed() < kFetta);
                    if (fatti_ < passi_.size()) ciclo->wakeUp();
                    else disconnect(attesa_);
                });
        }
        return false;
    }

private:
    static constexpr qint64 kFetta = 1'000'000; // nanoseconds
    std::vector<Passo> passi_;
    std::size_t fatti_ = 0;
    QMetaObject::Connection attesa_;
};

Finestra::Finestra(const Menu& menu, QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Tavola"));
    setWindowTitle(QString::fromUtf8(kCaptionFinestra));
    setWindowIcon(immagini::icona());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    costruisci();
    costruisciMenu(menu);
    costruisciTimer();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // The pupil's think time at the name prompt prepares the window.
    preparazione_ = std::make_unique<DopoIlDipinto>(passiPreparazione());
}

Finestra::~Finestra() = default;

template <class F>
void Finestra::riferisci(F&& evento) {
    if (eventi_) evento(*eventi_);
}

void Finestra::costruisci() {
    QWidget* superficie = costruisciSuperficie();
    costruisciLinea(superficie);
    costruisciImmagine(superficie);
    for (const RigaBarra& riga : kBarre) {
        auto* b = new vorbello::Barra(riga, superficie);
        barre_[riga.nome] = std::make_unique<BarraQt>(*b);
    }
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
    superficie->setFont(carattere(kCarattereFinestra, scala_.dpi));
    collegaControlli(superficie);
    std::vector<vorbello::Etichetta*> rigaRecord;
    for (const MembroRiga& m : kRigaRecord)
        rigaRecord.push_back(trovaControllo<vorbello::Etichetta>(superficie, m.nome));
    riga_ = new RigaEtichette(std::move(rigaRecord), superficie);
    annuncio_ = new Annuncio(superficie);
}

QWidget* Finestra::costruisciSuperficie() {
    auto* superficie = new QWidget(this);
    superficie->setObjectName(QStringLiteral("superficie"));
    superficie->setFixedSize(scala_.twip(kLarghezza), scala_.twip(kAltezza));
    QPalette sfondo = tavolozzaStandard(); // the desktop theme stops at the surface
    sfondo.setColor(QPalette::Window, qcolore(kSfondo));
    superficie->setPalette(sfondo);
    superficie->setAutoFillBackground(true);
    setCentralWidget(superficie);
    return superficie;
}

void Finestra::costruisciLinea(QWidget* superficie) {
    Line2 = new QWidget(superficie);
    Line2->setObjectName(QStringLiteral("Line2"));
    collocaLinea();
    QPalette linea = Line2->palette();
    linea.setColor(QPalette::Window, qcolore(kTestoFinestra));
    Line2->setPalette(linea);
    Line2->setAutoFillBackground(true);
    Line2->setAccessibleName(QString::fromUtf8(kLineaNome));
}

void Finestra::costruisciImmagine(QWidget* superficie) {
    Image1 = new QLabel(superficie);
    Image1->setObjectName(QStringLiteral("Image1"));
    const vista::Rettangolo r = vista::rettangolo({kImmagineL, kImmagineT, kImmagineLato, kImmagineLato}, scala_);
    Image1->setGeometry(r.L, r.T, r.W, r.H);
    Image1->setToolTip(QString::fromUtf8(kImmagineSuggerimento));
    Image1->setAccessibleName(QString::fromUtf8(kImmagineNome));
}

// Each kind of control takes its row's common settings first and its
// caption last, so that a label that sizes to its caption measures it in its
// own font.
void Finestra::nuovaEtichetta(const Controllo& c, QWidget* superficie) {
    auto* e = new vorbello::Etichetta(c.adatta, superficie);
    comeDaDisegno(e, c);
    e->setMisuraMinima(e->size());
    e->setAlignment((c.allinea == Allinea::Centro ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    if (c.bordo) {
        e->setFrameStyle(QFrame::Box | QFrame::Plain);
        e->setLineWidth(scala_.pixel(vista::kBordoEtichetta));
        e->setIndent(scala_.pixel(vista::kRientroEtichetta));
    }
    e->setForeColor(qcolore(vista::coloreEtichetta(c)));
    e->setCaption(QString::fromUtf8(c.testo));
    etichette_[c.nome] = std::make_unique<EtichettaQt>(*e, vista::coloreEtichetta(c));
}

void Finestra::nuovaCasella(const Controllo& c, QWidget* superficie) {
    auto* t = new vorbello::Casella(superficie);
    comeDaDisegno(t, c);
    t->setAlignment(Qt::AlignCenter);
    QPalette p = t->palette();
    p.setColor(QPalette::Base, qcolore(*c.sfondo));
    t->setPalette(p);
    caselle_[c.nome] = std::make_unique<CasellaQt>(*t);
}

void Finestra::nuovoPulsante(const Controllo& c, QWidget* superficie) {
    auto* b = new vorbello::Pulsante(c, superficie);
    comeDaDisegno(b, c);
    b->setText(QString::fromUtf8(c.testo));
    b->setEnabled(c.abilitato);
    pulsanti_[c.nome] = std::make_unique<PulsanteQt>(*b);
}

// What every control takes from its row: name, font, place, tooltip, the
// screen reader's words and the mouse pointer (a picture of the game's is
// set when the window is prepared).
void Finestra::comeDaDisegno(QWidget* w, const Controllo& c) {
    w->setObjectName(QString::fromLatin1(c.nome));
    w->setFont(carattere(c.carattere, scala_.dpi));
    const vista::Rettangolo r = vista::rettangolo(c, scala_);
    w->setGeometry(r.L, r.T, r.W, r.H);
    if (c.suggerimento) w->setToolTip(QString::fromUtf8(c.suggerimento));
    if (c.nomeAccessibile) w->setAccessibleName(QString::fromUtf8(c.nomeAccessibile));
    if (const char* d = vista::descrizioneDi(c)) w->setAccessibleDescription(QString::fromUtf8(d));
    switch (c.puntatore) {
    case Puntatore::Finestra: break;
    case Puntatore::Icona: conPuntatoreIcona_.push_back(w); break;
    case Puntatore::Testo: w->setCursor(Qt::IBeamCursor); break;
    case Puntatore::Freccia: w->setCursor(Qt::ArrowCursor); break;
    }
}

// The buttons' faces and clicks, the answer box's key codes, the focus
// order, and Enter reported to the flow before any control sees it.
void Finestra::collegaControlli(QWidget* superficie) {
    txtAnswer = trovaControllo<vorbello::Casella>(superficie, "txtAnswer");
    cmdNext = trovaControllo<vorbello::Pulsante>(superficie, "cmdNext");
    cmdExit = trovaControllo<vorbello::Pulsante>(superficie, "cmdExit");
    for (vorbello::Pulsante* p : {cmdNext, cmdExit}) {
        const std::string nome = p->objectName().toStdString();
        connect(p, &QAbstractButton::clicked, this,
                [this, nome] { riferisci([&](forma::Eventi& e) { e.Click(nome); }); });
    }
    txtAnswer->KeyPress = [this](Intero16& KeyAscii, bool ripetuto) {
        riferisci([&](forma::Eventi& e) { e.KeyPress("txtAnswer", KeyAscii, ripetuto); });
    };

    QWidget* prima = nullptr;
    for (const char* nome : kOrdineTab) {
        QWidget* w = trovaControllo<QWidget>(superficie, nome);
        if (prima) setTabOrder(prima, w);
        prima = w;
        w->installEventFilter(this);
    }
}

void Finestra::costruisciTimer() {
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QString::fromLatin1(kTimer1.nome));
    Timer1->setInterval(kTimer1.intervallo);
    connect(Timer1, &QTimer::timeout, this, [this] { riferisci([](forma::Eventi& e) { e.Tick(kTimer1.nome); }); });
    if (kTimer1.abilitato) Timer1->start();
    timer_ = std::make_unique<TimerQt>(*Timer1);
}

void Finestra::costruisciMenu(const Menu& menu) {
    // The texts are plain text: an ampersand is shown, never taken for an
    // access key.
    const auto testo = [](const std::string& t) { return qtesto(t).replace(QLatin1Char('&'), QStringLiteral("&&")); };
    QMenuBar* barra = menuBar();
    const auto voce = [&](const Voce& v, auto aggiungiAzione, auto aggiungiMenu) {
        QAction* a = nullptr;
        if (v.elenco.empty()) {
            a = aggiungiAzione(testo(v.testo));
            a->setObjectName(QString::fromStdString(v.nome));
        } else {
            QMenu* elenco = aggiungiMenu(testo(v.testo));
            elenco->setObjectName(QString::fromStdString(v.nome));
            for (const Voce& sotto : v.elenco) {
                QAction* s = elenco->addAction(testo(sotto.testo));
                s->setObjectName(QString::fromStdString(sotto.nome));
                if (sotto.comando)
                    connect(s, &QAction::triggered, this,
                            [this, nome = sotto.nome] { riferisci([&](forma::Eventi& e) { e.Click(nome); }); });
            }
            a = elenco->menuAction();
        }
        if (v.comando)
            connect(a, &QAction::triggered, this,
                    [this, nome = v.nome] { riferisci([&](forma::Eventi& e) { e.Click(nome); }); });
        return a;
    };
    std::vector<QAction*> azioni;
    for (const Voce& v : menu)
        azioni.push_back(voce(
            v, [barra](const QString& t) { return barra->addAction(t); },
            [barra](const QString& t) { return barra->addMenu(t); }));

    // The bar has one line: where the texts do not all fit the window's
    // width, they are shortened by the game's rule, each whole as its
    // tooltip and as what a screen reader says (the action keeps it; the
    // program's style draws the short one).
    QStyleOptionMenuItem opzione;
    opzione.initFrom(barra);
    opzione.menuItemType = QStyleOptionMenuItem::Normal;
    const QFontMetrics metrica(barra->font());
    QStyle* stile = barra->style();
    const int spazio = stile->pixelMetric(QStyle::PM_MenuBarItemSpacing, nullptr, barra);
    const int bordi = 2 * (stile->pixelMetric(QStyle::PM_MenuBarHMargin, nullptr, barra) +
                           stile->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, barra));
    const auto misura = [&](std::string_view t) {
        opzione.text = testo(std::string(t));
        const QSize contenuto = metrica.size(Qt::TextShowMnemonic, opzione.text);
        return stile->sizeFromContents(QStyle::CT_MenuBarItem, &opzione, contenuto, barra).width() + spazio;
    };
    const std::vector<std::string> corti = testiCheStanno(menu, scala_.twip(kLarghezza) - bordi, misura);
    for (std::size_t k = 0; k < azioni.size(); ++k) {
        if (corti[k] == menu[k].testo) continue;
        azioni[k]->setProperty(kTestoBreve, testo(corti[k]));
        azioni[k]->setToolTip(qtesto(menu[k].testo));
    }
    barra->installEventFilter(this);

    // F10 gives the menu bar the keyboard, and takes it back, as Alt does.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(f10, &QShortcut::activated, this, [this] { menuAllaTastiera(); });

    // F2 asks for the remaining time: a key that neither the answer box nor
    // its key filter uses, so it is never judged and never typed.
    auto* f2 = new QShortcut(QKeySequence(Qt::Key_F2), this);
    f2->setObjectName(QStringLiteral("tempo"));
    connect(f2, &QShortcut::activated, this, [this] { riferisci([](forma::Eventi& e) { e.ChiestoTempo(); }); });
}

// The menu bar takes the keyboard when a lone Alt is pressed and released
// over its window (and gives it back at the next one): F10 hands it that
// same Alt, so that both keys behave alike.
void Finestra::menuAllaTastiera() {
    QKeyEvent premuto(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(this, &premuto);
    QKeyEvent lasciato(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(this, &lasciato);
}

// What the window needs but the name prompt does not: the pictures and
// pointers rasterised, the design's fonts loaded by measuring the labels
// that size to their captions, and (while the prompt waits) a first paint of
// each control that fills the glyph caches. It runs in steps, while the
// dialogs wait for the pupil and for the window system, once the name prompt
// has painted; what is left runs when the window shows, but for the paints.
// Before it, every control stands with its design's values (the labels at
// their design size, which they never go below).
std::vector<std::function<void()>> Finestra::passiPreparazione() {
    std::vector<std::function<void()>> passi;
    passi.push_back([this] {
        const qreal rapporto = devicePixelRatioF();
        centralWidget()->setCursor(immagini::puntatore(immagini::kPilota, rapporto));
        const QCursor puntatoreIcona = immagini::puntatore(immagini::kPuntatoreIcona, rapporto);
        for (QWidget* w : conPuntatoreIcona_) w->setCursor(puntatoreIcona);
    });
    passi.push_back([this] {
        Image1->setPixmap(
            immagini::immagine(immagini::risorsa(kImmagineFigura), scala_.twip(kImmagineLato), devicePixelRatioF()));
    });
    passi.push_back([this] { cmdNext->preparaImmagini(); });
    passi.push_back([this] { cmdExit->preparaImmagini(); });
    passi.push_back([this] { txtAnswer->preparaTesto(); });
    for (vorbello::Etichetta* e : centralWidget()->findChildren<vorbello::Etichetta*>())
        passi.push_back([e] { e->preparaMisura(); });
    passi.push_back([this] { preparata_ = true; });
    for (QWidget* w : centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        passi.push_back([this, w] {
            if (!soloMisure_) w->grab();
        });
    return passi;
}

void Finestra::preparaFinestra() {
    if (!preparazione_) return;
    soloMisure_ = true; // the window paints itself now: no control paints ahead of it
    preparazione_->finisci();
    preparazione_.reset();
}

forma::Etichetta& Finestra::etichetta(std::string_view nome) { return forma::controlloDi(etichette_, nome); }
forma::Casella& Finestra::casella(std::string_view nome) { return forma::controlloDi(caselle_, nome); }
forma::Pulsante& Finestra::pulsante(std::string_view nome) { return forma::controlloDi(pulsanti_, nome); }
forma::Barra& Finestra::barra(std::string_view nome) { return forma::controlloDi(barre_, nome); }
forma::Timer& Finestra::timer(std::string_view nome) {
    if (nome != kTimer1.nome) forma::controlloMancante(nome);
    return *timer_;
}

std::string Finestra::Caption() const { return windowTitle().toStdString(); }
void Finestra::setCaption(const std::string& testo) { setWindowTitle(qtesto(testo)); }

void Finestra::Show() {
    adattaAlloSchermo(false);
    show();
}

void Finestra::collocaLinea() {
    const int spessore = scala_.pixel(kLineaSpessore);
    Line2->setGeometry(scala_.twip(kLineaDa), scala_.twip(kLineaY) - spessore / 2, scala_.twip(kLineaA - kLineaDa),
                       spessore);
}

// Every control again at the scale: its place, its font, its look; the
// labels measure their captions anew.
void Finestra::applicaScala(const vista::Scala& s) {
    scala_ = s;
    QWidget* superficie = centralWidget();
    superficie->setFixedSize(s.twip(kLarghezza), s.twip(kAltezza));
    superficie->setFont(carattere(kCarattereFinestra, s.dpi));
    collocaLinea();
    const vista::Rettangolo immagine = vista::rettangolo({kImmagineL, kImmagineT, kImmagineLato, kImmagineLato}, s);
    Image1->setGeometry(immagine.L, immagine.T, immagine.W, immagine.H);
    if (preparata_)
        Image1->setPixmap(immagini::immagine(immagini::risorsa(kImmagineFigura), immagine.W, devicePixelRatioF()));
    for (const Controllo& c : kControlli) {
        QWidget* w = trovaControllo<QWidget>(superficie, c.nome);
        w->setFont(carattere(c.carattere, s.dpi));
        const vista::Rettangolo r = vista::rettangolo(c, s);
        w->setGeometry(r.L, r.T, r.W, r.H);
        if (auto* e = qobject_cast<vorbello::Etichetta*>(w)) {
            e->setMisuraMinima(e->size());
            if (c.bordo) {
                e->setLineWidth(s.pixel(vista::kBordoEtichetta));
                e->setIndent(s.pixel(vista::kRientroEtichetta));
            }
            e->setCaption(e->Caption());
        } else if (auto* p = qobject_cast<vorbello::Pulsante*>(w)) {
            p->setScala(s);
        }
    }
    for (vorbello::Barra* b : superficie->findChildren<vorbello::Barra*>()) b->setScala(s);
    riga_->setScala(s);
    adjustSize();
}

// The window on its screen, by the core's rule: its controls at the largest
// scale up to the screen's at which the window, its menu bar and its frame
// fit the available area (the frame is known once the window has shown);
// centred when it first shows, else moved back within the area as far as
// that needs.
void Finestra::adattaAlloSchermo(bool mostrata) {
    // A minimised window fits its screen again when it is restored.
    daAdattare_ = mostrata && isMinimized();
    if (daAdattare_) return;
    const QScreen* schermo =
        windowHandle() && windowHandle()->screen() ? windowHandle()->screen() : QGuiApplication::primaryScreen();
    if (!schermo) return;
    const QRect area = schermo->availableGeometry();
    const QSize cornice = mostrata ? frameGeometry().size() - geometry().size() : QSize(0, 0);
    const int menu = menuBar()->sizeHint().height();
    const int dpi = vista::dpiFinestra(96, area.width(), area.height(), cornice.width(), cornice.height() + menu);
    if (dpi != int(scala_.dpi)) applicaScala(vista::Scala{double(dpi)});
    adjustSize();
    const QSize fuori = size() + cornice;
    const vista::Rettangolo lavoro{area.x(), area.y(), area.width(), area.height()};
    const vista::Punto p =
        mostrata ? vista::dentroArea(lavoro, {frameGeometry().x(), frameGeometry().y(), fuori.width(), fuori.height()})
                 : vista::posizioneFinestra(lavoro, fuori.width(), fuori.height());
    if (!mostrata || p.x != frameGeometry().x() || p.y != frameGeometry().y()) move(p.x, p.y);
}

void Finestra::Unload() {
    Timer1->stop();
    hide();
}

void Finestra::annuncia(const std::string& parole) { annuncio_->di(qtesto(parole)); }

// Enter, whatever modifier is held with it, goes to the flow first: it may
// click a button instead, and the control with the focus then never sees it.
bool Finestra::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == menuBar()) {
        // A shortened item's whole text, as its tooltip.
        if (evento->type() != QEvent::ToolTip) return false;
        const auto* aiuto = static_cast<QHelpEvent*>(evento);
        const QAction* a = menuBar()->actionAt(aiuto->pos());
        if (a && a->property(kTestoBreve).isValid()) QToolTip::showText(aiuto->globalPos(), a->toolTip(), menuBar());
        else QToolTip::hideText();
        return true;
    }
    if (evento->type() != QEvent::KeyPress) return false;
    const auto* tasto = static_cast<QKeyEvent*>(evento);
    if (tasto->key() != Qt::Key_Return && tasto->key() != Qt::Key_Enter) return false;
    bool preso = false;
    riferisci([&](forma::Eventi& e) { preso = e.Invio(tasto->isAutoRepeat()); });
    return preso;
}

void Finestra::showEvent(QShowEvent* evento) {
    preparaFinestra();
    QMainWindow::showEvent(evento);
    if (!mostrata_) {
        mostrata_ = true;
        activateWindow(); // the keyboard belongs to the game as soon as it shows
        // Once its frame is known, and whenever its screen or the screen's
        // available area changes, the window fits the screen again.
        QTimer::singleShot(0, this, [this] { adattaAlloSchermo(true); });
        if (QWindow* w = windowHandle()) {
            const auto seguiSchermo = [this](QScreen* schermo) {
                if (!schermo) return;
                disconnect(schermo_);
                schermo_ =
                    connect(schermo, &QScreen::availableGeometryChanged, this, [this] { adattaAlloSchermo(true); });
            };
            seguiSchermo(w->screen());
            connect(w, &QWindow::screenChanged, this, [this, seguiSchermo](QScreen* schermo) {
                seguiSchermo(schermo);
                adattaAlloSchermo(true);
            });
        }
    }
    riferisci([](forma::Eventi& e) { e.Mostrata(); });
}

void Finestra::changeEvent(QEvent* evento) {
    QMainWindow::changeEvent(evento);
    if (evento->type() != QEvent::WindowStateChange) return;
    if (daAdattare_ && !isMinimized()) QTimer::singleShot(0, this, [this] { adattaAlloSchermo(true); });
    riferisci([](forma::Eventi& e) { e.Resize(); });
}

// Closing the window is the flow's to decide: the window never closes by
// itself.
void Finestra::closeEvent(QCloseEvent* evento) {
    evento->ignore();
    riferisci([](forma::Eventi& e) { e.Chiusura(); });
}

// ---- SistemaQt ----

std::unique_ptr<forma::Forma> SistemaQt::nuovaForma(std::function<Menu()> menu) {
    auto finestra = std::make_unique<Finestra>(menu());
    if (creata) creata(*finestra);
    return finestra;
}

void SistemaQt::poi(std::function<void()> passo) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(passo), Qt::QueuedConnection);
}

} // namespace vorbello
