#include "runtime/codifica.h"

#include <array>
#include <cstdint>
#include <optional>

namespace vorbello {

namespace {

// Windows-1252 at 0x80..0x9F; the five unassigned bytes keep their own code.
constexpr std::array<char32_t, 32> kCp1252{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr char32_t kSostituto = 0xFFFD; // U+FFFD REPLACEMENT CHARACTER

constexpr std::string_view kBomUtf8 = "\xEF\xBB\xBF";
constexpr std::string_view kBomUtf16Le = "\xFF\xFE";
constexpr std::string_view kBomUtf16Be = "\xFE\xFF";

void aggiungiUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool utf8Valido(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<std::uint8_t>(s[i]);
        std::size_t seguito = 0;
        char32_t c = 0, minimo = 0;
        if (b < 0x80) {
            ++i;
            continue;
        } else if ((b & 0xE0) == 0xC0) {
            seguito = 1, c = b & 0x1F, minimo = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            seguito = 2, c = b & 0x0F, minimo = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            seguito = 3, c = b & 0x07, minimo = 0x10000;
        } else {
            return false;
        }
        if (s.size() - i <= seguito) return false;
        for (std::size_t k = 1; k <= seguito; ++k) {
            const auto t = static_cast<std::uint8_t>(s[i + k]);
            if ((t & 0xC0) != 0x80) return false;
            c = (c << 6) | (t & 0x3F);
        }
        if (c < minimo || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
        i += seguito + 1;
    }
    return true;
}

std::string daWindows1252(std::string_view byte) {
    std::string out;
    out.reserve(byte.size() * 2);
    for (char ch : byte) {
        const auto b = static_cast<std::uint8_t>(ch);
        aggiungiUtf8(out, b >= 0x80 && b < 0xA0 ? kCp1252[b - 0x80] : char32_t{b});
    }
    return out;
}

// The bytes after a UTF-16 byte-order mark, two to a code unit.
std::string daUtf16(std::string_view byte, bool bigEndian) {
    std::u16string unita;
    unita.reserve(byte.size() / 2);
    for (std::size_t i = 0; i + 1 < byte.size(); i += 2) {
        const auto a = static_cast<std::uint8_t>(byte[i]), b = static_cast<std::uint8_t>(byte[i + 1]);
        unita += static_cast<char16_t>(bigEndian ? a << 8 | b : b << 8 | a);
    }
    std::string out = utf8DaUtf16(unita);
    if (byte.size() % 2) aggiungiUtf8(out, kSostituto); // half a code unit at the end
    return out;
}

// UTF-16 without a byte-order mark, by where its zero bytes stand: the
// order of its bytes, if it is one.
std::optional<bool> utf16SenzaBom(std::string_view byte) {
    if (byte.size() < 2 || byte.size() % 2) return std::nullopt;
    std::size_t primoZero = 0, secondoZero = 0; // units with only their first, or only their second, byte zero
    for (std::size_t i = 0; i < byte.size(); i += 2) {
        const bool a = byte[i] == 0, b = byte[i + 1] == 0;
        if (a && !b) ++primoZero;
        else if (b && !a) ++secondoZero;
    }
    const std::size_t unita = byte.size() / 2;
    const auto tiene = [unita](std::size_t questo, std::size_t altro) {
        return questo * 2 > unita && altro * 8 < questo;
    };
    if (tiene(secondoZero, primoZero)) return false; // little-endian: "A" is 41 00
    if (tiene(primoZero, secondoZero)) return true;  // big-endian: "A" is 00 41
    return std::nullopt;
}

} // namespace

std::string controlliComeBianchi(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto b = static_cast<std::uint8_t>(utf8[i]);
        const auto dopo = [&](std::size_t k) {
            return i + k < utf8.size() ? static_cast<std::uint8_t>(utf8[i + k]) : 0;
        };
        if ((b < 0x20 && b != '\n' && b != '\r') || b == 0x7F) {
            out += ' ';
        } else if (b == 0xC2 && dopo(1) >= 0x80 && dopo(1) < 0xA0) { // U+0080..U+009F
            out += ' ';
            ++i;
        } else if (b == 0xE2 && dopo(1) == 0x80 && (dopo(2) == 0xA8 || dopo(2) == 0xA9)) { // U+2028, U+2029
            out += ' ';
            i += 2;
        } else {
            out += static_cast<char>(b);
        }
    }
    return out;
}

std::string utf8DaUtf16(std::u16string_view testo) {
    const auto alta = [](char32_t u) { return u >= 0xD800 && u <= 0xDBFF; };
    const auto bassa = [](char32_t u) { return u >= 0xDC00 && u <= 0xDFFF; };
    std::string out;
    out.reserve(testo.size() * 3);
    for (std::size_t i = 0; i < testo.size(); ++i) {
        const char32_t u = testo[i];
        if (alta(u) && i + 1 < testo.size() && bassa(testo[i + 1])) {
            aggiungiUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (testo[++i] - 0xDC00));
        } else {
            aggiungiUtf8(out, alta(u) || bassa(u) ? kSostituto : u);
        }
    }
    return out;
}

std::string testoDaByte(std::string_view byte) {
    if (byte.starts_with(kBomUtf8)) byte.remove_prefix(kBomUtf8.size());
    else if (byte.starts_with(kBomUtf16Le)) return daUtf16(byte.substr(kBomUtf16Le.size()), false);
    else if (byte.starts_with(kBomUtf16Be)) return daUtf16(byte.substr(kBomUtf16Be.size()), true);
    else if (const auto bigEndian = utf16SenzaBom(byte)) return daUtf16(byte, *bigEndian);
    if (utf8Valido(byte)) return std::string(byte);
    return daWindows1252(byte);
}

} // namespace vorbello
