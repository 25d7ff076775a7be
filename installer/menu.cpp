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

} // namespace vorbello
