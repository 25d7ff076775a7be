// The relay in front of a message bus (staffetta in bus.h): one thread of
// its own carries the bytes of every connection both ways and, while the
// game starts, reads just enough of them to know when the bus owes an
// answer: a line of the authentication for each line of the client's but
// BEGIN, and a reply for each method call that expects one.

#include "runtime/qt/bus.h"

#include <dbus/dbus.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <thread>
#include <vector>

namespace vorbello {

namespace {

using Orologio = std::chrono::steady_clock;

// Past the end of the start, an answer owed still gets this long.
constexpr auto kGrazia = std::chrono::milliseconds(200);

// Where a bus of a Unix socket is: its socket address, if it is one.
std::optional<std::pair<sockaddr_un, socklen_t>> indirizzoUnix(const std::string& indirizzo) {
    DBusAddressEntry** voci = nullptr;
    int n = 0;
    DBusError errore;
    dbus_error_init(&errore);
    if (!dbus_parse_address(indirizzo.c_str(), &voci, &n, &errore)) {
        dbus_error_free(&errore);
        return std::nullopt;
    }
    std::optional<std::pair<sockaddr_un, socklen_t>> trovato;
    if (n >= 1 && std::strcmp(dbus_address_entry_get_method(voci[0]), "unix") == 0) {
        const char* percorso = dbus_address_entry_get_value(voci[0], "path");
        const char* astratto = dbus_address_entry_get_value(voci[0], "abstract");
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        const char* nome = percorso ? percorso : astratto;
        const std::size_t lungo = nome ? std::strlen(nome) : 0;
        if (nome && lungo + 1 < sizeof a.sun_path) {
            std::memcpy(a.sun_path + (percorso ? 0 : 1), nome, lungo);
            // A path ends in its null; an abstract name starts with one.
            const auto misura = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + lungo + 1);
            trovato = std::make_pair(a, misura);
        }
    }
    dbus_address_entries_free(voci);
    return trovato;
}

// A message's header, as far as the relay reads it.
struct Testa {
    bool piccolo = true;
    std::uint8_t tipo = 0, bandiere = 0;
    std::uint32_t corpo = 0, seriale = 0;
    std::uint64_t lunghezza = 0; // of the header, its fields padded to 8 bytes included
    std::string interfaccia, membro, firma;
    std::optional<std::uint32_t> rispostaA;
};

std::uint32_t u32(const std::string& b, std::size_t k, bool piccolo) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v |= std::uint32_t(std::uint8_t(b[k + (piccolo ? i : 3 - i)])) << (8 * i);
    return v;
}

void metti32(std::string& b, std::size_t k, std::uint32_t v, bool piccolo) {
    for (std::size_t i = 0; i < 4; ++i) b[k + (piccolo ? i : 3 - i)] = char((v >> (8 * i)) & 0xFF);
}

// The fields of a complete header that the relay needs; false where the
// header does not read as one.
bool leggiCampi(const std::string& h, Testa& t) {
    std::size_t k = 16;
    const std::size_t fine = 16 + u32(h, 12, t.piccolo);
    const auto allinea = [&](std::size_t a) { k = (k + a - 1) / a * a; };
    while (k < fine) {
        allinea(8);
        if (k + 4 > fine) return false;
        const auto codice = std::uint8_t(h[k]);
        const std::size_t lf = std::uint8_t(h[k + 1]);
        if (k + 2 + lf + 1 > fine) return false;
        const std::string tipo = h.substr(k + 2, lf);
        k += 2 + lf + 1;
        std::string testo;
        std::uint32_t numero = 0;
        if (tipo == "s" || tipo == "o") {
            allinea(4);
            if (k + 4 > fine) return false;
            const std::uint32_t n = u32(h, k, t.piccolo);
            if (k + 4 + n + 1 > fine) return false;
            testo = h.substr(k + 4, n);
            k += 4 + n + 1;
        } else if (tipo == "g") {
            const std::size_t n = std::uint8_t(h[k]);
            if (k + 1 + n + 1 > fine) return false;
            testo = h.substr(k + 1, n);
            k += 1 + n + 1;
        } else if (tipo == "u") {
            allinea(4);
            if (k + 4 > fine) return false;
            numero = u32(h, k, t.piccolo);
            k += 4;
        } else {
            return false;
        }
        if (codice == DBUS_HEADER_FIELD_INTERFACE) t.interfaccia = testo;
        else if (codice == DBUS_HEADER_FIELD_MEMBER) t.membro = testo;
        else if (codice == DBUS_HEADER_FIELD_SIGNATURE) t.firma = testo;
        else if (codice == DBUS_HEADER_FIELD_REPLY_SERIAL) t.rispostaA = numero;
    }
    return true;
}

// The messages of one direction of a connection, read as they go by. A
// header is held until it is whole; a message that `trattieni` picks is held
// whole, and `cambia` may rewrite it, before it goes on.
class Flusso {
public:
    std::function<void(const Testa&)> vista;     // each header, once whole
    std::function<bool(const Testa&)> trattieni; // whether to hold the message whole
    std::function<void(std::string&)> cambia;    // the held message, before it goes on
    // Reads the bytes; what is to go on is appended to `uscita`.
    void leggi(const char* dati, std::size_t n, std::string& uscita) {
        for (std::size_t i = 0; i < n;) {
            if (!testaIntera_) {
                const std::size_t manca = (buffer_.size() < 16 ? 16 : testa_.lunghezza) - buffer_.size();
                const std::size_t via = std::min(manca, n - i);
                buffer_.append(dati + i, via);
                i += via;
                if (buffer_.size() == 16) {
                    testa_ = {};
                    testa_.piccolo = buffer_[0] == 'l';
                    testa_.tipo = std::uint8_t(buffer_[1]);
                    testa_.bandiere = std::uint8_t(buffer_[2]);
                    testa_.corpo = u32(buffer_, 4, testa_.piccolo);
                    testa_.seriale = u32(buffer_, 8, testa_.piccolo);
                    testa_.lunghezza = (16 + std::uint64_t(u32(buffer_, 12, testa_.piccolo)) + 7) / 8 * 8;
                    if (testa_.lunghezza > kTestaMassima) { // no header of a bus: carried as it is from now on
                        rotto_ = true;
                    }
                }
                if (rotto_) {
                    uscita += buffer_;
                    buffer_.clear();
                    uscita.append(dati + i, n - i);
                    return;
                }
                if (buffer_.size() < 16 || buffer_.size() < testa_.lunghezza) continue;
                testaIntera_ = true;
                if (!leggiCampi(buffer_, testa_)) testa_.interfaccia.clear(), testa_.membro.clear();
                if (vista) vista(testa_);
                tenuto_ = trattieni && trattieni(testa_);
                resta_ = testa_.corpo;
                if (!tenuto_) {
                    uscita += buffer_;
                    buffer_.clear();
                }
            } else {
                const std::size_t via = std::min<std::uint64_t>(resta_, n - i);
                (tenuto_ ? buffer_ : uscita).append(dati + i, via);
                resta_ -= via;
                i += via;
            }
            if (testaIntera_ && resta_ == 0) {
                if (tenuto_) {
                    if (cambia) cambia(buffer_);
                    uscita += buffer_;
                }
                buffer_.clear();
                testaIntera_ = tenuto_ = false;
            }
        }
    }
    // What is held goes on as it is: the relay reads no more.
    void svuota(std::string& uscita) {
        uscita += buffer_;
        buffer_.clear();
        rotto_ = true;
    }
    bool rotto() const { return rotto_; }

private:
    static constexpr std::uint64_t kTestaMassima = 1 << 20;
    std::string buffer_;
    Testa testa_;
    bool testaIntera_ = false, tenuto_ = false, rotto_ = false;
    std::uint64_t resta_ = 0;
};

// The reply to the launcher's GetAddress with the accessibility bus's
// address rewritten: Qt's bridge joins the bus it names, through the relay.
void sostituisciIndirizzo(std::string& m, const std::string& da, const std::string& a) {
    const bool piccolo = m[0] == 'l';
    const std::size_t testa = (16 + std::size_t(u32(m, 12, piccolo)) + 7) / 8 * 8;
    if (m.size() < testa + 4) return;
    const std::uint32_t n = u32(m, testa, piccolo);
    if (m.size() != testa + 4 + n + 1 || m.compare(testa + 4, n, da) != 0) return;
    std::string corpo(4, '\0');
    metti32(corpo, 0, std::uint32_t(a.size()), piccolo);
    corpo += a;
    corpo += '\0';
    m.replace(testa, std::string::npos, corpo);
    metti32(m, 4, std::uint32_t(corpo.size()), piccolo);
}

struct Staffetta;

struct Coppia {
    int qt = -1, bus = -1;
    std::string versoBus, versoQt; // bytes waiting to be written
    // The authentication: Qt's credentials' byte, then lines, up to BEGIN.
    bool credenziali = true, autenticata = false;
    std::string rigaQt, rigaBus;
    Flusso daQt, daBus;
    std::vector<std::uint32_t> chiesteIndirizzo; // Qt's calls of GetAddress
    int dovute = 0;                              // answers the bus owes
    Orologio::time_point da;                     // since when the next one is owed
    bool finita = false;
};

struct Staffetta {
    std::string presa; // the abstract socket's name, where Qt connects
    int ascolto = -1;
    sockaddr_un bus{};
    socklen_t misura = 0;
    BusMuto chi = BusMuto::Nessuno;
    Scadenze scadenze;
    std::function<void(BusMuto)> muto;
    std::string indirizzoDa, indirizzoA; // the launcher's answer to rewrite, if any
    bool tagliata = false;
    std::vector<std::unique_ptr<Coppia>> coppie;
};

// The relays live as long as the program, and their thread until its very
// end: they are never destroyed, not even by the exit's destructors.
std::mutex& guardia = *new std::mutex;
std::vector<std::unique_ptr<Staffetta>>& staffette = *new std::vector<std::unique_ptr<Staffetta>>;
int sveglia[2] = {-1, -1};
// The watch lasts until the first turn of the event loop has come and the
// start's time is over; only the relays' thread reads `armata`.
std::atomic<bool> giro{false};
Orologio::time_point fineGuardia;
bool armata = true;

void chiudi(Coppia& c) {
    if (c.qt >= 0) close(c.qt);
    if (c.bus >= 0) close(c.bus);
    c.qt = c.bus = -1;
    c.finita = true;
}

void taglia(Staffetta& s) {
    for (auto& c : s.coppie) chiudi(*c);
    if (!s.tagliata && s.muto) s.muto(s.chi);
    s.tagliata = true;
}

void smetti(Staffetta& s) {
    if (s.ascolto >= 0) close(s.ascolto);
    s.ascolto = -1;
}

// Each method call of Qt's that expects a reply owes one; GetAddress on the
// launcher is remembered, so that its reply can name the relay instead.
void prepara(Staffetta& s, Coppia& c) {
    c.daQt.vista = [&c, rescrive = !s.indirizzoDa.empty()](const Testa& t) {
        if (t.tipo != DBUS_MESSAGE_TYPE_METHOD_CALL || (t.bandiere & DBUS_HEADER_FLAG_NO_REPLY_EXPECTED)) return;
        if (c.dovute++ == 0) c.da = Orologio::now();
        if (rescrive && t.interfaccia == "org.a11y.Bus" && t.membro == "GetAddress")
            c.chiesteIndirizzo.push_back(t.seriale);
    };
    c.daBus.vista = [&c](const Testa& t) {
        if (t.tipo != DBUS_MESSAGE_TYPE_METHOD_RETURN && t.tipo != DBUS_MESSAGE_TYPE_ERROR) return;
        c.dovute = std::max(0, c.dovute - 1);
        c.da = Orologio::now();
    };
    if (s.indirizzoDa.empty()) return;
    c.daBus.trattieni = [&c](const Testa& t) {
        return t.tipo == DBUS_MESSAGE_TYPE_METHOD_RETURN && t.firma == "s" && t.rispostaA &&
               std::erase(c.chiesteIndirizzo, *t.rispostaA) > 0;
    };
    c.daBus.cambia = [&s](std::string& m) { sostituisciIndirizzo(m, s.indirizzoDa, s.indirizzoA); };
}

void accetta(Staffetta& s) {
    const int qt = accept4(s.ascolto, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (qt < 0) return;
    ucred chi{};
    socklen_t n = sizeof chi;
    // Only this program's own connections are carried: another program
    // would reach the bus as this user.
    if (s.tagliata || getsockopt(qt, SOL_SOCKET, SO_PEERCRED, &chi, &n) != 0 || chi.pid != getpid()) {
        close(qt);
        return;
    }
    const int bus = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (bus < 0 || connect(bus, reinterpret_cast<const sockaddr*>(&s.bus), s.misura) != 0) {
        const bool pieno = errno == EAGAIN; // a bus that does not even take the connection
        if (bus >= 0) close(bus);
        close(qt);
        if (pieno && armata) taglia(s);
        return;
    }
    auto c = std::make_unique<Coppia>();
    c->qt = qt;
    c->bus = bus;
    prepara(s, *c);
    s.coppie.push_back(std::move(c));
}

// Qt's bytes while the watch lasts: the lines of the authentication each owe
// an answer, but BEGIN; the offer of file descriptors, which the relay
// cannot carry, is refused here and never reaches the bus; then the
// messages.
void daQt(Coppia& c, const char* dati, std::size_t n) {
    std::size_t i = 0;
    for (; i < n && !c.autenticata; ++i) {
        if (c.credenziali) {
            c.credenziali = false;
            c.versoBus += dati[i];
            continue;
        }
        c.rigaQt += dati[i];
        if (!c.rigaQt.ends_with("\r\n")) continue;
        if (c.rigaQt.starts_with("NEGOTIATE_UNIX_FD")) {
            c.versoQt += "ERROR\r\n";
        } else {
            c.versoBus += c.rigaQt;
            if (c.rigaQt.starts_with("BEGIN")) c.autenticata = true;
            else if (c.dovute++ == 0) c.da = Orologio::now();
        }
        c.rigaQt.clear();
    }
    if (i < n) c.daQt.leggi(dati + i, n - i, c.versoBus);
}

// The bus's bytes: each line of the authentication is an answer; then the
// messages.
void daBus(Coppia& c, const char* dati, std::size_t n) {
    if (c.autenticata) {
        c.daBus.leggi(dati, n, c.versoQt);
        return;
    }
    for (std::size_t i = 0; i < n; ++i) {
        c.rigaBus += dati[i];
        if (c.rigaBus.ends_with("\r\n")) {
            c.dovute = std::max(0, c.dovute - 1);
            c.da = Orologio::now();
            c.rigaBus.clear();
        }
    }
    c.versoQt.append(dati, n);
}

// Moves what one side said to the other; false when that side is gone.
bool leggiDa(Coppia& c, bool qt) {
    char dati[65536];
    const ssize_t n = read(qt ? c.qt : c.bus, dati, sizeof dati);
    if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) return false;
    if (n < 0) return true;
    Flusso& flusso = qt ? c.daQt : c.daBus;
    std::string& verso = qt ? c.versoBus : c.versoQt;
    // Past the watch only Qt's authentication is still read, for the offer
    // of file descriptors.
    if (!armata && c.autenticata) {
        if (!flusso.rotto()) flusso.svuota(verso);
        verso.append(dati, std::size_t(n));
    } else if (qt) {
        daQt(c, dati, std::size_t(n));
    } else {
        daBus(c, dati, std::size_t(n));
    }
    return true;
}

bool scriviA(int fd, std::string& attesa) {
    while (!attesa.empty()) {
        const ssize_t n = send(fd, attesa.data(), attesa.size(), MSG_NOSIGNAL);
        if (n < 0) return errno == EAGAIN || errno == EINTR;
        attesa.erase(0, std::size_t(n));
    }
    return true;
}

// Whether the bus owes an answer past its time.
bool inRitardo(const Staffetta& s, const Coppia& c, Orologio::time_point adesso) {
    if (!armata || c.dovute == 0) return false;
    return adesso - c.da >= s.scadenze.risposta || (adesso >= s.scadenze.fine && adesso - c.da >= kGrazia);
}

int millisecondi(Orologio::duration d) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(d).count() + 1;
    return int(std::clamp<long long>(ms, 0, 60000));
}

void servi() {
    for (;;) {
        std::vector<pollfd> attese{{sveglia[0], POLLIN, 0}};
        std::vector<std::pair<Staffetta*, Coppia*>> di{{nullptr, nullptr}};
        int tra = -1;
        const auto primaDi = [&tra](int ms) { tra = tra < 0 ? ms : std::min(tra, ms); };
        {
            std::lock_guard blocco(guardia);
            const auto adesso = Orologio::now();
            if (armata && giro && adesso >= fineGuardia) armata = false;
            if (armata && giro) primaDi(millisecondi(fineGuardia - adesso));
            for (auto& s : staffette) {
                if (!armata && s->ascolto >= 0) smetti(*s);
                if (s->ascolto >= 0) {
                    attese.push_back({s->ascolto, POLLIN, 0});
                    di.emplace_back(s.get(), nullptr);
                }
                for (auto& c : s->coppie) {
                    if (c->finita) continue;
                    if (inRitardo(*s, *c, adesso)) {
                        taglia(*s);
                        break;
                    }
                    attese.push_back({c->qt, short(POLLIN | (c->versoQt.empty() ? 0 : POLLOUT)), 0});
                    di.emplace_back(s.get(), c.get());
                    attese.push_back({c->bus, short(POLLIN | (c->versoBus.empty() ? 0 : POLLOUT)), 0});
                    di.emplace_back(s.get(), c.get());
                    if (armata && c->dovute > 0) {
                        const auto limite =
                            std::min(c->da + s->scadenze.risposta, std::max(s->scadenze.fine, c->da + kGrazia));
                        primaDi(millisecondi(limite - adesso));
                    }
                }
                std::erase_if(s->coppie, [](const auto& c) { return c->finita; });
            }
        }
        if (poll(attese.data(), attese.size(), tra) < 0 && errno != EINTR) return;
        std::lock_guard blocco(guardia);
        if (attese[0].revents & POLLIN) {
            char b[64];
            while (read(sveglia[0], b, sizeof b) > 0) {}
        }
        for (std::size_t k = 1; k < attese.size(); ++k) {
            auto [s, c] = di[k];
            const short r = attese[k].revents;
            if (!r) continue;
            if (!c) {
                if (s->ascolto >= 0) accetta(*s);
                continue;
            }
            if (c->finita) continue;
            const bool qt = attese[k].fd == c->qt;
            bool viva = true;
            if (r & POLLIN) viva = leggiDa(*c, qt);
            else if (r & (POLLHUP | POLLERR)) viva = false;
            // What was read is sent on at once where it can be.
            if (viva) viva = scriviA(c->bus, c->versoBus) && scriviA(c->qt, c->versoQt);
            if (!viva) chiudi(*c);
        }
    }
}

void svegliati() {
    if (sveglia[1] >= 0) {
        const char b = 1;
        [[maybe_unused]] const ssize_t n = write(sveglia[1], &b, 1);
    }
}

} // namespace

std::string staffetta(const std::string& indirizzo, BusMuto chi, const Scadenze& scadenze,
                      std::function<void(BusMuto)> muto, const std::string& accessibilita,
                      const std::string& staffettaAccessibilita) {
    const auto bus = indirizzoUnix(indirizzo);
    if (!bus) return {};
    auto s = std::make_unique<Staffetta>();
    s->bus = bus->first;
    s->misura = bus->second;
    s->chi = chi;
    s->scadenze = scadenze;
    s->muto = std::move(muto);
    s->indirizzoDa = staffettaAccessibilita.empty() ? std::string() : accessibilita;
    s->indirizzoA = staffettaAccessibilita;
    // An abstract socket, which leaves nothing behind on the filesystem even
    // when the program is killed; only this program's own connections are
    // taken (accetta), whoever else finds the name.
    std::random_device caso;
    char nome[64];
    std::snprintf(nome, sizeof nome, "vorbello-bus-%ld-%08x%08x", long(getpid()), caso(), caso());
    s->presa = nome;
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::memcpy(a.sun_path + 1, s->presa.data(), s->presa.size());
    const auto misura = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + s->presa.size());
    s->ascolto = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (s->ascolto < 0 || bind(s->ascolto, reinterpret_cast<const sockaddr*>(&a), misura) != 0 ||
        listen(s->ascolto, 8) != 0) {
        smetti(*s);
        return {};
    }
    std::string risultato = "unix:abstract=";
    if (char* protetto = dbus_address_escape_value(s->presa.c_str())) {
        risultato += protetto;
        dbus_free(protetto);
    }
    {
        std::lock_guard blocco(guardia);
        fineGuardia = std::max(fineGuardia, scadenze.fine + kGrazia);
        if (sveglia[0] < 0) {
            if (pipe2(sveglia, O_CLOEXEC | O_NONBLOCK) != 0) {
                smetti(*s);
                return {};
            }
            std::thread(servi).detach();
        }
        staffette.push_back(std::move(s));
    }
    svegliati();
    return risultato;
}

void fineAvvioBus() {
    giro = true;
    svegliati();
}

} // namespace vorbello
