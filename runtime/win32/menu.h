#pragma once
// The window's menu bar: the credit, whose menu holds the school's address,
// "Nuovo gioco" and the school's three texts. Each item is a string item,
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
#include <string>
#include <vector>

#include "records/scuola.h"
#include "runtime/win32/gdi.h"

namespace vorbello::win32 {

class BarraMenu {
public:
    explicit BarraMenu(const TestiScuola& testi);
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

private:
    struct Voce {
        MSAAMENUINFO msaa{};  // first: a screen reader looks for it at the item's data
        std::wstring testo;   // as shown
        std::wstring stringa; // the item's string: an ampersand doubled, never an access key
        int larghezza = 0;    // as drawn, where the window draws the item; else 0
    };
    const Voce* voce(ULONG_PTR dati) const;

    HMENU barra_ = nullptr;
    std::vector<std::unique_ptr<Voce>> voci_; // in the bar's order
    Font font_;
    UINT dpi_ = 96;
};

} // namespace vorbello::win32
