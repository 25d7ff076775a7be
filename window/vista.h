#pragma once
// What the pupil sees and hears of the window beyond its design rows, in one
// place for every window system: the picture buttons' faces and look, the
// bars' segments as rectangles, the names a screen reader says of the
// controls that have no caption, the record line's layout, the window's
// scale on its screen and what a label that keeps its size shows of a long
// caption. A front end turns these into its own widgets and measures text in
// its own fonts; it adds no number, text or rule of its own.
//
// Sizes come in two units: twips, as the design rows have them, and design
// pixels (pixels at 96 dots per inch). Scala turns either into a front end's
// pixels at its dots per inch.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/colore.h"
#include "window/descrizione.h"
#include "window/disegno.h"
#include "window/disposizione.h"

namespace vorbello::vista {

// Twips and design pixels to a front end's pixels at a number of dots per
// inch (96: a design pixel is a pixel), rounded to the nearest, halves away
// from zero.
struct Scala {
    double dpi = 96;
    int pixel(int pixel96) const;
    int twip(int twip) const;
};

// A rectangle: left, top, width, height, in whichever unit its source says.
struct Rettangolo {
    int L = 0, T = 0, W = 0, H = 0;
    bool operator==(const Rettangolo&) const = default;
};

// A control's design rectangle at a scale, its edges rounded each on its own.
Rettangolo rettangolo(const disegno::Controllo& c, const Scala& s);
Rettangolo rettangolo(const Rettangolo& twip, const Scala& s);

// ---- Picture buttons ----

// The look of a graphical button, in design pixels: a black outline, a bevel
// inside it (raised, sunken while pressed), the picture centred above the
// caption and, whenever the button has the focus, a black ring inside the
// outline. Black stands out from both faces (green and cyan, above 15:1) and
// from the window's light yellow.
struct AspettoPulsante {
    int latoImmagine = descrizione::kLatoFaccia; // the picture's side
    int spazio = 2;                              // between the picture and the caption
    int contorno = 1;                            // the outline's thickness
    int smusso = 1;                              // the bevel's thickness
    int scartoSmusso = 1;                        // face left between the bevel's lower and right sides and the outline
    int margineFuoco = 3;                        // from the button's edge to the focus ring
    int spessoreFuoco = 2;                       // the ring's thickness
    int spostamentoPremuto = 1;                  // picture and caption move right and down
    Colore coloreContorno = 0x00000000;
    Colore coloreFuoco = 0x00000000;
    Colore coloreTesto = kTestoPulsante;            // the caption's colour
    Colore coloreDisabilitato = kTestoDisabilitato; // the caption's, while disabled
    int chiaro = 170;                               // the bevel's light side: the face lighter by this percentage
    int scuro = 200;                                // its dark side: the face darker by this percentage
};
inline constexpr AspettoPulsante kAspettoPulsante{};

// The bevel's sides for a face: its value (HSV) times chiaro / 100, the
// excess taken from its saturation, and its value times 100 / scuro.
Colore smussoChiaro(Colore faccia);
Colore smussoScuro(Colore faccia);

// A stroke of the button: a rectangle filled with one colour, in the order
// given (a later one over an earlier one).
struct Tratto {
    Rettangolo posto;
    Colore colore;
};

// Where everything of a button goes, in the front end's pixels within the
// button: its outline and bevel strokes, then the picture, the caption's line
// (as wide as the button, the caption centred in it) and, last, the focus
// ring's strokes. altezzaTesto is the caption font's line height.
struct PostiPulsante {
    std::vector<Tratto> cornice; // the face's fill excluded
    Rettangolo immagine;
    Rettangolo testo;
    std::vector<Tratto> fuoco; // empty without the focus
};
PostiPulsante postiPulsante(const disegno::Controllo& pulsante, int larghezza, int altezza, int altezzaTesto,
                            bool premuto, bool conFuoco, const Scala& s);

// The picture a button shows in a state.
disegno::Figura figuraPulsante(const disegno::Controllo& pulsante, bool abilitato, bool premuto);

// ---- Bars ----

// A segment at creation: its rectangle in twips, its colours.
struct Segmento {
    Rettangolo posto;
    Colore riempimento;
    Colore bordo;
};
std::vector<Segmento> segmenti(const disegno::RigaBarra& barra);
// The room a bar takes, in twips: from its first left edge to its furthest
// right one and over its height, one pixel to spare to the right and below.
Rettangolo contornoBarra(const disegno::RigaBarra& barra);
// A segment's border, in design pixels, in its border colour. What a screen
// reader calls a bar is descrizione::kNomeBarra.
inline constexpr int kBordoSegmento = 1;

// ---- Screen readers ----

// A label's description for a screen reader: its own, else its tooltip.
const char* descrizioneDi(const disegno::Controllo& c);

// ---- The record line ----

// Where the labels of the record line (disegno::kRigaRecord) stand at a
// scale, by the rule of window/disposizione.h. intere[k] is the width the
// whole caption of label k needs, in the scale's pixels; limita(k, w) gives
// label k at most width w (a label that sizes to its caption shows the
// start of its caption and "…" where w is less than its whole caption
// needs) and answers its width then: a cut caption ends at a letter, a
// little short of its room, and the labels after it close up to it.
std::vector<PostoRiga> disponiRigaRecord(const Scala& s, std::span<const int> intere,
                                         const std::function<int(std::size_t, int)>& limita);

// ---- Labels ----

// A label's text colour at creation: its row's, else the system's
// button-text colour.
Colore coloreEtichetta(const disegno::Controllo& c);

// ---- A label with a border ----

// A label with a border has a line round it this thick, in design pixels,
// in its text colour, and its caption stands this far in from the border on
// the side it is aligned to (none where it is centred).
inline constexpr int kBordoEtichetta = 1;
inline constexpr int kRientroEtichetta = 1;

// ---- A label that keeps its size ----

// What a label that keeps its size shows of a caption: the caption broken
// into lines at blanks, as many whole lines as its height holds (at least
// one). Where the caption does not fit, the last line shown ends with "…",
// and a word wider than the label is cut at a letter: never half a letter
// or half a line. misura gives a text's width in the label's font.
struct Righe {
    std::vector<std::string> righe;
    bool tagliata = false;
};
Righe righeNelRiquadro(std::string_view testo, int larghezza, int righeMassime,
                       const std::function<int(std::string_view)>& misura);
// The lines joined by line feeds.
std::string unite(const Righe& r);

// ---- The window on its screen ----

// The lowest scale the window takes, in dots per inch: below it the
// window stands at its work area's top-left corner.
inline constexpr int kDpiMinimo = 48;

// The window's scale: the largest whole number of dots per inch, up to the
// system's, at which its client area (disegno::kLarghezza × kAltezza) and
// its frame (the frame's width and height in the same pixels as the work
// area, at the system's scale) fit the work area; kDpiMinimo where none
// does.
int dpiFinestra(int dpiSistema, int larghezzaArea, int altezzaArea, int larghezzaCornice, int altezzaCornice);

// Where the window's frame stands in its work area: centred, or at the
// area's top-left corner where it is larger; both in the work area's unit.
struct Punto {
    int x = 0, y = 0;
};
Punto posizioneFinestra(const Rettangolo& area, int larghezza, int altezza);
// The window moved back within the work area, as far as it fits there.
Punto dentroArea(const Rettangolo& area, const Rettangolo& finestra);

} // namespace vorbello::vista
