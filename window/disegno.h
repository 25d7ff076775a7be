#pragma once
// The design of the window Tavola as data: one row per control, positions and
// sizes in twips (15 to a pixel at 96 dots per inch), colours as 0x00BBGGRR.
// The window builds its controls from these rows at every load.

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "exercises/tipi.h"
#include "runtime/colore.h"

namespace vorbello::disegno {

inline constexpr int kTwipPerPixel = 15;
inline constexpr int kLarghezza = 14280; // client area, twips
inline constexpr int kAltezza = 10005;
inline constexpr Colore kSfondo = 0x00C0FFFF; // light yellow

// The application's title, which every dialog given no title of its own
// shows, and the window's caption at design (it gives way to "Vorbellare" as
// soon as the window shows).
inline constexpr const char* kTitoloApplicazione = "Vorbello";
inline constexpr const char* kCaptionFinestra = "Vorbello";

enum class TipoControllo { Etichetta, Casella, Pulsante };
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

// The game's pictures (assets/): each window system renders its own.
enum class Figura { Nessuna, Sorride, Seria, Ride, Divieto, Cronometro };

// A graphical button's picture in each state.
struct Facce {
    Figura normale = Figura::Nessuna, disabilitata = Figura::Nessuna, premuta = Figura::Nessuna;
};

struct Controllo {
    const char* nome;
    TipoControllo tipo;
    int L, T, W, H;
    const char* testo;
    Carattere carattere = kCarattereFinestra;
    std::optional<Colore> colore = std::nullopt; // text colour
    std::optional<Colore> sfondo = std::nullopt; // text box background, button face
    Allinea allinea = Allinea::Sinistra;
    bool bordo = false;                 // single-line border
    bool adatta = false;                // sizes to its caption
    const char* suggerimento = nullptr; // tooltip
    Puntatore puntatore = Puntatore::Finestra;
    // For screen readers, where the caption alone says too little.
    const char* nomeAccessibile = nullptr;
    const char* descrizione = nullptr;
    bool abilitato = true; // enabled at creation
    Facce facce{};         // a graphical button's pictures
};

// The design's row of a control; std::logic_error where it has none.
const Controllo& controllo(std::string_view nome);

extern const std::vector<Controllo> kControlli;

// The record line, read left to right: a label that grows with its caption
// pushes those after it right, and where the window ends the record
// holder's name and the points give way (window/disposizione.h).
struct MembroRiga {
    const char* nome;
    bool riducibile; // may be cut where the window ends
};
inline constexpr std::array<MembroRiga, 4> kRigaRecord{
    {{"Label12", false}, {"lblnome", true}, {"Label13", false}, {"lblpunti", true}}};

// The controls that take the focus, in tab order.
inline constexpr std::array<const char*, 3> kOrdineTab{"cmdExit", "cmdNext", "txtAnswer"};

// Timer1: one tick a second, enabled at creation (the start-up disables it at
// once and starts it after the name prompt).
struct RigaTimer {
    const char* nome;
    int intervallo; // milliseconds
    bool abilitato;
};
inline constexpr RigaTimer kTimer1{"Timer1", 1000, true};

// The menu bar's two items of the game's own; the whole bar, with the
// school's texts, is window/menu.h.
struct VoceMenu {
    const char* nome;
    const char* testo;
};
inline constexpr VoceMenu kMenuCredito{"credito", "Vorbello, il gioco delle frazioni"};
inline constexpr VoceMenu kMenuNuovo{"new", "Nuovo gioco"};

// Line2: from x 2760 to x 4440 at y 840, five pixels thick.
inline constexpr int kLineaDa = 2760, kLineaA = 4440, kLineaY = 840, kLineaSpessore = 5;

// Image1: the stopwatch at its own size.
inline constexpr int kImmagineL = 8880, kImmagineT = 1920, kImmagineLato = 480;
inline constexpr Figura kImmagineFigura = Figura::Cronometro;
inline constexpr const char* kImmagineSuggerimento = "Clicca sotto di me per impostare il Timer";
inline constexpr const char* kImmagineNome = "Cronometro";
inline constexpr const char* kLineaNome = "Linea di frazione";

struct RigaBarra {
    const char* nome;
    std::span<const int> sinistre; // left edge of segments 1, 2, ...
    int larghezza;
    int larghezzaEstremi;        // first and last segment (Shape8: 675)
    std::optional<Colore> bordo; // at creation; none: the window-text colour
    Colore riempimento;          // fill at creation
    std::optional<Colore> primo; // fill of segment 1, when it differs
};

inline constexpr int kBarraTop = 3840, kBarraAltezza = 495;

inline constexpr int kSinistre1[] = {1440, 3000, 4560, 6120};
inline constexpr int kSinistre2[] = {1440, 3540, 5640};
inline constexpr int kSinistre3[] = {1440, 2715, 3990, 5250, 6480};
inline constexpr int kSinistre4[] = {1440, 2475, 3495, 4545, 5595, 6600};
inline constexpr int kSinistre5[] = {1440, 2295, 3195, 4095, 4995, 5895, 6795};
inline constexpr int kSinistre6[] = {1440, 2205, 3000, 3795, 4575, 5355, 6150, 6915};
inline constexpr int kSinistre7[] = {1440, 2160, 2880, 3600, 4275, 4965, 5640, 6315, 6960};
inline constexpr int kSinistre8[] = {1440, 2100, 2775, 3405, 4080, 4680, 5280, 5880, 6480, 7080};
inline constexpr int kSinistre9[] = {1440, 4570};

// Shape1, Shape2, ..., in that order: bar k shows the problems of kind k.
inline constexpr std::array<RigaBarra, kNumeroTipi> kBarre{{
    {"Shape1", kSinistre1, 1605, 1605, Colore{0x00FF0000}, 0x00FFFF00, Colore{0x00FF8080}},
    {"Shape2", kSinistre2, 2115, 2115, Colore{0x0000C000}, 0x00000000, std::nullopt},
    {"Shape3", kSinistre3, 1290, 1290, std::nullopt, 0x00FFC0C0, std::nullopt},
    {"Shape4", kSinistre4, 1155, 1155, Colore{0x00C00000}, 0x00FF80FF, std::nullopt},
    {"Shape5", kSinistre5, 915, 915, std::nullopt, 0x00FF8080, std::nullopt},
    {"Shape6", kSinistre6, 810, 810, Colore{0x00000000}, 0x0080FFFF, std::nullopt},
    {"Shape7", kSinistre7, 735, 735, std::nullopt, 0x00FFFF80, std::nullopt},
    {"Shape8", kSinistre8, 690, 675, std::nullopt, 0x00FFFF80, std::nullopt},
    // Both halves get a solid fill, so the counted half shows its colour.
    {"Shape9", kSinistre9, 3200, 3200, std::nullopt, 0x00FFFFFF, std::nullopt},
}};

// Each bar has as many segments as its kind's denominator.
constexpr bool barreDeiTipi() {
    for (std::size_t k = 0; k < kBarre.size(); ++k)
        if (kBarre[k].sinistre.size() != std::size_t(kTipi[k].denominatore)) return false;
    return true;
}
static_assert(barreDeiTipi(), "every bar has as many segments as its kind's denominator");

} // namespace vorbello::disegno
