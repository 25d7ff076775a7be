#pragma once
// The nine kinds of problem and how one is drawn. Each kind has its own
// denominator and its own bar; the draws and reseeds happen in the order the
// game has always used, so the same generator state always gives the same
// problem.

#include <array>
#include <cstdint>
#include <optional>

#include "runtime/generatore.h"
#include "runtime/numeri.h"

namespace vorbello {

// Colours are 0x00BBGGRR; a value with the top byte 0x80 names a system
// colour by its low byte.
using Colore = std::uint32_t;

inline constexpr Colore kRiempimentoVuoto = 0xFFFF00;  // cyan: segments not counted
inline constexpr Colore kRiempimentoPieno = 0x80FF80;  // light green: counted segments
inline constexpr Colore kTestoFinestra = 0x80000008;   // system colour 8

struct Tipo {
    Intero denominatore;
    std::optional<Colore> bordo; // border colour the kind sets on its bar, if any
};

// Kind k (1..9) is shown on bar Shape k.
inline constexpr std::array<Tipo, 9> kTipi{{
    {4, Colore{0}},
    {3, kTestoFinestra},
    {5, std::nullopt},
    {6, kTestoFinestra},
    {7, std::nullopt},
    {8, std::nullopt},
    {9, std::nullopt},
    {10, std::nullopt},
    {2, std::nullopt},
}};

inline const Tipo& tipo(Intero caso) { return kTipi.at(static_cast<std::size_t>(caso - 1)); }

struct Problema {
    Intero caso = 0;      // the kind, 1..9
    Intero deno = 0;      // the denominator
    Intero fattore = 0;   // the multiplier
    Intero nume = 0;      // the numerator
    Intero intero = 0;    // the whole number, fattore x deno
    Intero risultato = 0; // the expected answer, fattore x nume
};

// The seed of a new problem: Int(Rnd x 1000) + 1, 1..1000.
Intero estraiSeme(Generatore& g);

// Reseeds with the seed, draws the kind and then the kind's own numbers,
// with the reseeds between them that each kind makes.
Problema estraiProblema(Generatore& g, Intero seme);

} // namespace vorbello
