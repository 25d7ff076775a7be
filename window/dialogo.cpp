/*
 * Describes each dialog as data, with the default and Escape as positions in its list of buttons.
 * Beside this it works out titles, access keys and widths. senzaAccesso and tastoAccesso read the
 * same "&" marks, one for the text and one for the key, so they must agree on "&&".
 */
#include "window/dialogo.h"

#include <algorithm>
#include <cmath>

#include "window/disegno.h"

namespace vorbello::dialogo {

namespace {

constexpr Bottone kOK{"&OK", msg::OK};
constexpr Bottone kSi{"&S\xC3\xAC", msg::Yes};
constexpr Bottone kNo{"&No", msg::No};
constexpr Bottone kAnnulla{"&Annulla", kRifiuta};

Icona iconaDa(int pulsanti) {
    switch (pulsanti & msg::kIcona) {
    case msg::Critical: return Icona::Errore;
    case msg::Question: return Icona::Domanda;
    case msg::Exclamation: return Icona::Avviso;
    case msg::Information: return Icona::Informazione;
    default: return Icona::Nessuna;
    }
}

int scalato(double px, double scala) { return int(std::lround(px * scala)); }

} // namespace

Tipo msgBox(int pulsanti) {
    Tipo t;
    t.icona = iconaDa(pulsanti);
    if ((pulsanti & msg::kPulsanti) == msg::YesNo) {
        t.bottoni = {kSi, kNo};
        t.predefinito = (pulsanti & msg::DefaultButton2) ? 1 : 0;
        t.escape = 1;
    } else {
        // Default and Escape keep their initial 0, so OK answers both.
        t.bottoni = {kOK};
    }
    return t;
}

Tipo inputBox() {
    Tipo t;
    t.bottoni = {kOK, kAnnulla};
    t.predefinito = 0;
    t.escape = 1;
    t.campo = true;
    return t;
}

std::string titolo(const std::string& dato) { return dato.empty() ? disegno::kTitoloApplicazione : dato; }

std::string senzaAccesso(std::string_view testo) {
    std::string s;
    for (std::size_t i = 0; i < testo.size(); ++i) {
        // The character after the mark is taken as it is, so "&&" gives one "&"; a final "&"
        // stays.
        if (testo[i] == '&' && i + 1 < testo.size()) ++i;
        s += testo[i];
    }
    return s;
}

char tastoAccesso(std::string_view testo) {
    for (std::size_t i = 0; i + 1 < testo.size(); ++i) {
        if (testo[i] != '&') continue;
        const char c = testo[i + 1];
        if (c == '&') {
            // Without this step the second "&" would count as a mark: "A && &B" gives 'b', not a
            // space.
            ++i;
            continue;
        }
        return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
    }
    return 0;
}

int larghezzaRiga(int area, double scala) {
    return std::max(scalato(200, scala), std::min(area / 2, scalato(500, scala))) - scalato(20, scala);
}

// The advance is already in screen pixels, so only the 130 is scaled: 101 at scale 1 gives 132 +
// 130 = 262.
int larghezzaTitolo(int avanzamento, double scala) { return int(std::ceil(avanzamento * 1.3)) + scalato(130, scala); }

} // namespace vorbello::dialogo
