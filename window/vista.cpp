/*
 * Turns the design rows of the window into values a front end can draw: rectangles, strokes,
 * colours, lines of text and window positions. Scala does the conversion to pixels, and the
 * button, record line and window size code go through it, while the bar functions stay in twips.
 * The bevel colours take a detour through Hsv and back, so that lightness can change apart from
 * hue. Whatever depends on a font comes in as a callback: misura for breaking and cutting
 * captions, limita for the record line. No function keeps state between calls, so results depend
 * on the arguments, the design constants and those callbacks.
 */
#include "window/vista.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vorbello::vista {

using namespace disegno;

int Scala::pixel(int pixel96) const { return int(std::lround(pixel96 * dpi / 96.0)); }
int Scala::twip(int twip) const { return int(std::lround(twip * dpi / 1440.0)); }

// Width and height are rounded apart from the position, so controls of equal design width stay
// equally wide wherever they stand. The right edge may then differ by a pixel from its own
// rounding: at 96 dpi, L = 8 and W = 8 end at 1 + 1 = 2, while 16 twips round to 1.
Rettangolo rettangolo(const Rettangolo& t, const Scala& s) {
    const int l = s.twip(t.L), a = s.twip(t.T);
    return {l, a, s.twip(t.W), s.twip(t.H)};
}

Rettangolo rettangolo(const Controllo& c, const Scala& s) { return rettangolo(Rettangolo{c.L, c.T, c.W, c.H}, s); }

// ---- Picture buttons ----

namespace {

// A colour in hue, saturation and value, each in 16 bits (the hue in
// hundredths of a degree, 65535 where there is none), as the bevel's rule
// computes them.
struct Hsv {
    int tinta = 65535, saturazione = 0, valore = 0;
};

constexpr int kMassimo = 65535;

// Multiplying by 0x101 repeats the byte, so 0 to 255 spans exactly 0 to 65535: 0xC0 becomes 0xC0C0
// = 49344.
int canale16(Colore c, int spostamento) { return int((c >> spostamento) & 0xFF) * 0x101; }
// Undoes canale16 with rounding: 49344 - 193 + 128 = 49279, and shifted by 8 that is 192 = 0xC0
// again. 65535 gives 255, without running over into a ninth bit.
int canale8(int v16) { return (v16 - ((v16 + 0x80) >> 8) + 0x80) >> 8; }

Hsv hsv(Colore c) {
    const float r = float(canale16(c, 0)) / kMassimo, g = float(canale16(c, 8)) / kMassimo,
                b = float(canale16(c, 16)) / kMassimo;
    const float massimo = std::max({r, g, b}), minimo = std::min({r, g, b}), delta = massimo - minimo;
    Hsv h;
    h.valore = int(std::lround(massimo * kMassimo));
    // Greys leave here with no hue and saturation 0. Black does too, which keeps massimo = 0 out
    // of the division below.
    if (delta <= 1e-6f) return h;
    h.saturazione = int(std::lround(delta / massimo * kMassimo));
    float tinta = massimo == r ? (g - b) / delta : massimo == g ? 2.0f + (b - r) / delta : 4.0f + (r - g) / delta;
    tinta *= 60.0f;
    // Where red is largest and blue exceeds green the angle is negative: magenta gives -60, stored
    // as 300 degrees, or 30000.
    if (tinta < 0.0f) tinta += 360.0f;
    h.tinta = int(std::lround(tinta * 100.0f));
    return h;
}

Colore rgb(const Hsv& h) {
    if (h.saturazione == 0 || h.tinta == kMassimo) {
        const auto v = Colore(canale8(h.valore));
        return v | v << 8 | v << 16;
    }
    // A hue of 36000 is the same as 0. Left alone it would make i = 6 and fall to the default
    // case, turning pure red into magenta.
    const float t = h.tinta == 36000 ? 0.0f : float(h.tinta) / 6000.0f;
    const float s = float(h.saturazione) / kMassimo, v = float(h.valore) / kMassimo;
    // i is the sixth of the colour circle and f the way through it. p is the lowest channel, q one
    // that falls across the sixth, u one that rises.
    const int i = int(t);
    const float f = t - float(i), p = v * (1.0f - s), q = v * (1.0f - s * f), u = v * (1.0f - s * (1.0f - f));
    float r = 0, g = 0, b = 0;
    switch (i) {
    case 0: r = v, g = u, b = p; break;
    case 1: r = q, g = v, b = p; break;
    case 2: r = p, g = v, b = u; break;
    case 3: r = p, g = q, b = v; break;
    case 4: r = u, g = p, b = v; break;
    default: r = v, g = p, b = q; break;
    }
    const auto c8 = [](float x) { return Colore(canale8(int(std::lround(x * kMassimo)))); };
    return c8(r) | c8(g) << 8 | c8(b) << 16;
}

} // namespace

Colore smussoChiaro(Colore faccia) {
    Hsv h = hsv(coloreStandard(faccia));
    // For the grey 0xC0C0C0 the value 49344 becomes 83884, above the maximum, so the side is
    // white. Pure green exceeds it by 45874, which brings its saturation down from 65535 to 19661:
    // a paler green, since its value can't rise.
    const int valore = kAspettoPulsante.chiaro * h.valore / 100;
    if (valore > kMassimo) {
        h.saturazione = std::max(0, h.saturazione - (valore - kMassimo));
        h.valore = kMassimo;
    } else {
        h.valore = valore;
    }
    return rgb(h);
}

Colore smussoScuro(Colore faccia) {
    Hsv h = hsv(coloreStandard(faccia));
    // Only the value changes, so hue and saturation stay those of the face: 0xC0C0C0 gives 24672,
    // which is 0x60 in each channel.
    h.valore = h.valore * 100 / kAspettoPulsante.scuro;
    return rgb(h);
}

PostiPulsante postiPulsante(const Controllo& pulsante, int w, int h, int altezzaTesto, bool premuto, bool conFuoco,
                            const Scala& s) {
    const AspettoPulsante& a = kAspettoPulsante;
    PostiPulsante p;
    const Colore faccia = pulsante.sfondo.value_or(0x00C0C0C0);
    // Four strokes round a rectangle, each t thick, inside it.
    const auto giro = [](std::vector<Tratto>& dove, Rettangolo r, int t, Colore alto, Colore basso) {
        // The strokes overlap at the corners. Being pushed last, the lower and right ones own the
        // top right and bottom left corners, so this order matters when the two colours differ.
        dove.push_back({{r.L, r.T, r.W, t}, alto});
        dove.push_back({{r.L, r.T, t, r.H}, alto});
        dove.push_back({{r.L, r.T + r.H - t, r.W, t}, basso});
        dove.push_back({{r.L + r.W - t, r.T, t, r.H}, basso});
    };
    const int u = s.pixel(a.contorno), b = s.pixel(a.smusso);
    giro(p.cornice, {0, 0, w, h}, u, a.coloreContorno, a.coloreContorno);
    const Colore chiaro = smussoChiaro(faccia), scuro = smussoScuro(faccia);
    const int scarto = s.pixel(a.scartoSmusso);
    // With a button 100 wide at 96 dpi the bevel starts at 1 and is 97 wide: its right stroke
    // fills column 97, column 98 stays face and 99 is outline. Swapping the two colours is all
    // that makes it look sunken.
    giro(p.cornice, {u, u, w - 2 * u - scarto, h - 2 * u - scarto}, b, premuto ? scuro : chiaro,
         premuto ? chiaro : scuro);

    const int lato = s.pixel(a.latoImmagine), spazio = s.pixel(a.spazio);
    const int spostamento = premuto ? s.pixel(a.spostamentoPremuto) : 0;
    // Picture, gap and caption are centred as one block. Where the block is taller than the
    // button, alto can be negative and the picture begins above the top edge.
    const int alto = (h - (lato + spazio + altezzaTesto)) / 2 + spostamento;
    p.immagine = {(w - lato) / 2 + spostamento, alto, lato, lato};
    p.testo = {spostamento, alto + lato + spazio, w, altezzaTesto};
    if (conFuoco) {
        const int m = s.pixel(a.margineFuoco), t = s.pixel(a.spessoreFuoco);
        // The ring is placed from the button's edge alone, so it stays still while picture and
        // caption shift on a press.
        giro(p.fuoco, {m, m, w - 2 * m, h - 2 * m}, t, a.coloreFuoco, a.coloreFuoco);
    }
    return p;
}

Figura figuraPulsante(const Controllo& pulsante, bool abilitato, bool premuto) {
    // Disabled is tested first and wins over pressed.
    if (!abilitato) return pulsante.facce.disabilitata;
    return premuto ? pulsante.facce.premuta : pulsante.facce.normale;
}

// ---- Bars ----

std::vector<Segmento> segmenti(const RigaBarra& barra) {
    std::vector<Segmento> fatti;
    const std::size_t n = barra.sinistre.size();
    for (std::size_t k = 0; k < n; ++k) {
        // A bar of one segment is both first and last: it takes the end width, and the first
        // segment's colour if there is one.
        const bool estremo = k == 0 || k + 1 == n;
        fatti.push_back(
            {{barra.sinistre[k], kBarraTop, estremo ? barra.larghezzaEstremi : barra.larghezza, kBarraAltezza},
             (k == 0 && barra.primo) ? *barra.primo : barra.riempimento,
             barra.bordo.value_or(kTestoFinestra)});
    }
    return fatti;
}

Rettangolo contornoBarra(const RigaBarra& barra) {
    int destra = 0;
    for (const Segmento& s : segmenti(barra)) destra = std::max(destra, s.posto.L + s.posto.W);
    // The bar must have at least one left edge, as front() needs an element. The right side is
    // searched over all segments because end segments have a width of their own.
    const int sinistra = barra.sinistre.front();
    return {sinistra, kBarraTop, destra - sinistra + kTwipPerPixel, kBarraAltezza + kTwipPerPixel};
}

// ---- Screen readers ----

const char* descrizioneDi(const Controllo& c) { return c.descrizione ? c.descrizione : c.suggerimento; }

// ---- The record line ----

std::vector<PostoRiga> disponiRigaRecord(const Scala& s, std::span<const int> intere,
                                         const std::function<int(std::size_t, int)>& limita) {
    std::vector<VoceRiga> voci;
    for (std::size_t k = 0; k < kRigaRecord.size(); ++k) {
        const Controllo& c = controllo(kRigaRecord[k].nome);
        // A label beyond the end of intere is entered with a needed width of 0.
        voci.push_back({s.twip(c.L), s.twip(c.W), k < intere.size() ? intere[k] : 0, kRigaRecord[k].riducibile});
    }
    const int larghezza = s.twip(kLarghezza);
    const std::vector<PostoRiga> posti = disponiRiga(voci, larghezza);
    for (std::size_t k = 0; k < voci.size(); ++k) {
        // The first layout only offers widths; limita answers with those really taken. They are
        // then fixed as not reducible and laid out again, so that later labels move up to the
        // shortened ones.
        voci[k].larghezza = limita(k, posti[k].larghezza);
        voci[k].riducibile = false;
    }
    std::vector<PostoRiga> finali = disponiRiga(voci, larghezza);
    // Whether a label was cut is known from the first layout, since the second one works with
    // widths already shortened.
    for (std::size_t k = 0; k < finali.size(); ++k) finali[k].tagliata = posti[k].tagliata;
    return finali;
}

// ---- Labels ----

Colore coloreEtichetta(const Controllo& c) { return c.colore.value_or(kTestoPulsante); }

// ---- A label that keeps its size ----

namespace {

constexpr std::string_view kPuntini = "…";

// The length of the UTF-8 character that starts at i.
std::size_t lunghezzaCarattere(std::string_view t, std::size_t i) {
    // Starting at 1 keeps the loop in conPuntini moving even over a stray byte. Following bytes of
    // the form 10xxxxxx are added, so "è" (C3 A8) counts 2.
    std::size_t n = 1;
    while (i + n < t.size() && (static_cast<unsigned char>(t[i + n]) & 0xC0) == 0x80) ++n;
    return n;
}

// Blanks, and the line breaks of a caption that has to be broken anyway.
bool bianco(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

// The words are views into testo, which must outlive them. Runs of blanks yield no empty words.
std::vector<std::string_view> parole(std::string_view testo) {
    std::vector<std::string_view> fatte;
    std::size_t i = 0;
    while (i < testo.size()) {
        while (i < testo.size() && bianco(testo[i])) ++i;
        const std::size_t inizio = i;
        while (i < testo.size() && !bianco(testo[i])) ++i;
        if (i > inizio) fatte.push_back(testo.substr(inizio, i - inizio));
    }
    return fatte;
}

// The words of a line as the caption has them, from the first to the last,
// the blanks between them kept.
std::string testoDi(const std::vector<std::string_view>& riga) {
    if (riga.empty()) return {};
    // Subtracting the pointers works only because the words are views into one caption, in their
    // order.
    return std::string(riga.front().data(), std::size_t(riga.back().data() + riga.back().size() - riga.front().data()));
}

// The line with "…" at its end, as wide as fits: its last words go first,
// then, of a single word, its last letters.
std::string conPuntini(std::vector<std::string_view> riga, int larghezza,
                       const std::function<int(std::string_view)>& misura) {
    while (riga.size() > 1 && misura(testoDi(riga) + std::string(kPuntini)) > larghezza) riga.pop_back();
    std::string t = testoDi(riga);
    if (misura(t + std::string(kPuntini)) <= larghezza) return t + std::string(kPuntini);
    // One word: the longest start of it that fits with "…".
    std::string migliore;
    for (std::size_t i = 0; i < t.size();) {
        i += lunghezzaCarattere(t, i);
        const std::string prova = t.substr(0, i);
        if (misura(prova + std::string(kPuntini)) > larghezza) break;
        migliore = prova;
    }
    // If not even one letter fits, "…" is returned alone, even where it is itself wider than
    // larghezza.
    return migliore + std::string(kPuntini);
}

} // namespace

// With one unit per character, width 8 and two lines, "uno due tre quattro" gives "uno due" and
// "tre…", with tagliata set.
Righe righeNelRiquadro(std::string_view testo, int larghezza, int righeMassime,
                       const std::function<int(std::string_view)>& misura) {
    righeMassime = std::max(righeMassime, 1);
    Righe r;
    // A caption that fits on one line shows as it is, its blanks included.
    if (testo.find('\n') == std::string_view::npos && misura(testo) <= larghezza) {
        if (!parole(testo).empty() || !testo.empty()) r.righe.emplace_back(testo);
        return r;
    }
    const std::vector<std::string_view> tutte = parole(testo);
    std::vector<std::string_view> riga;
    for (std::size_t k = 0; k < tutte.size(); ++k) {
        std::vector<std::string_view> prova = riga;
        prova.push_back(tutte[k]);
        if (misura(testoDi(prova)) <= larghezza) {
            riga = std::move(prova);
            continue;
        }
        // The word goes to a new line, if there is one, and fits there.
        const bool ultima = int(r.righe.size()) + 1 == righeMassime;
        if (riga.empty() || ultima || misura(tutte[k]) > larghezza) {
            // A word wider than the label starts a line of its own while one is left, and is cut
            // there. On the last line the words already gathered stay and take the "…" instead.
            if (!riga.empty() && !ultima) {
                r.righe.push_back(testoDi(riga));
                riga.clear();
            }
            if (riga.empty()) riga.push_back(tutte[k]);
            r.righe.push_back(conPuntini(riga, larghezza, misura));
            r.tagliata = true;
            return r;
        }
        r.righe.push_back(testoDi(riga));
        // The word was measured above and fits alone, so riga never holds a line that is too wide.
        riga = {tutte[k]};
    }
    if (!riga.empty()) r.righe.push_back(testoDi(riga));
    return r;
}

std::string unite(const Righe& r) {
    std::string t;
    for (const std::string& riga : r.righe) {
        if (!t.empty()) t += '\n';
        t += riga;
    }
    return t;
}

// ---- The window on its screen ----

int dpiFinestra(int dpiSistema, int larghezzaArea, int altezzaArea, int larghezzaCornice, int altezzaCornice) {
    for (int dpi = dpiSistema; dpi > kDpiMinimo; --dpi) {
        const Scala s{double(dpi)};
        // The frame's size is added unscaled at every step. Counting down by one makes the first
        // fit the largest.
        if (s.twip(kLarghezza) + larghezzaCornice <= larghezzaArea && s.twip(kAltezza) + altezzaCornice <= altezzaArea)
            return dpi;
    }
    // kDpiMinimo is returned without a test of its fit; a system scale already below it is
    // returned as it is.
    return std::min(dpiSistema, kDpiMinimo);
}

Punto posizioneFinestra(const Rettangolo& area, int larghezza, int altezza) {
    return {std::max(area.L, area.L + (area.W - larghezza) / 2), std::max(area.T, area.T + (area.H - altezza) / 2)};
}

Punto dentroArea(const Rettangolo& area, const Rettangolo& f) {
    const auto entro = [](int v, int da, int spazio, int lato) {
        // The lower bound is applied last, so a window larger than the area keeps its left or top
        // edge visible: with da = 0, spazio = 800 and lato = 1000, v = 50 gives -200 and then 0.
        return std::max(da, std::min(v, da + spazio - lato));
    };
    return {entro(f.L, area.L, area.W, f.W), entro(f.T, area.T, area.H, f.H)};
}

} // namespace vorbello::vista
