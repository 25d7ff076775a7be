#pragma once
// The child-window identifiers of the window's controls: what a program that
// reads the window from outside (a test, a screen reader's script) tells the
// controls apart by. A design control is 1000 plus its row in the design
// table; bar k is 2000 + k; the line, the picture and the announcer follow.

#include <string_view>

#include <windows.h>

#include "window/disegno.h"
#include "window/menu.h"

namespace vorbello::win32 {

inline constexpr int kIdPrimoControllo = 1000;
inline constexpr int kIdPrimaBarra = 2000;
inline constexpr int kIdLinea = 3001;    // Line2
inline constexpr int kIdImmagine = 3002; // Image1
inline constexpr int kIdAnnuncio = 3003; // says what no focus change would

// The menu's items that are not drop-downs, in the bar's order (each
// drop-down's items where it stands): 4001 on.
inline constexpr int kIdVoceMenu = 4001;

// The identifier of the menu's item of that name; 0 when it has none.
inline UINT_PTR idVoceMenu(const disegno::Menu& menu, std::string_view nome) {
    UINT_PTR id = kIdVoceMenu;
    for (const disegno::Voce& v : menu) {
        if (v.elenco.empty()) {
            if (v.nome == nome) return id;
            ++id;
        }
        for (const disegno::Voce& sotto : v.elenco) {
            if (sotto.nome == nome) return id;
            ++id;
        }
    }
    return 0;
}

// The identifier of a design control by its name; 0 when the design lacks it.
inline int idControllo(std::string_view nome) {
    for (std::size_t i = 0; i < disegno::kControlli.size(); ++i)
        if (nome == disegno::kControlli[i].nome) return kIdPrimoControllo + int(i);
    for (std::size_t k = 0; k < disegno::kBarre.size(); ++k)
        if (nome == disegno::kBarre[k].nome) return kIdPrimaBarra + int(k) + 1;
    if (nome == "Line2") return kIdLinea;
    if (nome == "Image1") return kIdImmagine;
    return 0;
}

} // namespace vorbello::win32
