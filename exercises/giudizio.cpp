#include "exercises/giudizio.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace vorbello {

namespace {

std::optional<Intero16> risposta(std::string_view testo) {
    try {
        return Memorizza(Val(testo));
    } catch (const ErroreRuntime& e) {
        if (e.numero() != kOverflow) throw;
        return std::nullopt;
    }
}

void conta(Intero16& contatore) {
    if (contatore < std::numeric_limits<Intero16>::max()) ++contatore;
}

} // namespace

Tasto filtraTasto(Intero16 keyAscii) {
    if (keyAscii == kBackspace || (keyAscii >= '0' && keyAscii <= '9')) return Tasto::Passa;
    if (keyAscii == kInvio) return Tasto::Giudica;
    return Tasto::Annulla;
}

bool testoAmmesso(std::string_view testo) {
    return testo.size() <= std::size_t{kCifreRisposta} &&
           std::all_of(testo.begin(), testo.end(), [](char c) { return c >= '0' && c <= '9'; });
}

Verdetto giudica(std::string_view testo, Intero16 risultato, Punteggio& punteggio) {
    const auto data = risposta(testo);
    if (data && *data == risultato) {
        conta(punteggio.esatte);
        return {true, kEsatto, kColoreEsatto};
    }
    conta(punteggio.errate);
    return {false, kSbagliato + Testo(risultato), kColoreErrato};
}

} // namespace vorbello
