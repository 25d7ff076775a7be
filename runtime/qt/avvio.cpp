#include "runtime/qt/avvio.h"

#include <QGuiApplication>
#include <QList>
#include <QMutex>
#include <QScreen>
#include <xcb/xcb.h>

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

// Where a bus is silent, the program runs with no bus at all: an address that
// fails at once.
void senzaBus(BusMuto muto) {
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    qunsetenv("AT_SPI_BUS_ADDRESS");
    dici(QByteArray(muto == BusMuto::Sessione ? "il bus di sessione del desktop" : "il bus dell'accessibilità") +
         " non risponde: il gioco parte senza il collegamento ai lettori di schermo.");
}

EsitoBus esitoBus;

bool conPonte() {
    const QByteArray piattaforma = qgetenv("QT_QPA_PLATFORM");
    return piattaforma.startsWith("xcb") || piattaforma.startsWith("wayland"); // no bridge elsewhere
}

// Qt's screen-reader bridge, and the global menu's check, connect to the
// session bus when the first widget is made, and the bridge to the
// accessibility bus: each would wait without end on a bus that takes the
// connection and never answers. GTK's own bridge, which the GTK theme would
// start while QApplication is built, is left off: it would wait the same
// way, and it only shows the screen reader an empty second application, the
// game's windows being Qt's.
void busCheRispondono() {
    if (qgetenv("NO_AT_BRIDGE").isEmpty()) qputenv("NO_AT_BRIDGE", "1");
    if (!conPonte()) return;
    esitoBus = esaminaBus(kAttesaBus);
    if (esitoBus.muto != BusMuto::Nessuno) senzaBus(esitoBus.muto);
}

// On X11 the bridge also joins the accessibility bus named on the root
// window (AT_SPI_BUS, set by the launcher for programs run as another user),
// once the session bus has answered.
void busDelloSchermo() {
    if (!conPonte() || esitoBus.muto != BusMuto::Nessuno || !esitoBus.sessione) return;
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* x = x11 ? x11->connection() : nullptr;
    if (!x) return;
    static constexpr char kNome[] = "AT_SPI_BUS";
    xcb_intern_atom_reply_t* atomo =
        xcb_intern_atom_reply(x, xcb_intern_atom(x, true, sizeof kNome - 1, kNome), nullptr);
    xcb_atom_t proprieta = XCB_ATOM_NONE;
    if (atomo) proprieta = atomo->atom;
    std::free(atomo);
    if (proprieta == XCB_ATOM_NONE) return; // never named on this display
    const xcb_window_t radice = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    xcb_get_property_reply_t* valore =
        xcb_get_property_reply(x, xcb_get_property(x, false, radice, proprieta, XCB_ATOM_STRING, 0, 1024), nullptr);
    std::string indirizzo;
    if (valore && valore->format == 8)
        indirizzo.assign(static_cast<const char*>(xcb_get_property_value(valore)),
                         static_cast<std::size_t>(xcb_get_property_value_length(valore)));
    std::free(valore);
    if (!indirizzo.empty() && indirizzo != esitoBus.accessibilita && !risponde(indirizzo, kAttesaBus))
        senzaBus(BusMuto::Accessibilita);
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
    busDelloSchermo();
    rilascia();
}

} // namespace vorbello
