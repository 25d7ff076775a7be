#include "runtime/qt/bus.h"

#include <dbus/dbus.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>

namespace vorbello {

namespace {

using Orologio = std::chrono::steady_clock;

int millisecondiFino(Orologio::time_point fine) {
    const auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(fine - Orologio::now()).count();
    return static_cast<int>(std::clamp<long long>(resta, 0, INT_MAX));
}

// When the answer owed from now on is late.
Orologio::time_point entro(const Scadenze& s) { return std::min(Orologio::now() + s.risposta, s.fine); }

std::string variabile(const char* nome) {
    const char* valore = std::getenv(nome);
    return valore ? valore : "";
}

// The session bus as libdbus finds it: the environment's address, else the
// socket that the session keeps in its runtime directory. Without either,
// libdbus would try to launch a bus of its own, which is not waited on here.
std::string indirizzoSessione() {
    std::string indirizzo = variabile("DBUS_SESSION_BUS_ADDRESS");
    if (!indirizzo.empty()) return indirizzo;
    const std::string cartella = variabile("XDG_RUNTIME_DIR");
    if (cartella.empty()) return {};
    const std::string percorso = cartella + "/bus";
    struct stat info {};
    if (stat(percorso.c_str(), &info) != 0 || !S_ISSOCK(info.st_mode) || info.st_uid != getuid()) return {};
    if (char* protetto = dbus_address_escape_value(percorso.c_str())) {
        indirizzo = std::string("unix:path=") + protetto;
        dbus_free(protetto);
    }
    return indirizzo;
}

enum class Esito { Risponde, Assente, Muto };

// A private connection of this probe alone, closed when it goes.
class Connessione {
public:
    Connessione() { dbus_error_init(&errore_); }
    ~Connessione() {
        if (c_) {
            dbus_connection_close(c_);
            dbus_connection_unref(c_);
        }
        dbus_error_free(&errore_);
    }
    Connessione(const Connessione&) = delete;
    Connessione& operator=(const Connessione&) = delete;

    // Connects, authenticates and says Hello to the bus before the deadline.
    // The authentication is driven here a step at a time: left to itself,
    // libdbus would wait for it without end.
    Esito apri(const std::string& indirizzo, const Scadenze& scadenze) {
        c_ = dbus_connection_open_private(indirizzo.c_str(), &errore_);
        dbus_error_free(&errore_);
        if (!c_) return Esito::Assente;
        dbus_connection_set_exit_on_disconnect(c_, false);
        const auto fine = entro(scadenze);
        while (!dbus_connection_get_is_authenticated(c_)) {
            if (!dbus_connection_get_is_connected(c_)) return Esito::Assente;
            const int resta = millisecondiFino(fine);
            if (resta == 0) return Esito::Muto;
            dbus_connection_read_write(c_, resta);
        }
        DBusMessage* risposta = nullptr;
        const Esito esito =
            chiama(DBUS_SERVICE_DBUS, DBUS_PATH_DBUS, DBUS_INTERFACE_DBUS, "Hello", {}, {}, scadenze, risposta);
        if (risposta) dbus_message_unref(risposta);
        return esito;
    }

    // A method call with up to two text arguments, and its reply before the
    // deadline (the caller releases it). An error reply is an answer too. A
    // service that is not running is never started by the call.
    Esito chiama(const char* servizio, const char* oggetto, const char* interfaccia, const char* metodo,
                 const std::string& primo, const std::string& secondo, const Scadenze& scadenze,
                 DBusMessage*& risposta) {
        risposta = nullptr;
        DBusMessage* richiesta = dbus_message_new_method_call(servizio, oggetto, interfaccia, metodo);
        if (!richiesta) return Esito::Assente;
        dbus_message_set_auto_start(richiesta, false);
        for (const std::string* argomento : {&primo, &secondo}) {
            const char* testo = argomento->c_str();
            if (!argomento->empty()) dbus_message_append_args(richiesta, DBUS_TYPE_STRING, &testo, DBUS_TYPE_INVALID);
        }
        risposta = dbus_connection_send_with_reply_and_block(c_, richiesta,
                                                             std::max(1, millisecondiFino(entro(scadenze))), &errore_);
        dbus_message_unref(richiesta);
        if (risposta) return Esito::Risponde;
        const bool muto =
            dbus_error_has_name(&errore_, DBUS_ERROR_NO_REPLY) || dbus_error_has_name(&errore_, DBUS_ERROR_TIMEOUT);
        dbus_error_free(&errore_);
        return muto ? Esito::Muto : dbus_connection_get_is_connected(c_) ? Esito::Risponde : Esito::Assente;
    }

private:
    DBusConnection* c_ = nullptr;
    DBusError errore_;
};

// The first argument of a reply as a text, empty where it is none.
std::string testoDi(DBusMessage* risposta) {
    DBusMessageIter it;
    if (!risposta || !dbus_message_iter_init(risposta, &it)) return {};
    if (dbus_message_iter_get_arg_type(&it) != DBUS_TYPE_STRING) return {};
    const char* testo = nullptr;
    dbus_message_iter_get_basic(&it, &testo);
    return testo ? testo : "";
}

// Whether a reply of Properties.GetAll holds the truth `nome` as true.
bool veroIn(DBusMessage* risposta, const char* nome) {
    DBusMessageIter it, voci;
    if (!dbus_message_iter_init(risposta, &it) || dbus_message_iter_get_arg_type(&it) != DBUS_TYPE_ARRAY) return false;
    for (dbus_message_iter_recurse(&it, &voci); dbus_message_iter_get_arg_type(&voci) == DBUS_TYPE_DICT_ENTRY;
         dbus_message_iter_next(&voci)) {
        DBusMessageIter voce, valore;
        dbus_message_iter_recurse(&voci, &voce);
        if (dbus_message_iter_get_arg_type(&voce) != DBUS_TYPE_STRING) continue;
        const char* chiave = nullptr;
        dbus_message_iter_get_basic(&voce, &chiave);
        if (!chiave || std::string(chiave) != nome || !dbus_message_iter_next(&voce) ||
            dbus_message_iter_get_arg_type(&voce) != DBUS_TYPE_VARIANT)
            continue;
        dbus_message_iter_recurse(&voce, &valore);
        if (dbus_message_iter_get_arg_type(&valore) != DBUS_TYPE_BOOLEAN) continue;
        dbus_bool_t vero = false;
        dbus_message_iter_get_basic(&valore, &vero);
        return vero;
    }
    return false;
}

// A call whose reply is kept only for reading one value.
template <typename Lettura>
Esito leggi(Connessione& c, const char* servizio, const char* oggetto, const char* interfaccia, const char* metodo,
            const std::string& primo, const std::string& secondo, const Scadenze& scadenze, Lettura lettura) {
    DBusMessage* risposta = nullptr;
    const Esito esito = c.chiama(servizio, oggetto, interfaccia, metodo, primo, secondo, scadenze, risposta);
    if (risposta) {
        lettura(risposta);
        dbus_message_unref(risposta);
    }
    return esito;
}

constexpr const char* kLanciatore = "org.a11y.Bus";
constexpr const char* kOggettoLanciatore = "/org/a11y/bus";

} // namespace

EsitoBus esaminaBus(const Scadenze& scadenze) {
    EsitoBus esito;
    esito.accessibilita = variabile("AT_SPI_BUS_ADDRESS");
    if (const std::string sessione = indirizzoSessione(); !sessione.empty()) {
        Connessione c;
        const Esito aperta = c.apri(sessione, scadenze);
        if (aperta == Esito::Muto) return {BusMuto::Sessione, {}, {}};
        if (aperta == Esito::Risponde) esito.sessione = sessione;
        if (!esito.sessione.empty() && esito.accessibilita.empty()) {
            // As Qt's bridge does: the launcher's bus, where the launcher runs
            // and says that accessibility is wanted. The launcher's state in
            // one call, which a launcher that is not running answers at once
            // through the bus with an error.
            bool voluta = false;
            if (leggi(c, kLanciatore, kOggettoLanciatore, DBUS_INTERFACE_PROPERTIES, "GetAll", "org.a11y.Status", {},
                      scadenze, [&](DBusMessage* r) {
                          voluta = !variabile("QT_LINUX_ACCESSIBILITY_ALWAYS_ON").empty() ||
                                   veroIn(r, "ScreenReaderEnabled") || veroIn(r, "IsEnabled");
                      }) == Esito::Muto)
                return {BusMuto::Accessibilita, esito.sessione, {}};
            if (voluta && leggi(c, kLanciatore, kOggettoLanciatore, kLanciatore, "GetAddress", {}, {}, scadenze,
                                [&](DBusMessage* r) { esito.accessibilita = testoDi(r); }) == Esito::Muto)
                return {BusMuto::Accessibilita, esito.sessione, {}};
        }
    }
    if (!esito.accessibilita.empty() && !risponde(esito.accessibilita, scadenze)) esito.muto = BusMuto::Accessibilita;
    return esito;
}

bool risponde(const std::string& indirizzo, const Scadenze& scadenze) {
    Connessione c;
    return c.apri(indirizzo, scadenze) != Esito::Muto;
}

} // namespace vorbello
