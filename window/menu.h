#pragma once
// The window's menu bar as the pupil sees it, whatever draws it: its items
// in order, each with its name and its text, which of them is a command and
// which holds a drop-down list. The school's four texts come from its menu
// file (records/scuola.h), which the game reads at every load of the window,
// so that a file changed by the teacher shows at the next "Nuovo gioco".
//
// The bar, in its order: the maker's credit line with its drop-down (the
// school's postal address), the command `new` with no drop-down, then the
// school's name, its web address and the contact address. Every item is
// enabled and visible; only `new` does anything when chosen. No item has an
// access key: every text is plain text, an "&" in it a letter like any other.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "records/scuola.h"

namespace vorbello::disegno {

struct Voce {
    std::string nome;
    std::string testo;        // UTF-8, one line
    bool comando = false;     // choosing it is the Click of its name
    std::vector<Voce> elenco; // its drop-down list; empty: none
};

using Menu = std::vector<Voce>; // the bar's items, left to right

// The bar with these texts of the school's.
Menu menuFinestra(const TestiScuola& testi);

// The items' texts as a bar that has one line and cannot wrap shows them
// within that width: every text whole when they all fit; otherwise the
// longest text is cut, a letter at a time, with "…" at its end, until they
// fit (no text shorter than kMinimoVoce letters). misura gives the width one
// item takes on the bar with that text, its margins included. The whole text
// stays the item's tooltip and what a screen reader says.
inline constexpr std::size_t kMinimoVoce = 8;
std::vector<std::string> testiCheStanno(const Menu& menu, int larghezza,
                                        const std::function<int(std::string_view)>& misura);

} // namespace vorbello::disegno
