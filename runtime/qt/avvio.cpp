#include "runtime/qt/avvio.h"

#include <QGuiApplication>
#include <QList>
#include <QMutex>
#include <QScreen>
#include <QTimer>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "runtime/qt/bus.h"

namespace vorbello {

namespace {

// Each answer of a bus is waited for at most a second, and none past two
// seconds from the start: the name prompt comes within three whatever the
// buses do.
constexpr auto kRispostaBus = std::chrono::milliseconds(1000);
constexpr auto kAvvioBus = std::chrono::milliseconds(2000);
Scadenze scadenze;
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

QByteArray rigaMuto(BusMuto muto) {
    return QByteArray(muto == BusMuto::Sessione ? "il bus di sessione del desktop" : "il bus dell'accessibilità") +
           " non risponde: il gioco parte senza il collegamento ai lettori di schermo.";
}

// Where a bus is silent, the program runs with no bus at all: an address that
// fails at once.
void senzaBus(BusMuto muto) {
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    qunsetenv("AT_SPI_BUS_ADDRESS");
    dici(rigaMuto(muto));
}

EsitoBus esitoBus;

bool conPonte() {
    const QByteArray piattaforma = qgetenv("QT_QPA_PLATFORM");
    return piattaforma.startsWith("xcb") || piattaforma.startsWith("wayland"); // no bridge elsewhere
}

// The environment's value of a bus variable before a relay took its place,
// given back once Qt has connected, for the programs the game starts.
struct Variabile {
    const char* nome;
    bool cambiata = false, data = false;
    QByteArray valore;
};
Variabile variabileSessione{"DBUS_SESSION_BUS_ADDRESS", false, false, {}};
Variabile variabileAccessibilita{"AT_SPI_BUS_ADDRESS", false, false, {}};

// Qt's own connection to the bus goes through the game's relay, which cuts
// off a bus late with an answer while the game starts.
std::string conStaffetta(Variabile* v, const std::string& indirizzo, BusMuto chi, const std::string& accessibilita = {},
                         const std::string& staffettaAccessibilita = {}) {
    const std::string relay = staffetta(
        indirizzo, chi, scadenze, [](BusMuto muto) { dici(rigaMuto(muto)); }, accessibilita, staffettaAccessibilita);
    if (relay.empty() || !v) return relay;
    if (!v->cambiata) {
        v->cambiata = true;
        v->data = qEnvironmentVariableIsSet(v->nome);
        v->valore = qgetenv(v->nome);
    }
    qputenv(v->nome, QByteArray::fromStdString(relay));
    return relay;
}

void restituisci(Variabile& v) {
    if (!v.cambiata) return;
    if (v.data) qputenv(v.nome, v.valore);
    else qunsetenv(v.nome);
}

// Qt's screen-reader bridge, and the global menu's check, connect to the
// session bus when the first widget is made, and the bridge to the
// accessibility bus: each would wait without end on a bus that takes the
// connection and never answers, or that answered the game's own check and
// then stalls. The buses are asked first; where they answer, Qt reaches
// them through the game's relays (an accessibility bus found through the
// launcher is named to Qt directly, so that the bridge joins it at once).
// GTK's own bridge, which the GTK theme would start while QApplication is
// built, is left off: it would wait the same way, and it only shows the
// screen reader an empty second application, the game's windows being Qt's.
void busCheRispondono() {
    if (qgetenv("NO_AT_BRIDGE").isEmpty()) qputenv("NO_AT_BRIDGE", "1");
    if (!conPonte()) return;
    esitoBus = esaminaBus(scadenze);
    if (esitoBus.muto != BusMuto::Nessuno) {
        senzaBus(esitoBus.muto);
        return;
    }
    // An accessibility bus named in the environment is named to Qt as its
    // relay; one that the launcher gives is named so in the launcher's
    // answer, which Qt asks for once its event loop runs (Qt 6.4's bridge
    // never joins a bus named in the environment by the program itself).
    std::string relayAccessibilita;
    if (!esitoBus.accessibilita.empty())
        relayAccessibilita =
            conStaffetta(qEnvironmentVariableIsSet("AT_SPI_BUS_ADDRESS") ? &variabileAccessibilita : nullptr,
                         esitoBus.accessibilita, BusMuto::Accessibilita);
    if (!esitoBus.sessione.empty())
        conStaffetta(&variabileSessione, esitoBus.sessione, BusMuto::Sessione,
                     qEnvironmentVariableIsSet("AT_SPI_BUS_ADDRESS") ? std::string() : esitoBus.accessibilita,
                     relayAccessibilita);
}

// On X11 the bridge also joins the accessibility bus named on the root
// window (AT_SPI_BUS, set by the launcher for programs run as another user),
// once the session bus has answered.
void busDelloSchermo() {
    if (!conPonte() || esitoBus.muto != BusMuto::Nessuno || esitoBus.sessione.empty()) return;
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
    if (indirizzo.empty() || indirizzo == esitoBus.accessibilita) return;
    if (!risponde(indirizzo, scadenze)) senzaBus(BusMuto::Accessibilita);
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
    scadenze = {kRispostaBus, std::chrono::steady_clock::now() + kAvvioBus};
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
    // The first turn of the event loop is the name prompt's: Qt's
    // connections are made by then.
    QTimer::singleShot(0, [] {
        fineAvvioBus();
        restituisci(variabileSessione);
        restituisci(variabileAccessibilita);
    });
    rilascia();
}

} // namespace vorbello
