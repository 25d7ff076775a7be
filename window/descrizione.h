#pragma once
// What a front end needs besides the design table to draw the window and
// its dialogs without deciding anything of its own: the dialogs' buttons,
// their default and their Escape, the picture buttons' faces, the mouse
// pointers' pictures, the faces that stand in for the design's fonts, the
// access keys of a caption, the character codes of the answer box's keys,
// and the words of a front end that cannot close its own window. Standard
// C++ only.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "window/disegno.h"

namespace vorbello::descrizione {

// ---- Dialogs ----

struct PulsanteDialogo {
    std::string testo; // with its access key after "&"
    int codice;        // what MsgBox gives when it is chosen (msg::OK, ...)
};

enum class Icona { Nessuna, Critica, Domanda, Avviso, Informazione };

struct Dialogo {
    std::string titolo; // the application's title when none is given
    std::string testo;  // plain text, line breaks kept
    Icona icona = Icona::Nessuna;
    bool campo = false; // an edit field under the text (InputBox)
    std::vector<PulsanteDialogo> pulsanti;
    int predefinito = 0;     // index of the button Enter chooses
    std::optional<int> fuga; // index of the button Escape chooses; none: Escape does nothing
};

// The code of InputBox's Annulla (its text is then empty).
inline constexpr int kAnnulla = 2;

Dialogo msgBox(const std::string& prompt, int pulsanti, const std::string& titolo);
Dialogo inputBox(const std::string& prompt, const std::string& titolo);

// A dialog's sizes, in design pixels (96 to the inch); a window system
// multiplies by its scale. The widest a line of the text may be on a work
// area that wide: half of it, at least 200 and at most 500, less 20 for the
// margins. How wide a dialog must be, frame included, for its whole title to
// show, given the title's advance in the font it was measured in: a window
// manager's title face is bolder, and beside it stand the icon and the
// frame's buttons.
int larghezzaRiga(int area, double scala = 1.0);
int larghezzaTitolo(int avanzamento, double scala = 1.0);

// ---- Pictures ----

// The pictures of assets/, by their names without ".svg".
inline constexpr const char* kIconaApplicazione = "icona";
constexpr const char* nomeFigura(disegno::Figura f) {
    switch (f) {
    case disegno::Figura::Sorride: return "faccia_sorride";
    case disegno::Figura::Seria: return "faccia_seria";
    case disegno::Figura::Ride: return "faccia_ride";
    case disegno::Figura::Divieto: return "divieto";
    case disegno::Figura::Cronometro: return "cronometro";
    case disegno::Figura::Nessuna: break;
    }
    return nullptr;
}
inline constexpr const char* kImmagineCronometro = nomeFigura(disegno::kImmagineFigura);

// A picture button's faces (the design row's): enabled, disabled and
// pressed; nullptr for a control without pictures.
struct Facce {
    const char* controllo;
    const char* normale;
    const char* disabilitata;
    const char* premuta;
};
inline constexpr int kLatoFaccia = 32; // pixels at 96 dots per inch
const Facce* facce(std::string_view controllo);

// The picture of a mouse pointer; none: the system's own (text, arrow).
// The hot spot is the picture's centre.
const char* immaginePuntatore(disegno::Puntatore p);
inline constexpr int kLatoPuntatore = 32;

// A bar's name for a screen reader (its description says what it shows).
inline constexpr const char* kNomeBarra = "Barra da A a B";

// ---- Fonts ----

// The faces that stand in for a design's font where it is missing: the
// TrueType face that Windows draws it with (empty: the design's own), the
// free face that the Linux package installs (empty: none), and the generic
// family.
struct Sostituti {
    std::string_view erede, libero, generica;
};
Sostituti sostitutiDi(std::string_view carattere);

// The same faces in order of preference, after the design's own, as a list
// of families such as a style sheet's, ending in the generic family.
std::vector<std::string> sostituti(std::string_view carattere);

// ---- Keys ----

// A caption's text without its "&" and the letter after it, lower case
// (0: none). "&&" is one "&".
struct Accesso {
    std::string testo;
    std::size_t indice = std::string::npos; // of the letter in testo
    char lettera = 0;
};
Accesso accesso(std::string_view caption);

// The character code a key gives the answer box's KeyPress: -1 where the
// key carries none.
int codiceInvio(bool ctrl, bool alt); // Enter and the keypad's Enter
inline constexpr int kCodiceEscape = 27;
int codiceCtrl(char lettera);    // Ctrl+A is 1, Ctrl+Z is 26; -1 else
int codiceCarattere(char32_t c); // a typed character

// The answer box's editing keys: Ctrl+V pastes, Ctrl+Z undoes, Ctrl+X cuts
// and Ctrl+C copies, as Shift+Insert and the box's context menu do. Their
// character never reaches the box (the key filter cancels it); the box then
// carries out the command, and keeps its result only where it holds at
// most four digits.
enum class Modifica { Nessuna, Incolla, Annulla, Taglia, Copia };
Modifica modificaDi(int codice);

// ---- The end, where a window cannot close ----

// What a page shows once the game has ended, since it cannot close itself.
inline constexpr const char* kFineGioco = "Il gioco è finito. Ciao, a presto!";
inline constexpr const char* kGiocaAncora = "Gioca ancora";

} // namespace vorbello::descrizione
