#pragma once
// The countdown's fields and one second of it. The window keeps the fields
// and shows the clock text; this is only their arithmetic.

#include <optional>
#include <string>

#include "runtime/numeri.h"

namespace vorbello {

struct Conto {
    Intero16 ore = 0;
    Intero16 minuti = 0;
    float secondi = 0; // always whole
    Intero16 restanti = 0;

    // A fresh 15-minute countdown: 00:15:00, 900 seconds.
    void imposta();

    // Counts one second down with a borrow. Only called while restanti is at
    // least 1; it never takes a field below 0.
    void scendi();

    // "hh:mm:ss", each field with the pattern "00".
    std::string testo() const;
};

inline constexpr const char* kTempoScaduto = "00:00:00";

// The remaining time in words, for a voice: "Mancano 14 minuti e 32 secondi",
// "Manca 1 minuto", "Mancano 59 secondi"; with nothing left, "Tempo scaduto".
std::string tempoInParole(int restanti);

// The warning that falls due when this many seconds remain: once at five
// minutes and once at one minute ("Mancano 5 minuti"), nothing otherwise.
std::optional<std::string> avvisoTempo(int restanti);

} // namespace vorbello
