#pragma once
// Colours as the game's design writes them: 32-bit values 0x00BBGGRR; a
// value whose top byte is 0x80 names a system colour by its low byte.

#include <cstdint>

namespace vorbello {

using Colore = std::uint32_t;

inline constexpr Colore kTestoFinestra = 0x80000008; // system colour 8, the window-text colour
inline constexpr Colore kTestoPulsante = 0x80000012; // system colour 18, the button-text colour

inline constexpr bool coloreDiSistema(Colore c) { return (c & 0xFF000000u) == 0x80000000u; }

// A system colour as the standard light scheme of Windows has it (black
// text on white); any other colour as it is. The design's backgrounds are
// fixed (the light-yellow window, the light-green answer box, the buttons'
// faces), so the texts it leaves to a system colour take that colour from
// this scheme, never from the desktop's theme: a dark theme's light text
// would vanish on them.
inline constexpr Colore coloreStandard(Colore c) {
    if (!coloreDiSistema(c)) return c;
    switch (c & 0xFF) {
    case 5: return 0x00FFFFFF;  // window background
    case 13: return 0x00800000; // selection background, navy
    case 14: return 0x00FFFFFF; // selected text
    case 15: return 0x00C0C0C0; // button face
    case 16: return 0x00808080; // button shadow
    case 20: return 0x00FFFFFF; // button highlight
    default: return 0x00000000; // window text (8), button text (18), and the other texts
    }
}

// The caption of a disabled button. The standard scheme's grey text
// (0x808080) reads at 2.9:1 on the bright-green face of cmdNext, which is
// disabled while the pupil thinks: this grey reads at 5.1:1 on it and at
// 5.6:1 on the cyan one, and still differs from the enabled black.
inline constexpr Colore kTestoDisabilitato = 0x00595959;

} // namespace vorbello
