#pragma once
// Numeric and text operations of the game's run time: 16-bit integers that
// overflow with a run-time error, the float-to-integer store, Int, Format and
// Val, and a 16-bit integer joined to text.

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/errore.h"

namespace vorbello {

using Intero16 = std::int16_t;

// The largest whole number not above x.
double Int(double x);

// Stores a float into a 16-bit variable: round to nearest, halves to even;
// the overflow error outside -32768..32767 (and for NaN).
Intero16 Memorizza(double x);

// Checked 16-bit arithmetic: the overflow error when the exact result does
// not fit.
Intero16 Somma(Intero16 a, Intero16 b);
Intero16 Differenza(Intero16 a, Intero16 b);
Intero16 Prodotto(Intero16 a, Intero16 b);

// Format with a digit pattern: "0" is a digit always shown, "#" a digit shown
// only when significant, every other character is copied as it stands. The
// value is rounded to a whole number first (halves away from zero).
std::string Format(double valore, std::string_view modello);

// The number at the start of the text: blanks, tabs and line feeds are
// skipped, then an optional sign, digits, an optional decimal point with
// digits and an optional exponent. 0 when there is no number.
double Val(std::string_view testo);

// A 16-bit integer joined to text: its decimal digits, the minus sign first.
std::string Testo(Intero16 valore);

} // namespace vorbello
