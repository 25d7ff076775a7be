#pragma once
// What the Qt tests share: services that answer as a scripted pupil would, a
// game loaded with them over a data directory of the test's own, and a
// helper that answers the real Qt dialogs while their exec() runs.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <memory>

#include "runtime/generatore.h"
#include "runtime/qt/aspetto.h"
#include "runtime/qt/forma_qt.h"
#include "runtime/qt/dialoghi_qt.h"
#include "runtime/qt/piattaforma_qt.h"
#include "window/gioco.h"
#include "window/descrizione.h"
#include "window/tavola.h"

namespace prova {

using namespace vorbello;

// Thrown by the scripted End: the program would be gone here.
struct FineProgramma {};

struct Chiamata {
    QString funzione; // "InputBox" or "MsgBox"
    QString prompt;
    int pulsanti = 0;
    QString titolo;
};

class DialoghiFinti : public Dialoghi {
public:
    std::deque<QString> nomi; // answers to InputBox, in order
    std::deque<int> risposte; // answers to the Yes/No boxes, in order
    QList<Chiamata> chiamate;
    std::function<void(const Chiamata&)> mentreAperto; // runs while a dialog is "open"
    bool rispostaMancante = false;
    bool guasto = false; // every MsgBox fails with a run-time error

    std::string InputBox(const std::string& prompt, const std::string& titolo) override {
        registra({QStringLiteral("InputBox"), QString::fromStdString(prompt), 0, QString::fromStdString(titolo)});
        if (nomi.empty()) return {};
        QString n = nomi.front();
        nomi.pop_front();
        return n.toStdString();
    }
    int MsgBox(const std::string& prompt, int pulsanti, const std::string& titolo) override {
        registra({QStringLiteral("MsgBox"), QString::fromStdString(prompt), pulsanti, QString::fromStdString(titolo)});
        if (guasto) throw ErroreRuntime(5, "Chiamata di routine o argomento non validi");
        // The box's own buttons: one alone answers by itself; otherwise the
        // script's answer, or what Escape answers when it has none.
        const descrizione::Dialogo d = descrizione::msgBox(prompt, pulsanti, titolo);
        if (d.pulsanti.size() == 1) return d.pulsanti.front().codice;
        if (risposte.empty()) {
            rispostaMancante = true;
            return d.pulsanti.at(std::size_t(d.fuga.value_or(d.predefinito))).codice;
        }
        const int r = risposte.front();
        risposte.pop_front();
        return r;
    }
    QStringList prompts() const {
        QStringList p;
        for (const auto& c : chiamate) p << c.prompt;
        return p;
    }

private:
    void registra(const Chiamata& c) {
        chiamate << c;
        if (mentreAperto) mentreAperto(c);
    }
};

class PiattaformaFinta : public Piattaforma {
public:
    QString cartella; // the test's own data directory, with its separator
    int beep = 0;
    double ora = 36000.5;
    double Timer() override { return ora; }
    std::string Date() override { return "18/12/26"; }
    void Beep() override { ++beep; }
    [[noreturn]] void End() override { throw FineProgramma{}; }
    QStringList fatali; // the errors that would have ended the program
    void erroreFatale(const std::string& m) override { fatali << QString::fromStdString(m); }
};

// The window as a test sees it: its controls found by their object names,
// the names of the design table, as a pupil finds them by sight. A control
// that is missing fails the test that looks for it.
class Vista {
public:
    explicit Vista(const Finestra& t) : tavola(t) {}
    const Finestra& tavola;

    template <class T = QWidget>
    T* controllo(const QString& nome) const {
        T* w = tavola.findChild<T*>(nome);
        if (!w) qFatal("the window has no control %s of the kind looked for", qPrintable(nome));
        return w;
    }
    Barra& barra(int k) const { return *controllo<Barra>(QStringLiteral("Shape%1").arg(k)); }

    Etichetta* const lblnum1 = et("lblnum1");
    Etichetta* const lblnum2 = et("lblnum2");
    Etichetta* const lbldeno = et("lbldeno");
    Etichetta* const lblMessage = et("lblMessage");
    Etichetta* const lblconto = et("lblconto");
    Etichetta* const lblScore = et("lblScore");
    Etichetta* const lblScore1 = et("lblScore1");
    Etichetta* const lblScore2 = et("lblScore2");
    Etichetta* const lblnome1 = et("lblnome1");
    Etichetta* const lblnome = et("lblnome");
    Etichetta* const lblpunti = et("lblpunti");
    Casella* const txtAnswer = controllo<Casella>(QStringLiteral("txtAnswer"));
    Pulsante* const cmdNext = controllo<Pulsante>(QStringLiteral("cmdNext"));
    Pulsante* const cmdExit = controllo<Pulsante>(QStringLiteral("cmdExit"));
    QWidget* const Line2 = controllo(QStringLiteral("Line2"));
    QLabel* const Image1 = controllo<QLabel>(QStringLiteral("Image1"));
    QTimer* const Timer1 = controllo<QTimer>(QStringLiteral("Timer1"));

private:
    Etichetta* et(const char* nome) const { return controllo<Etichetta>(QLatin1String(nome)); }
};

// A game loaded with scripted services over a temporary data directory.
class Partita {
public:
    explicit Partita(const QString& nome = QStringLiteral("Anna"), bool mostra = true) {
        piattaforma.cartella = dir.path() + QLatin1Char('/');
        dialoghi.nomi.push_back(nome);
        gioco = std::make_unique<Gioco>(sistema, dialoghi, piattaforma, generatore,
                                        [this] { return piattaforma.cartella.toStdString(); });
        gioco->caricata = [this] { ++caricate; };
        if (mostra) {
            gioco->avvia();
            if (!QTest::qWaitForWindowActive(&t())) qWarning("the game window did not become active");
        }
    }
    // The window on screen, and the game's flow over it.
    Finestra& t() const { return dynamic_cast<Finestra&>(*gioco->forma()); }
    Tavola& flusso() const { return *gioco->tavola(); }
    Vista v() const { return Vista(t()); }
    // Waits for the next window to be loaded and shown (a new game).
    bool aspettaCaricata(int prima, int attesa = 5000) const {
        return QTest::qWaitFor([&] { return caricate > prima; }, attesa);
    }

    // Types the keys into the widget with the focus, one by one.
    void digita(const QString& testo) {
        for (QChar c : testo) QTest::keyClick(fuoco(), c.toLatin1());
    }
    void invio() { QTest::keyClick(fuoco(), Qt::Key_Return); }
    QWidget* fuoco() const { return QApplication::focusWidget() ? QApplication::focusWidget() : t().focusWidget(); }

    // Answers the problem on show through the keyboard.
    void rispondi(int valore) {
        digita(QString::number(valore));
        invio();
    }

    QTemporaryDir dir;
    DialoghiFinti dialoghi;
    PiattaformaFinta piattaforma;
    Generatore generatore{20261218};
    SistemaQt sistema;
    std::unique_ptr<Gioco> gioco;
    int caricate = 0;
};

// A game with Qt's real dialogs over a temporary data directory, not yet
// loaded: the test answers the dialogs itself.
class PartitaVera {
public:
    explicit PartitaVera(std::uint64_t seme = 0x5EED) : generatore(seme) {
        piattaforma.cartella = dir.path() + QLatin1Char('/');
    }
    Finestra& t() const { return dynamic_cast<Finestra&>(*gioco.forma()); }
    Tavola& flusso() const { return *gioco.tavola(); }
    QTemporaryDir dir;
    QtDialoghi dialoghi;
    PiattaformaFinta piattaforma;
    Generatore generatore;
    SistemaQt sistema;
    Gioco gioco{sistema, dialoghi, piattaforma, generatore, [this] { return piattaforma.cartella.toStdString(); }};
};

// Runs the actions, in order, each on the next modal dialog that opens; the
// actions run inside that dialog's exec(), as a pupil at the keyboard would.
class Risponditore : public QObject {
public:
    using Azione = std::function<void(QWidget*)>;
    explicit Risponditore(std::deque<Azione> azioni) : azioni_(std::move(azioni)) {
        connect(&orologio_, &QTimer::timeout, this, [this] { controlla(); });
        orologio_.start(5);
    }
    bool finito() const { return azioni_.empty(); }
    QList<QString> titoli; // the title of every dialog answered

private:
    void controlla() {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || azioni_.empty() || (w == ultimo_.data() && !ultimo_.isNull())) return;
        // Keys, access keys above all, reach a dialog only once it is the
        // active window.
        if (QApplication::activeWindow() != w) return;
        ultimo_ = w;
        titoli << w->windowTitle();
        Azione a = std::move(azioni_.front());
        azioni_.pop_front();
        a(w);
    }
    std::deque<Azione> azioni_;
    QPointer<QWidget> ultimo_;
    QTimer orologio_;
};

// Types the text as key presses that carry each character, accented
// letters included.
inline void scrivi(QWidget* w, const QString& testo) {
    for (QChar c : testo) {
        const int codice = c.isLetterOrNumber() && c.unicode() < 128 ? c.toUpper().unicode() : int(Qt::Key_unknown);
        QKeyEvent giu(QEvent::KeyPress, codice == ' ' ? int(Qt::Key_Space) : codice, Qt::NoModifier, QString(c));
        QKeyEvent su(QEvent::KeyRelease, codice == ' ' ? int(Qt::Key_Space) : codice, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &giu);
        QApplication::sendEvent(w, &su);
    }
}

// Keys sent to the dialog's focused control, or to the dialog itself.
inline Risponditore::Azione tasti(const QString& testo, Qt::Key fine = Qt::Key_Return) {
    return [testo, fine](QWidget* w) {
        if (!testo.isEmpty()) scrivi(w->focusWidget() ? w->focusWidget() : w, testo);
        QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, fine);
    };
}

inline Risponditore::Azione tasto(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    return [k, m](QWidget* w) { QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, k, m); };
}

// Colours as the design writes them, 0x00BBGGRR.
inline QColor bgr(quint32 c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

// The relative luminance and the contrast ratio of two colours, as the web's
// accessibility guidelines define them.
inline double luminanza(const QColor& c) {
    const auto lineare = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lineare(c.redF()) + 0.7152 * lineare(c.greenF()) + 0.0722 * lineare(c.blueF());
}
inline double contrasto(const QColor& a, const QColor& b) {
    const double la = luminanza(a), lb = luminanza(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace prova
