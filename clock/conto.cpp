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

namespace {
std::string quanti(int n, const char* uno, const char* molti) {
    return std::to_string(n) + " " + (n == 1 ? uno : molti);
}
} // namespace

std::string tempoInParole(int restanti) {
    if (restanti < 1) return "Tempo scaduto";
    const int minuti = restanti / 60, secondi = restanti % 60;
    std::string parole;
    if (minuti > 0) parole = quanti(minuti, "minuto", "minuti");
    if (minuti > 0 && secondi > 0) parole += " e ";
    if (secondi > 0) parole += quanti(secondi, "secondo", "secondi");
    // The verb agrees with the first number said: "Manca 1 minuto e 30 secondi".
    return ((minuti == 1 || (minuti == 0 && secondi == 1)) ? "Manca " : "Mancano ") + parole;
}

std::optional<std::string> avvisoTempo(int restanti) {
    if (restanti == 5 * 60 || restanti == 60) return tempoInParole(restanti);
    return std::nullopt;
}

} // namespace vorbello
