#include "exercises/problema.h"

#include <stdexcept>
#include <string>

namespace vorbello {

namespace {

// Int(Rnd x n), stored into a 16-bit variable.
Intero16 estrai(Casuale& g, double n) { return Memorizza(Int(double{g.Rnd()} * n)); }

// Int(Rnd x 5) x 2, drawn again while it is below 2: 2, 4, 6 or 8.
Intero16 fattoreAlmenoDue(Casuale& g) {
    Intero16 f = 0;
    do {
        f = Prodotto(estrai(g, 5), 2);
    } while (f < 2);
    return f;
}

} // namespace

const TipoProblema& tipo(Intero16 caso) {
    if (caso < 1 || caso > kNumeroTipi) throw std::logic_error("tipo di problema sconosciuto: " + std::to_string(caso));
    return kTipi[std::size_t(caso - 1)];
}

Intero16 estraiSeme(Casuale& g) { return Somma(estrai(g, 1000), 1); }

Problema estraiProblema(Casuale& g, Intero16 seme) {
    Problema p;
    g.Randomize(seme);
    p.caso = Memorizza(Int(double{g.Rnd()} * kNumeroTipi + 1));
    const Intero16 d = tipo(p.caso).denominatore;

    switch (p.caso) {
    case 1:
        g.Randomize(p.fattore);
        p.fattore = Prodotto(estrai(g, 5), 2);
        p.nume = Somma(estrai(g, 4), 1);
        break;
    case 2:
        g.Randomize(p.fattore);
        p.fattore = fattoreAlmenoDue(g);
        p.nume = Somma(estrai(g, 3), 1);
        break;
    case 3: // fifths, sixths, sevenths: reseeded with the numerator just drawn
    case 4:
    case 5:
        g.Randomize(p.fattore);
        p.fattore = fattoreAlmenoDue(g);
        p.nume = Somma(estrai(g, d), 1);
        g.Randomize(p.nume);
        break;
    case 6: // eighths, ninths, tenths: reseeded with the numerator still 0
    case 7:
    case 8:
        g.Randomize(p.fattore);
        p.fattore = fattoreAlmenoDue(g);
        g.Randomize(p.nume);
        p.nume = Somma(estrai(g, d), 1);
        break;
    case 9: // halves
        p.fattore = 0;
        g.Randomize(p.fattore);
        p.fattore = Somma(Prodotto(estrai(g, 45), 2), 2);
        g.Randomize(p.nume);
        p.nume = Somma(Memorizza(Int(double{g.Rnd()})), 1);
        break;
    default: throw std::logic_error("tipo di problema sconosciuto: " + std::to_string(p.caso));
    }
    p.deno = d;
    p.intero = Prodotto(p.fattore, d);
    // (intero x nume) / deno in double precision, stored as 16 bits: always
    // whole, since intero is fattore x deno.
    p.risultato = Memorizza(static_cast<double>(Prodotto(p.intero, p.nume)) / static_cast<double>(p.deno));
    return p;
}

} // namespace vorbello
