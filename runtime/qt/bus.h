#pragma once
// Whether the desktop session's message buses answer: the session bus and
// the accessibility bus that Qt's screen-reader bridge would join, asked as
// the bridge asks them, each answer within a deadline. libdbus itself waits
// for a bus's authentication without any limit, so a bus that takes the
// connection and never answers would stop the program there; and Qt's own
// connections, made after this check, have no deadline at all: they go
// through a relay of the game's own (staffetta), which cuts off a bus that
// owes an answer too long while the game starts.

#include <chrono>
#include <functional>
#include <string>

namespace vorbello {

enum class BusMuto {
    Nessuno,       // every bus the program would use answers, or is not there at all
    Sessione,      // the session bus (or a call on it) gave no answer in time
    Accessibilita, // the accessibility bus, or its launcher, gave no answer in time
};

// How long an answer is waited for: each answer at most `risposta` from the
// moment it is owed, and none past `fine`, the end of the whole start.
struct Scadenze {
    std::chrono::milliseconds risposta;
    std::chrono::steady_clock::time_point fine;
};

struct EsitoBus {
    BusMuto muto = BusMuto::Nessuno;
    std::string sessione;      // the session bus that answered, if any
    std::string accessibilita; // the accessibility bus asked, if any
};

// Asks the buses named by the environment (DBUS_SESSION_BUS_ADDRESS, else the
// session's own socket in XDG_RUNTIME_DIR; AT_SPI_BUS_ADDRESS, else the
// address that the session's accessibility launcher gives) and says the first
// that stayed silent.
EsitoBus esaminaBus(const Scadenze& scadenze);

// Whether the bus at the address answers in time (one that refuses the
// connection answers too).
bool risponde(const std::string& indirizzo, const Scadenze& scadenze);

// A relay in front of the bus at `indirizzo`: the address it gives (an
// abstract socket of the game's own, that takes only this program's
// connections) carries every connection to the bus and back.
// Until fineAvvioBus(), an answer the bus owes (to an authentication line,
// or to a method call that expects a reply) is waited for as `scadenze`
// says, and a little past their end; a bus late with one is cut off, so
// that Qt's connection ends as if the bus had gone, every later connection
// to it fails at once, and `muto` is called once, on the relay's own thread.
// Empty where the address is not one that can be relayed (a bus that is
// not a Unix socket): Qt then gets the bus itself. On the session bus,
// given the accessibility bus's address and its own relay, the launcher's
// answers to GetAddress that name that bus name its relay instead, so that
// Qt's bridge, which asks the launcher, joins the accessibility bus through
// its relay too.
std::string staffetta(const std::string& indirizzo, BusMuto chi, const Scadenze& scadenze,
                      std::function<void(BusMuto)> muto, const std::string& accessibilita = {},
                      const std::string& staffettaAccessibilita = {});

// The first turn of the event loop has come: once the start's time is over
// too (scadenze.fine, and a little more), the relays only carry the bytes,
// cut no bus off, and take no new connection.
void fineAvvioBus();

} // namespace vorbello
