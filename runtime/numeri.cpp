#include "runtime/numeri.h"

#include <cmath>
#include <limits>

namespace vorbello {

namespace {

Intero16 entro16(long valore) {
    if (valore < std::numeric_limits<Intero16>::min() || valore > std::numeric_limits<Intero16>::max())
        erroreOverflow();
    return static_cast<Intero16>(valore);
}

} // namespace

double Int(double x) { return std::floor(x); }

Intero16 Memorizza(double x) {
    if (std::isnan(x)) erroreOverflow();
    const double arrotondato = std::nearbyint(x); // default rounding mode: halves to even
    if (arrotondato < -32768.0 || arrotondato > 32767.0) erroreOverflow();
    return static_cast<Intero16>(arrotondato);
}

Intero16 Somma(Intero16 a, Intero16 b) { return entro16(long{a} + long{b}); }
Intero16 Differenza(Intero16 a, Intero16 b) { return entro16(long{a} - long{b}); }
Intero16 Prodotto(Intero16 a, Intero16 b) { return entro16(long{a} * long{b}); }

std::string Format(double valore, std::string_view modello) {
    const double intero = std::round(valore);
    const bool negativo = intero < 0;
    std::string cifre = std::to_string(static_cast<long long>(std::fabs(intero)));

    // Digits are laid into the placeholders from the right; the zeros from the
    // first "0" onwards set how many digits are always shown.
    std::size_t segnaposto = 0, obbligatorie = 0;
    bool vistoZero = false;
    for (char c : modello) {
        if (c == '0' || c == '#') {
            ++segnaposto;
            vistoZero = vistoZero || c == '0';
            if (vistoZero) ++obbligatorie;
        }
    }
    if (segnaposto == 0) return std::string(modello);
    if (cifre == "0" && obbligatorie == 0) cifre.clear();
    if (cifre.size() < obbligatorie) cifre.insert(0, obbligatorie - cifre.size(), '0');

    // Placeholders beyond the digits stay empty; digits beyond the
    // placeholders all go into the first one.
    const std::size_t quante = cifre.size();
    std::string risultato = negativo && !cifre.empty() ? "-" : "";
    std::size_t posto = 0;
    for (char c : modello) {
        if (c != '0' && c != '#') {
            risultato += c;
            continue;
        }
        const long indice = long(posto) - long(segnaposto) + long(quante); // digit this placeholder holds
        if (posto == 0 && quante > segnaposto) risultato.append(cifre, 0, quante - segnaposto + 1);
        else if (indice >= 0) risultato += cifre[std::size_t(indice)];
        ++posto;
    }
    return risultato;
}

double Val(std::string_view testo) {
    std::string numero;
    bool cifre = false, punto = false, esponente = false;
    for (char c : testo) {
        if (c == ' ' || c == '\t' || c == '\n') continue;
        if (numero.empty() && (c == '+' || c == '-')) {
            numero += c;
        } else if (c >= '0' && c <= '9') {
            numero += c;
            cifre = true;
        } else if (c == '.' && !punto && !esponente) {
            numero += c;
            punto = true;
        } else if ((c == 'e' || c == 'E' || c == 'd' || c == 'D') && cifre && !esponente) {
            numero += 'e';
            esponente = true;
        } else if ((c == '+' || c == '-') && !numero.empty() && numero.back() == 'e') {
            numero += c;
        } else {
            break;
        }
    }
    if (!cifre) return 0.0;
    while (!numero.empty() && (numero.back() == 'e' || numero.back() == '+' || numero.back() == '-')) numero.pop_back();
    const double v = std::strtod(numero.c_str(), nullptr);
    return std::isfinite(v) ? v : (v > 0 ? std::numeric_limits<double>::max() : -std::numeric_limits<double>::max());
}

std::string Testo(Intero16 valore) { return std::to_string(valore); }

} // namespace vorbello
