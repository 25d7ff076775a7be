#include "installer/menu.h"

namespace vorbello {

std::u16string testoMenu(const std::array<std::u16string, 4>& valori) {
    std::u16string testo;
    for (std::size_t k = 0; k < valori.size(); ++k) {
        if (valori[k].empty()) continue;
        if (testo.empty()) testo = u"[menu]\r\n";
        for (char c : kChiaviMenu[k]) testo += static_cast<char16_t>(c);
        testo += u'=';
        for (char16_t c : valori[k]) testo += c == u'\r' || c == u'\n' ? u' ' : c;
        testo += u"\r\n";
    }
    return testo;
}

std::string inUtf8(std::u16string_view testo) {
    std::string out;
    out.reserve(testo.size() * 3);
    for (std::size_t i = 0; i < testo.size(); ++i) {
        char32_t c = testo[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < testo.size() && testo[i + 1] >= 0xDC00 && testo[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (testo[++i] - 0xDC00);
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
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
    return out;
}

} // namespace vorbello
