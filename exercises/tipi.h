#pragma once
// The kinds of problem, as one table: each kind's denominator and the border
// colour it sets on its bar. The window's bars follow the same table.

#include <array>
#include <optional>

#include "runtime/colore.h"
#include "runtime/numeri.h"

namespace vorbello {

inline constexpr Colore kRiempimentoVuoto = 0xFFFF00; // cyan: segments not counted
inline constexpr Colore kRiempimentoPieno = 0x80FF80; // light green: counted segments

struct TipoProblema {
    Intero16 denominatore;
    std::optional<Colore> bordo; // border colour the kind sets on its bar, if any
};

// The kinds of problem: kind k (1, 2, ...) is shown on bar Shape k. The
// number of kinds, of bars and the draw of the kind all follow from this
// table.
inline constexpr auto kTipi = std::to_array<TipoProblema>({
    {4, Colore{0}},
    {3, kTestoFinestra},
    {5, std::nullopt},
    {6, kTestoFinestra},
    {7, std::nullopt},
    {8, std::nullopt},
    {9, std::nullopt},
    {10, std::nullopt},
    {2, std::nullopt},
});
inline constexpr int kNumeroTipi = int(kTipi.size());

// The order in which every problem hides and resets the bars, by kind.
inline constexpr std::array<int, kNumeroTipi> kOrdineAzzeramento{2, 1, 3, 4, 5, 6, 7, 8, 9};

// Each kind once, and only the kinds there are.
constexpr bool ogniTipoUnaVolta(const std::array<int, kNumeroTipi>& ordine) {
    std::array<bool, kNumeroTipi> visto{};
    for (int k : ordine) {
        if (k < 1 || k > kNumeroTipi || visto[std::size_t(k - 1)]) return false;
        visto[std::size_t(k - 1)] = true;
    }
    return true;
}
static_assert(ogniTipoUnaVolta(kOrdineAzzeramento), "the reset order names every kind once");

// The kind's row; an unknown kind is a fault of the program.
const TipoProblema& tipo(Intero16 caso);

} // namespace vorbello
