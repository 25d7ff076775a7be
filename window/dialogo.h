#pragma once
// The game's dialogs as a pupil meets them, whatever draws them: for each
// kind (the input box, and each message box from its MsgBox value) its
// buttons in order with their texts and access keys, which one is the
// default, what Escape and the close button answer, its icon, its title;
// and how large it may grow, in design pixels (96 to the inch), which a
// window system scales to its screen. Each window system only turns this
// into its own dialog, and a test's fake answers by it.

#include <string>
#include <string_view>
#include <vector>

#include "runtime/dialoghi.h"

namespace vorbello::dialogo {

enum class Icona { Nessuna, Errore, Domanda, Avviso, Informazione };

// What the pupil's choice answers: an input box's OK and Annulla, a message
// box's msg::OK, msg::Yes or msg::No.
inline constexpr int kAccetta = msg::OK;
inline constexpr int kRifiuta = 2;

struct Bottone {
    const char* testo; // as shown, "&" before its access key
    int risposta;
};

struct Tipo {
    std::vector<Bottone> bottoni; // left to right
    std::size_t predefinito = 0;  // the one Enter presses, which has the keyboard first
    std::size_t escape = 0;       // the one Escape and the close button answer
    Icona icona = Icona::Nessuna;
    bool campo = false; // an edit field under the text: the input box

    const Bottone& bottonePredefinito() const { return bottoni.at(predefinito); }
    const Bottone& bottoneEscape() const { return bottoni.at(escape); }
};

// The message box of that MsgBox value: Sì and No for msg::YesNo, the
// second of them the default with msg::DefaultButton2, Escape answering No;
// otherwise OK alone. The icon from the value's icon part.
Tipo msgBox(int pulsanti);

// The input box: an edit field, OK (the default) and Annulla (Escape).
Tipo inputBox();

// The title shown: the one given, or the application's title.
std::string titolo(const std::string& dato);

// The text without the "&" of its access key: "&Sì" is "Sì".
std::string senzaAccesso(std::string_view testo);
// The access key of a button's text, as a lower-case ASCII letter; 0: none.
char tastoAccesso(std::string_view testo);

// ---- Sizes, in design pixels; a window system multiplies by its scale ----

// The widest a line of a dialog's text may be, on a work area that wide:
// half of it, at least 200 and at most 500, less 20 for the margins.
int larghezzaRiga(int area, double scala = 1.0);

// How wide a dialog must be, frame included, for its whole title to show in
// the title bar, given the title's advance in the font it was measured in:
// a window manager's title face is bolder, and beside it stand the icon and
// the frame's buttons.
int larghezzaTitolo(int avanzamento, double scala = 1.0);

} // namespace vorbello::dialogo
