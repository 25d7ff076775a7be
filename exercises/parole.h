#pragma once
// A problem in Italian words, for a voice: the screen shows "6/9", a screen
// reader would read it "sei barra nove"; the pupil hears "sei noni".

#include <string>

#include "exercises/giudizio.h"

namespace vorbello {

// The fraction as it is said: a cardinal numerator and an ordinal
// denominator, singular for one ("un terzo", "due terzi", "un mezzo").
// Numerators 1 to 10 and denominators 2 to 10, the ones the game draws;
// anything else is a fault of the program.
std::string frazioneInParole(int nume, int deno);

// The problem as it is said: "Calcola i sei noni di 36", and with a
// numerator of one "Calcola un terzo di 36".
std::string problemaInParole(int nume, int deno, int intero);

// The three counters, as a verdict is followed by them:
// "Risposte esatte 3, errate 1, totali 4".
std::string punteggioInParole(const Punteggio& punti);

// What a bar shows, for a voice: "3 parti colorate su 4", "1 parte colorata su 2".
std::string barraInParole(int colorate, int parti);

} // namespace vorbello
