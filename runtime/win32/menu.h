#pragma once
// The window's menu bar, built from the game's description of it
// (window/menu.h). Each item is a string item,
// so that the system draws it in its own look, a screen reader names it
// from its text, and Alt or F10 give the bar the keyboard.
//
// Where wine's menu bar would cut an item's text, the window draws that item
// itself (wine::larghezzaDaDisegnare, runtime/win32/wine.h); the item keeps
// its text as its string and, for screen readers, in an MSAAMENUINFO at its
// data.

#include <windows.h>
#include <oleacc.h>

#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "window/menu.h"
#include "runtime/win32/gdi.h"

namespace vorbello::win32 {

class BarraMenu {
public:
    explicit BarraMenu(const disegno::Menu& menu);
    BarraMenu(const BarraMenu&) = delete;
    BarraMenu& operator=(const BarraMenu&) = delete;

    // The bar; the window it is set on destroys it.
    HMENU menu() const { return barra_; }
    // The menu font at this DPI: which items the window draws. After a
    // change of DPI the bar is measured again (DrawMenuBar).
    void adatta(UINT dpi);
    // WM_MEASUREITEM and WM_DRAWITEM: true when the item was one of the bar's.
    bool misura(MEASUREITEMSTRUCT& m) const;
    bool disegna(const DRAWITEMSTRUCT& d) const;
    // The name of the command chosen (WM_COMMAND's identifier); nullptr:
    // an item that is not a command.
    const std::string* comando(UINT id) const;

private:
    struct Voce {
        MSAAMENUINFO msaa{};  // first: a screen reader looks for it at the item's data
        std::wstring testo;   // as shown
        std::wstring stringa; // the item's string: an ampersand doubled, never an access key
        int larghezza = 0;    // as drawn, where the window draws the item; else 0
    };
    const Voce* voce(ULONG_PTR dati) const;
    UINT_PTR comandoDi(const disegno::Menu& menu, const disegno::Voce& voce);

    HMENU barra_ = nullptr;
    std::vector<std::unique_ptr<Voce>> voci_; // in the bar's order
    Font font_;
    UINT dpi_ = 96;
    std::vector<std::pair<UINT_PTR, std::string>> comandi_; // the commands' identifiers and names
};

} // namespace vorbello::win32
