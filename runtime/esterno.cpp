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
    bool tagliato = false;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto [c, n] = leggi(utf8, i);
        if (contati == massimo) {
            tagliato = true;
            break;
        }
        if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) || c == 0x2028 || c == 0x2029) riga += ' ';
        else riga.append(utf8.substr(i, n));
        ++contati;
        i += n;
    }
    const auto inizio = riga.find_first_not_of(' ');
    if (inizio == std::string::npos) return {};
    riga = riga.substr(inizio, riga.find_last_not_of(' ') - inizio + 1);
    return tagliato ? riga + "\xE2\x80\xA6" : riga; // U+2026 HORIZONTAL ELLIPSIS
}

} // namespace vorbello
