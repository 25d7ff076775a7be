#pragma once
// The design of the window Tavola as data: one row per control, positions and
// sizes in twips (15 to a pixel at 96 dots per inch), colours as 0x00BBGGRR.
// The window builds its controls from these rows at every load.

#include <array>
#include <optional>
#include <vector>

#include "exercises/problema.h"

namespace vorbello::disegno {

inline constexpr int kTwipPerPixel = 15;
inline constexpr int kLarghezza = 14280; // client area, twips
inline constexpr int kAltezza = 10005;
inline constexpr Colore kSfondo = 0x00C0FFFF; // light yellow

enum class Tipo { Etichetta, Casella, Pulsante };
enum class Allinea { Sinistra, Centro };

struct Carattere {
    const char* nome;
    double punti;
    bool grassetto = false;
    bool corsivo = false;
};

inline constexpr Carattere kCarattereFinestra{"MS Sans Serif", 18, true};

// Mouse pointers: the window's own (the racing driver), the icon-shaped one,
// the text pointer and the arrow.
enum class Puntatore { Finestra, Icona, Testo, Freccia };

struct Controllo {
    const char* nome;
    Tipo tipo;
    int L, T, W, H;
    const char* testo;
    Carattere carattere = kCarattereFinestra;
    std::optional<Colore> colore = std::nullopt; // text colour
    std::optional<Colore> sfondo = std::nullopt; // text box background, button face
    Allinea allinea = Allinea::Sinistra;
    bool bordo = false;                          // single-line border
    bool adatta = false;                         // sizes to its caption
    const char* suggerimento = nullptr;          // tooltip
    Puntatore puntatore = Puntatore::Finestra;
    // For screen readers, where the caption alone says too little.
    const char* nomeAccessibile = nullptr;
    const char* descrizione = nullptr;
};

extern const std::vector<Controllo> kControlli;

// Line2: from x 2760 to x 4440 at y 840, five pixels thick.
inline constexpr int kLineaDa = 2760, kLineaA = 4440, kLineaY = 840, kLineaSpessore = 5;

// Image1: the stopwatch at its own size.
inline constexpr int kImmagineL = 8880, kImmagineT = 1920, kImmagineLato = 480;
inline constexpr const char* kImmagineSuggerimento = "Clicca sotto di me per impostare il Timer";
inline constexpr const char* kImmagineNome = "Cronometro";
inline constexpr const char* kLineaNome = "Linea di frazione";

struct Barra {
    const char* nome;
    std::vector<int> sinistre;      // left edge of segments 1, 2, ...
    int larghezza;
    int larghezzaEstremi;           // first and last segment (Shape8: 675)
    std::optional<Colore> bordo;    // at creation; none: the window-text colour
    Colore riempimento;             // fill at creation
    std::optional<Colore> primo;    // fill of segment 1, when it differs
};

inline constexpr int kBarraTop = 3840, kBarraAltezza = 495;

// Shape1 .. Shape9, in that order: bar k shows the problems of kind k.
extern const std::array<Barra, 9> kBarre;

} // namespace vorbello::disegno
