#pragma once
// Colours as the game's design writes them: 32-bit values 0x00BBGGRR; a
// value whose top byte is 0x80 names a system colour by its low byte.

#include <cstdint>

namespace vorbello {

using Colore = std::uint32_t;

inline constexpr Colore kTestoFinestra = 0x80000008; // system colour 8, the window-text colour
inline constexpr Colore kTestoPulsante = 0x80000012; // system colour 18, the button-text colour

} // namespace vorbello
