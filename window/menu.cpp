#include "window/menu.h"

#include <algorithm>
#include <numeric>

#include "window/disegno.h"

namespace vorbello::disegno {

namespace {

// The code points of a UTF-8 text, each as its bytes.
std::vector<std::string> lettere(std::string_view s) {
    std::vector<std::string> l;
    for (std::size_t i = 0; i < s.size();) {
        std::size_t n = 1;
        while (i + n < s.size() && (static_cast<unsigned char>(s[i + n]) & 0xC0) == 0x80) ++n;
        l.emplace_back(s.substr(i, n));
        i += n;
    }
    return l;
}

constexpr std::string_view kPuntini = "\xE2\x80\xA6"; // U+2026 HORIZONTAL ELLIPSIS

} // namespace

Menu menuFinestra(const TestiScuola& testi) {
    return {
        {kMenuCredito.nome, kMenuCredito.testo, false, {{"recapito", testi.recapito, false, {}}}},
        {kMenuNuovo.nome, kMenuNuovo.testo, true, {}},
        {"scuola", testi.scuola, false, {}},
        {"sito", testi.sito, false, {}},
        {"insegnante", testi.insegnante, false, {}},
    };
}

std::vector<std::string> testiCheStanno(const Menu& menu, int larghezza,
                                        const std::function<int(std::string_view)>& misura) {
    std::vector<std::vector<std::string>> tenute; // the letters each text keeps
    std::vector<std::string> testi;
    std::vector<int> larghe;
    for (const Voce& v : menu) {
        tenute.push_back(lettere(v.testo));
        testi.push_back(v.testo);
        larghe.push_back(misura(v.testo));
    }
    const auto totale = [&] { return std::accumulate(larghe.begin(), larghe.end(), 0); };
    while (totale() > larghezza) {
        // The widest text that may still lose a letter.
        std::size_t scelta = testi.size();
        for (std::size_t k = 0; k < testi.size(); ++k)
            if (tenute[k].size() > kMinimoVoce && (scelta == testi.size() || larghe[k] > larghe[scelta])) scelta = k;
        if (scelta == testi.size()) break;
        tenute[scelta].pop_back();
        while (!tenute[scelta].empty() && tenute[scelta].back() == " ") tenute[scelta].pop_back();
        std::string t;
        for (const std::string& l : tenute[scelta]) t += l;
        testi[scelta] = t + std::string(kPuntini);
        larghe[scelta] = misura(testi[scelta]);
    }
    return testi;
}

} // namespace vorbello::disegno
