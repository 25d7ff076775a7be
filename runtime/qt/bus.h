#pragma once
// Whether the desktop session's message buses answer: the session bus and
// the accessibility bus that Qt's screen-reader bridge would join, asked as
// the bridge asks them, each within a deadline. libdbus itself waits for a
// bus's authentication without any limit, so a bus that takes the
// connection and never answers would stop the program there.

#include <chrono>
#include <string>

namespace vorbello {

enum class BusMuto {
    Nessuno,       // every bus the program would use answers, or is not there at all
    Sessione,      // the session bus (or a call on it) gave no answer in time
    Accessibilita, // the accessibility bus, or its launcher, gave no answer in time
};

struct EsitoBus {
    BusMuto muto = BusMuto::Nessuno;
    bool sessione = false;     // a session bus answered
    std::string accessibilita; // the accessibility bus asked, if any
};

// Asks the buses named by the environment (DBUS_SESSION_BUS_ADDRESS, else the
// session's own socket in XDG_RUNTIME_DIR; AT_SPI_BUS_ADDRESS, else the
// address that the session's accessibility launcher gives) and says the first
// that stayed silent. Each bus has `attesa` from its first byte.
EsitoBus esaminaBus(std::chrono::milliseconds attesa);

// Whether the bus at the address answers before `attesa` is out (one that
// refuses the connection answers too).
bool risponde(const std::string& indirizzo, std::chrono::milliseconds attesa);

} // namespace vorbello
