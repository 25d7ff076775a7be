#include "clock/conto.h"

namespace vorbello {

void Conto::imposta() {
    ore = 0;
    minuti = 15;
    secondi = 0;
    restanti = 900;
}

void Conto::scendi() {
    if (secondi == 0) {
        if (minuti > 0) {
            secondi = 60;
            minuti = Differenza(minuti, 1);
        } else if (ore > 0) {
            minuti = 59;
            ore = Differenza(ore, 1);
            secondi = 60;
        } else {
            ore = 0;
            minuti = 0;
        }
    }
    secondi -= 1;
    restanti = Differenza(restanti, 1);
}

std::string Conto::testo() const {
    return Format(ore, "00") + ":" + Format(minuti, "00") + ":" + Format(secondi, "00");
}

} // namespace vorbello
