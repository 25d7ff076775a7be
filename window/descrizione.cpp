/*
 * Turns the design table and MsgBox values into plain data that a front end can draw from. The
 * dialog functions fill a Dialogo whose default and Escape are indexes into its button list, so
 * the order of the buttons matters. The rest are lookups and small calculations for pictures,
 * fonts, sizes, captions and key codes. Nothing is kept between calls except the table of button
 * faces, built when first asked for.
 */
#include "window/descrizione.h"

#include <algorithm>
#include <cmath>

#include "runtime/dialoghi.h"

namespace vorbello::descrizione {

namespace {

// Only the icon bits are looked at, so the button and default flags in the same value cannot
// change the icon.
Icona iconaDa(int pulsanti) {
    switch (pulsanti & msg::kIcona) {
    case msg::Critical: return Icona::Critica;
    case msg::Question: return Icona::Domanda;
    case msg::Exclamation: return Icona::Avviso;
    case msg::Information: return Icona::Informazione;
    default: return Icona::Nessuna;
    }
}

std::string titoloO(const std::string& titolo) { return titolo.empty() ? disegno::kTitoloApplicazione : titolo; }

} // namespace

// Yes and No, Escape choosing No, the default as the value asks; or OK
// alone, which Escape chooses too.
Dialogo msgBox(const std::string& prompt, int pulsanti, const std::string& titolo) {
    Dialogo d;
    d.titolo = titoloO(titolo);
    d.testo = prompt;
    d.icona = iconaDa(pulsanti);
    if ((pulsanti & msg::kPulsanti) == msg::YesNo) {
        d.pulsanti = {{"&S\xC3\xAC", msg::Yes}, {"&No", msg::No}};
        // An index into the list just filled: 1 is No. Swapping the two buttons would also move
        // the default and Escape.
        d.predefinito = (pulsanti & msg::DefaultButton2) ? 1 : 0;
        d.fuga = 1;
    } else {
        d.pulsanti = {{"&OK", msg::OK}};
        d.fuga = 0;
    }
    return d;
}

Dialogo inputBox(const std::string& prompt, const std::string& titolo) {
    Dialogo d;
    d.titolo = titoloO(titolo);
    d.testo = prompt;
    d.campo = true;
    d.pulsanti = {{"&OK", msg::OK}, {"&Annulla", kAnnulla}};
    d.predefinito = 0;
    d.fuga = 1;
    return d;
}

namespace {
int scalato(double px, double scala) { return int(std::lround(px * scala)); }
} // namespace

int larghezzaRiga(int area, double scala) {
    // The area is already in screen pixels, so only the design limits are scaled. At scale 1 an
    // area of 800 gives 400 - 20 = 380, one of 300 is raised to 200 and gives 180, and one of 1920
    // is held at 500 and gives 480.
    return std::max(scalato(200, scala), std::min(area / 2, scalato(500, scala))) - scalato(20, scala);
}

int larghezzaTitolo(int avanzamento, double scala) { return int(std::ceil(avanzamento * 1.3)) + scalato(130, scala); }

const Facce* facce(std::string_view controllo) {
    // Filled once and never changed afterwards, so the pointers returned into it stay valid.
    static const std::vector<Facce> tutte = [] {
        std::vector<Facce> fatte;
        for (const disegno::Controllo& c : disegno::kControlli)
            if (c.facce.normale != disegno::Figura::Nessuna)
                fatte.push_back({c.nome, nomeFigura(c.facce.normale), nomeFigura(c.facce.disabilitata),
                                 nomeFigura(c.facce.premuta)});
        return fatte;
    }();
    for (const Facce& f : tutte)
        if (controllo == f.controllo) return &f;
    return nullptr;
}

const char* immaginePuntatore(disegno::Puntatore p) {
    switch (p) {
    case disegno::Puntatore::Finestra: return "pilota";
    case disegno::Puntatore::Icona: return "puntatore_icona";
    case disegno::Puntatore::Testo:
    case disegno::Puntatore::Freccia: break;
    }
    return nullptr;
}

Sostituti sostitutiDi(std::string_view carattere) {
    // MS Sans Serif is a bitmap face of a few sizes: its TrueType heir draws
    // the same letters at every size.
    if (carattere == "MS Sans Serif") return {"Microsoft Sans Serif", "Liberation Sans", "sans-serif"};
    if (carattere == "Arial") return {"", "Liberation Sans", "sans-serif"};
    if (carattere == "Arial Black") return {"", "DejaVu Sans", "sans-serif"};
    if (carattere == "Times New Roman") return {"", "Liberation Serif", "serif"};
    return {"", "", "sans-serif"};
}

std::vector<std::string> sostituti(std::string_view carattere) {
    const Sostituti s = sostitutiDi(carattere);
    // Empty entries are skipped below: Arial gives Arial, Liberation Sans, sans-serif, while a
    // font without a row gives itself and sans-serif.
    std::vector<std::string> lista{std::string(carattere)};
    for (std::string_view f : {s.erede, s.libero, s.generica})
        if (!f.empty()) lista.emplace_back(f);
    return lista;
}

Accesso accesso(std::string_view caption) {
    Accesso a;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // An "&" at the very end marks nothing and is kept as text.
        if (caption[i] != '&' || i + 1 == caption.size()) {
            a.testo += caption[i];
            continue;
        }
        const char dopo = caption[++i];
        // The first marked letter wins; later ones just lose their "&". "Salva && &Esci" becomes
        // "Salva & Esci" with index 8, counted in bytes, and letter 'e'.
        if (dopo != '&' && a.lettera == 0) {
            a.indice = a.testo.size();
            a.lettera = (dopo >= 'A' && dopo <= 'Z') ? char(dopo - 'A' + 'a') : dopo;
        }
        a.testo += dopo;
    }
    return a;
}

// Enter is 13 with or without Shift; Ctrl+Enter is a line feed, and
// Alt+Enter carries no character.
int codiceInvio(bool ctrl, bool alt) {
    // Alt is tested first, so Ctrl+Alt+Enter gives -1 too.
    if (alt) return -1;
    return ctrl ? 10 : 13;
}

int codiceCtrl(char lettera) {
    if (lettera >= 'a' && lettera <= 'z') return lettera - 'a' + 1;
    if (lettera >= 'A' && lettera <= 'Z') return lettera - 'A' + 1;
    return -1;
}

// A character beyond what a 16-bit key code holds is a question mark.
int codiceCarattere(char32_t c) { return c > 0x7FFF ? '?' : int(c); }

Modifica modificaDi(int codice) {
    // The codes compared are 22, 26, 24 and 3; any other, -1 included, is no command.
    if (codice == codiceCtrl('V')) return Modifica::Incolla;
    if (codice == codiceCtrl('Z')) return Modifica::Annulla;
    if (codice == codiceCtrl('X')) return Modifica::Taglia;
    if (codice == codiceCtrl('C')) return Modifica::Copia;
    return Modifica::Nessuna;
}

} // namespace vorbello::descrizione
