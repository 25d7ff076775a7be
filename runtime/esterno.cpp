#include "runtime/esterno.h"

#include <cstdint>

namespace vorbello {

namespace {

// The right-to-left scripts and the direction controls: a text that holds
// none of them cannot change the direction of the text around it.
bool daIsolare(char32_t c) {
    return (c >= 0x0590 && c <= 0x08FF) || // Hebrew, Arabic, Syriac, Thaana, N'Ko, Samaritan, Mandaic
           c == 0x200E || c == 0x200F ||   // LRM, RLM
           (c >= 0x202A && c <= 0x202E) || // LRE, RLE, PDF, LRO, RLO
           (c >= 0x2066 && c <= 0x2069) || // LRI, RLI, FSI, PDI
           (c >= 0xFB1D && c <= 0xFDFF) || // Hebrew and Arabic presentation forms
           (c >= 0xFE70 && c <= 0xFEFF) || (c >= 0x10800 && c <= 0x10FFF) || // historic right-to-left scripts
           (c >= 0x1E800 && c <= 0x1EFFF);                                   // Mende Kikakui, Adlam, Arabic mathematics
}
constexpr std::string_view kFsi = "\xE2\x81\xA8"; // U+2068 FIRST STRONG ISOLATE
constexpr std::string_view kPdi = "\xE2\x81\xA9"; // U+2069 POP DIRECTIONAL ISOLATE

bool apreIsolato(char32_t c) { return c >= 0x2066 && c <= 0x2068; } // LRI, RLI, FSI

// The code point starting at byte i and its length; an invalid byte counts
// as itself, one byte long.
std::pair<char32_t, std::size_t> leggi(std::string_view s, std::size_t i) {
    const auto b = static_cast<std::uint8_t>(s[i]);
    std::size_t n = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 1;
    if (n == 1 || i + n > s.size()) return {b, 1};
    char32_t c = b & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) {
        const auto t = static_cast<std::uint8_t>(s[i + k]);
        if ((t & 0xC0) != 0x80) return {b, 1};
        c = (c << 6) | (t & 0x3F);
    }
    return {c, n};
}

// What shows nothing on its own: controls, blanks of every width, the
// zero-width characters, byte-order marks, direction marks, embeddings and
// isolates, and the fillers and selectors that only change a neighbour.
bool invisibile(char32_t c) {
    return c <= 0x20 || (c >= 0x7F && c <= 0xA0) || c == 0xAD || c == 0x034F || c == 0x061C || c == 0x115F ||
           c == 0x1160 || c == 0x1680 || c == 0x180E || (c >= 0x2000 && c <= 0x200F) || (c >= 0x2028 && c <= 0x202F) ||
           (c >= 0x205F && c <= 0x206F) || c == 0x3000 || c == 0x3164 || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF ||
           c == 0xFFA0 || (c >= 0xE0000 && c <= 0xE0FFF);
}

// The combining marks, which sit on the letter before them.
bool combinante(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
           (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F);
}

} // namespace

std::string isolato(std::string_view utf8) {
    bool serve = false;
    for (std::size_t i = 0; i < utf8.size() && !serve;) {
        const auto [c, n] = leggi(utf8, i);
        serve = daIsolare(c);
        i += n;
    }
    if (!serve) return std::string(utf8);

    std::string out(kFsi);
    int aperti = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto [c, n] = leggi(utf8, i);
        bool tieni = true;
        if (apreIsolato(c)) ++aperti;
        else if (c == 0x2069) tieni = aperti-- > 0; // a closer without its opener is dropped
        if (aperti < 0) aperti = 0;
        if (tieni) out.append(utf8.substr(i, n));
        i += n;
    }
    out.append(kPdi);
    return out;
}

std::string testoBreve(std::string_view utf8, std::size_t massimo) {
    std::string riga;
    std::size_t contati = 0;
    bool tagliato = false, visibile = false;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto [c, n] = leggi(utf8, i);
        // An accent goes with the letter before it, and counts with it.
        if (contati == massimo && !combinante(c)) {
            for (std::size_t k = i; k < utf8.size() && !tagliato;) {
                const auto [resto, m] = leggi(utf8, k);
                tagliato = !invisibile(resto);
                k += m;
            }
            break;
        }
        if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) || c == 0x2028 || c == 0x2029) riga += ' ';
        else riga.append(utf8.substr(i, n));
        visibile = visibile || !invisibile(c);
        if (!combinante(c)) ++contati;
        i += n;
    }
    if (!visibile) return {};
    const auto inizio = riga.find_first_not_of(' ');
    riga = riga.substr(inizio, riga.find_last_not_of(' ') - inizio + 1);
    return tagliato ? riga + "\xE2\x80\xA6" : riga; // U+2026 HORIZONTAL ELLIPSIS
}

} // namespace vorbello
