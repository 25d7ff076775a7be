#pragma once
// The forms run time as the game's flow sees it: the window Tavola and its
// controls, addressed by their design names, and the events the window
// reports. Each window system implements it (runtime/qt/, runtime/win32/);
// the flow (window/tavola.h) and the core tests' fake form use nothing else.
// Text is UTF-8 throughout.
//
// The contract every implementation keeps:
//  1. A call returns when it is done: after SetFocus() the control has the
//     keyboard focus (where the window is active), after setCaption() the
//     new caption is what Caption() gives. Nothing is deferred behind the
//     flow's back.
//  2. Setting a text, a caption, a colour, a description or the enabled
//     state moves no focus, and raises no event of the flow's. Disabling the
//     control that has the focus may hand the focus on as the platform does;
//     the flow gives the focus where it wants it first.
//  3. A timer's ticks keep coming while a modal dialog runs (the flow
//     decides what a tick does under a dialog): the dialogs' own loops
//     deliver them.
//  4. Enter, with any modifier, pressed while one of the window's controls
//     has the focus, is reported to Invio() before that control sees it;
//     when Invio() takes it, the control never sees it. A request to close
//     the window (its close button, the system menu, Alt+F4) is reported to
//     Chiusura() and closes nothing by itself.
//  5. Only the keys that carry a character reach KeyPress(), with the
//     character's code as window/descrizione.h gives it (13 for Enter and
//     Shift+Enter, 10 for Ctrl+Enter, 8 for Backspace, 1 to 26 for Ctrl+A
//     to Ctrl+Z); a code set to 0 cancels the key. Alt+Enter, arrows, Home,
//     End, Delete carry none. Invio() and KeyPress() are told whether the
//     key is the auto-repeat of a key held down: the flow decides what a
//     repeat does.
//  6. Events are reported one at a time on the user-interface thread. No
//     exception ever crosses the window system's dispatch: the flow's
//     entry points catch everything, and an implementation throws nothing
//     into them.
//  7. A control's name the design lacks, or a name asked for as another
//     kind, is a fault of the program: the lookup throws std::logic_error.

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/colore.h"
#include "runtime/numeri.h"

namespace vorbello::disegno {
struct Voce;
using Menu = std::vector<Voce>; // the menu bar's description (window/menu.h)
} // namespace vorbello::disegno

namespace vorbello::forma {

// A label: its caption, its text colour and, where the caption alone says
// too little to a screen reader, its accessible name (by default the
// caption). A label that sizes to its caption resizes itself.
class Etichetta {
public:
    virtual ~Etichetta() = default;
    virtual std::string Caption() const = 0;
    virtual void setCaption(const std::string& testo) = 0;
    virtual Colore ForeColor() const = 0;
    virtual void setForeColor(Colore colore) = 0;
    virtual void setNomeAccessibile(const std::string& nome) = 0;
};

// The answer box: its text, the focus and what a screen reader says of it
// as it takes the focus.
class Casella {
public:
    virtual ~Casella() = default;
    virtual std::string Text() const = 0;
    virtual void setText(const std::string& testo) = 0;
    virtual void SetFocus() = 0;
    virtual bool HasFocus() const = 0;
    virtual void setDescrizione(const std::string& descrizione) = 0;
};

// A command button: enabled or not, the focus, its description.
class Pulsante {
public:
    virtual ~Pulsante() = default;
    virtual bool Enabled() const = 0;
    virtual void setEnabled(bool abilitato) = 0;
    virtual void SetFocus() = 0;
    virtual bool HasFocus() const = 0;
    virtual void setDescrizione(const std::string& descrizione) = 0;
};

// One bar: a shape control array indexed from 1, one segment per element.
// The bar shows while any of its segments is visible.
class Barra {
public:
    virtual ~Barra() = default;
    virtual int Count() const = 0;
    virtual bool Visible(int i) const = 0;
    virtual void setVisible(int i, bool visibile) = 0;
    virtual Colore FillColor(int i) const = 0;
    virtual void setFillColor(int i, Colore colore) = 0;
    virtual Colore BorderColor(int i) const = 0;
    virtual void setBorderColor(int i, Colore colore) = 0;
    virtual void setDescrizione(const std::string& descrizione) = 0;
};

// A timer: while enabled it raises its event every interval of the design.
class Timer {
public:
    virtual ~Timer() = default;
    virtual bool Enabled() const = 0;
    virtual void setEnabled(bool abilitato) = 0;
};

// What the window reports to the flow. The flow implements it; the window
// calls it from its dispatch, one event at a time.
class Eventi {
public:
    virtual ~Eventi() = default;
    // The window has been shown (each time it is shown).
    virtual void Mostrata() = 0;
    // The window's state changed: minimised, restored or maximised.
    virtual void Resize() = 0;
    // A button, or the menu item `new`, was clicked: by the mouse, Space,
    // its access key or the menu.
    virtual void Click(std::string_view controllo) = 0;
    // A key that carries a character, typed into the answer box; ripetuto:
    // the auto-repeat of a key held down.
    virtual void KeyPress(std::string_view controllo, Intero16& KeyAscii, bool ripetuto) = 0;
    // Enter, with any modifier, on one of the window's controls. True: the
    // flow took it, and the control with the focus never sees it.
    virtual bool Invio(bool ripetuto) = 0;
    // One tick of the timer named.
    virtual void Tick(std::string_view timer) = 0;
    // A request to close the window.
    virtual void Chiusura() = 0;
    // The pupil asks for the remaining time (F2).
    virtual void ChiestoTempo() = 0;
};

// The window Tavola: its controls by their design names, its caption and
// state, and what a screen reader is told without moving the focus.
class Forma {
public:
    virtual ~Forma() = default;

    virtual Etichetta& etichetta(std::string_view nome) = 0;
    virtual Casella& casella(std::string_view nome) = 0;
    virtual Pulsante& pulsante(std::string_view nome) = 0;
    virtual Barra& barra(std::string_view nome) = 0;
    virtual Timer& timer(std::string_view nome) = 0;

    virtual std::string Caption() const = 0;
    virtual void setCaption(const std::string& testo) = 0;
    // WindowState 1: the window is minimised.
    virtual bool Minimizzata() const = 0;
    // Shows the window (modeless); the first show is reported to Mostrata().
    virtual void Show() = 0;
    // Hides the window for good and stops its timers (an event already on
    // its way may still come: the flow ignores it).
    virtual void Unload() = 0;

    // Says the words to a screen reader now, wherever the focus is.
    virtual void annuncia(const std::string& parole) = 0;

    // The flow that receives this window's events; nullptr: none.
    virtual void collega(Eventi* eventi) = 0;
};

// The window system: it makes a window, and runs a step once the handler in
// progress has returned (a new game replaces the window whose menu started it).
class Sistema {
public:
    virtual ~Sistema() = default;
    // A new window Tavola with its controls as the design has them, hidden.
    // Its menu bar is the one the function gives (window/menu.h), asked for
    // once, when the window builds its bar (before it shows).
    virtual std::unique_ptr<Forma> nuovaForma(std::function<disegno::Menu()> menu) = 0;
    // Runs the step on the user-interface thread, after the current event.
    virtual void poi(std::function<void()> passo) = 0;
};

// A window's lookup of its controls by name, as point 7 of the contract
// has it: a name the design lacks throws std::logic_error.
[[noreturn]] inline void controlloMancante(std::string_view nome) {
    throw std::logic_error("Il disegno della finestra non ha il controllo " + std::string(nome));
}

// The control of that name in a map from names to owning pointers.
template <class M>
auto& controlloDi(M& controlli, std::string_view nome) {
    const auto trovato = controlli.find(nome);
    if (trovato == controlli.end()) controlloMancante(nome);
    return *trovato->second;
}

} // namespace vorbello::forma
