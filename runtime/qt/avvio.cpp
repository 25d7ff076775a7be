#include "runtime/qt/avvio.h"

#include <QGuiApplication>
#include <QList>
#include <QMutex>
#include <QScreen>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "runtime/qt/bus.h"

namespace vorbello {

namespace {

constexpr auto kAttesaBus = std::chrono::milliseconds(2000);
constexpr int kProfonditaMinima = 16;

void dici(const QByteArray& riga) {
    std::fprintf(stderr, "vorbello: %s\n", riga.constData());
    std::fflush(stderr);
}

[[noreturn]] void fermati(const QByteArray& riga) {
    dici(riga);
    std::_Exit(EXIT_FAILURE);
}

const QByteArray kNessunoSchermo =
    "non trovo uno schermo su cui aprire la finestra del gioco (il gioco va avviato in una sessione grafica).";

// Qt's messages while it starts, held until it stands: a start that fails
// says one Italian line instead of Qt's own.
struct Trattenuto {
    QtMsgType tipo;
    std::string categoria;
    QString messaggio;
};
QMutex guardia;
QList<Trattenuto> trattenuti;
QtMessageHandler gestorePrecedente = nullptr;

void trattieni(QtMsgType tipo, const QMessageLogContext& contesto, const QString& messaggio) {
    if (tipo == QtFatalMsg) fermati(kNessunoSchermo); // no window system could be reached
    QMutexLocker blocco(&guardia);
    trattenuti.append({tipo, contesto.category ? contesto.category : "", messaggio});
}

void rilascia() {
    QList<Trattenuto> lista;
    {
        QMutexLocker blocco(&guardia);
        qInstallMessageHandler(gestorePrecedente);
        lista.swap(trattenuti);
    }
    for (const Trattenuto& t : lista) {
        const QMessageLogContext contesto(nullptr, 0, nullptr, t.categoria.c_str());
        if (gestorePrecedente) gestorePrecedente(t.tipo, contesto, t.messaggio);
        else std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(t.tipo, contesto, t.messaggio)));
    }
}

void scegliPiattaforma() {
    const QByteArray piattaforma =
        piattaformaDa(qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"));
    if (!piattaforma.isEmpty()) qputenv("QT_QPA_PLATFORM", piattaforma);
}

void scalaAlmenoUno() {
    QByteArrayList cambiate;
    if (const QByteArray fattore = qgetenv("QT_SCALE_FACTOR"); sottoUno(fattore)) {
        cambiate << "QT_SCALE_FACTOR=" + fattore;
        qunsetenv("QT_SCALE_FACTOR");
    }
    if (const QByteArray fattori = qgetenv("QT_SCREEN_SCALE_FACTORS"); !fattori.isEmpty()) {
        if (const QByteArray nuovi = fattoriAlmenoUno(fattori); nuovi != fattori) {
            cambiate << "QT_SCREEN_SCALE_FACTORS=" + fattori;
            qputenv("QT_SCREEN_SCALE_FACTORS", nuovi);
        }
    }
    if (!cambiate.isEmpty())
        dici("una scala minore di 1 (" + cambiate.join(", ") +
             ") taglierebbe i controlli del gioco: il gioco la prende come 1.");
}

// Qt's screen-reader bridge, and the global menu's check, connect to the
// session bus when the first widget is made; the GTK theme's own bridge
// when QApplication is built. Each would wait without end on a bus that
// takes the connection and never answers. Where one is silent, the program
// runs with no bus at all: an address that fails at once, and no GTK bridge.
void busCheRispondono() {
    const QByteArray piattaforma = qgetenv("QT_QPA_PLATFORM");
    if (!piattaforma.startsWith("xcb") && !piattaforma.startsWith("wayland")) return; // no bridge elsewhere
    const BusMuto muto = busMuto(kAttesaBus);
    if (muto == BusMuto::Nessuno) return;
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    qunsetenv("AT_SPI_BUS_ADDRESS");
    qputenv("NO_AT_BRIDGE", "1");
    dici(QByteArray(muto == BusMuto::Sessione ? "il bus di sessione del desktop" : "il bus dell'accessibilità") +
         " non risponde: il gioco parte senza il collegamento ai lettori di schermo.");
}

} // namespace

QByteArray piattaformaDa(const QByteArray& scelta, const QByteArray& display, const QByteArray& wayland) {
    if (!scelta.isEmpty()) return scelta;
    if (!display.isEmpty()) return "xcb";
    if (!wayland.isEmpty()) return "wayland";
    return {};
}

bool sottoUno(const QByteArray& fattore) {
    bool numero = false;
    const double valore = fattore.trimmed().toDouble(&numero);
    return numero && valore < 1.0;
}

QByteArray fattoriAlmenoUno(const QByteArray& fattori) {
    QByteArrayList voci = fattori.split(';');
    for (QByteArray& voce : voci) {
        const qsizetype uguale = voce.lastIndexOf('=');
        if (sottoUno(voce.mid(uguale + 1))) voce = voce.left(uguale + 1) + "1";
    }
    return voci.join(';');
}

void preparaAvvio() {
    scegliPiattaforma();
    // Without any window system Qt would only fail: said at once.
    if (qgetenv("QT_QPA_PLATFORM").isEmpty() && qgetenv("DISPLAY").isEmpty() && qgetenv("WAYLAND_DISPLAY").isEmpty())
        fermati(kNessunoSchermo);
    scalaAlmenoUno();
    busCheRispondono();
    gestorePrecedente = qInstallMessageHandler(trattieni);
}

void avvioRiuscito() {
    const QScreen* schermo = QGuiApplication::primaryScreen();
    if (!schermo) fermati(kNessunoSchermo);
    if (const int bit = schermo->depth(); bit < kProfonditaMinima)
        fermati("lo schermo mostra " + QByteArray::number(bit) + " bit di colore e il gioco ne vuole almeno " +
                QByteArray::number(kProfonditaMinima) + ": va scelta una profondità di colore maggiore.");
    rilascia();
}

} // namespace vorbello
