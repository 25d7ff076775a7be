#pragma once
// The answer box's key filter and the judging of an answer.

#include <string>
#include <string_view>

#include "exercises/problema.h"
#include "runtime/numeri.h"

namespace vorbello {

inline constexpr Intero16 kBackspace = 8;
inline constexpr Intero16 kInvio = 13;
inline constexpr int kCifreRisposta = 4; // the box holds at most four characters

enum class Tasto {
    Passa,   // digits and Backspace reach the box
    Giudica, // Enter: the answer is judged
    Annulla, // anything else never reaches the box
};

Tasto filtraTasto(Intero16 keyAscii);

// Whatever reaches the answer box by other ways than typed keys (paste,
// drag and drop, input methods, assistive technologies) is accepted only when
// it is at most four digits.
bool testoAmmesso(std::string_view testo);

inline constexpr Colore kColoreEsatto = 0xFF0000; // blue
inline constexpr Colore kColoreErrato = 0x0000FF; // red
inline constexpr const char* kEsatto = "Esatto, è incredibile!!!";
inline constexpr const char* kSbagliato = "Sbagliato!! ";

struct Punteggio {
    Intero16 esatte = 0;
    Intero16 errate = 0;

    // esatte + errate; wider than 16 bits, so it never overflows.
    long totale() const { return long{esatte} + long{errate}; }
};

struct Verdetto {
    bool esatto = false;
    std::string messaggio;
    Colore colore = 0;
};

// Judges the text of the box against the expected answer and counts it.
// A value that does not fit 16 bits is a wrong answer. A counter stops at
// 32767 instead of overflowing.
Verdetto giudica(std::string_view testo, Intero16 risultato, Punteggio& punteggio);

} // namespace vorbello
