#pragma once
// The character codes the answer box's keys carry to the flow, as every
// window system gives them (the forms run time's contract, runtime/forma.h).

#include <cstdint>

#include "exercises/giudizio.h"
#include "runtime/numeri.h"

namespace vorbello::tasti {

inline constexpr Intero16 kCtrlInvio = 10; // Ctrl+Enter: a line feed
inline constexpr Intero16 kEscape = 27;
inline constexpr int kNessuno = -1; // a key that carries no character

// Enter's code with its modifiers: 13 alone or with Shift, 10 with Ctrl;
// with Alt it carries no character.
constexpr int codiceInvio(bool ctrl, bool alt) { return alt ? kNessuno : ctrl ? kCtrlInvio : kInvio; }

// Ctrl with a letter, 'A' to 'Z': 1 to 26 (Ctrl+V is 22, Ctrl+Z 26).
constexpr Intero16 codiceCtrl(char lettera) { return Intero16(lettera - 'A' + 1); }

// The code of a typed character (UTF-16 unit): itself, or '?' beyond the
// 16-bit signed codes.
constexpr Intero16 codiceCarattere(std::uint32_t c) { return c > 0x7FFF ? Intero16('?') : Intero16(c); }

// The answer box's editing keys: Ctrl+V pastes, Ctrl+Z undoes, Ctrl+X cuts
// and Ctrl+C copies, as Shift+Insert and the box's context menu do. Their
// character never reaches the box (the key filter cancels it); the box then
// carries out the command, and keeps its result only where the box holds
// at most four digits.
enum class Modifica { Nessuna, Incolla, Annulla, Taglia, Copia };
constexpr Modifica modificaDi(int codice) {
    if (codice == codiceCtrl('V')) return Modifica::Incolla;
    if (codice == codiceCtrl('Z')) return Modifica::Annulla;
    if (codice == codiceCtrl('X')) return Modifica::Taglia;
    if (codice == codiceCtrl('C')) return Modifica::Copia;
    return Modifica::Nessuna;
}

} // namespace vorbello::tasti
