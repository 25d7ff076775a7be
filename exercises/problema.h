#pragma once
// How a problem is drawn. Each kind has its own denominator and its own bar
// (exercises/tipi.h); the draws and reseeds happen in the order the game has
// always used, so the same generator state always gives the same problem.

#include "exercises/tipi.h"
#include "runtime/casuale.h"
#include "runtime/numeri.h"

namespace vorbello {

struct Problema {
    Intero16 caso = 0;      // the kind, 1..kNumeroTipi
    Intero16 deno = 0;      // the denominator
    Intero16 fattore = 0;   // the multiplier
    Intero16 nume = 0;      // the numerator
    Intero16 intero = 0;    // the whole number, fattore x deno
    Intero16 risultato = 0; // the expected answer, fattore x nume
};

// The seed of a new problem: Int(Rnd x 1000) + 1, 1..1000.
Intero16 estraiSeme(Casuale& g);

// Reseeds with the seed, draws the kind and then the kind's own numbers,
// with the reseeds between them that each kind makes.
Problema estraiProblema(Casuale& g, Intero16 seme);

} // namespace vorbello
