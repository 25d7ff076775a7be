#include "window/disposizione.h"

#include <algorithm>
#include <climits>

namespace vorbello {

namespace {

// The labels' left edges for these widths, and where the line ends.
int disponi(std::span<const VoceRiga> voci, const std::vector<int>& larghezze, int distanza,
            std::vector<int>* sinistre = nullptr) {
    int fine = INT_MIN;
    for (std::size_t k = 0; k < voci.size(); ++k) {
        const int sinistra = k == 0 ? voci[k].sinistra : std::max(voci[k].sinistra, fine + distanza);
        if (sinistre) (*sinistre)[k] = sinistra;
        fine = sinistra + larghezze[k];
    }
    return fine;
}

} // namespace

int distanzaRiga(std::span<const VoceRiga> voci) {
    int distanza = INT_MAX;
    for (std::size_t k = 1; k < voci.size(); ++k)
        distanza = std::min(distanza, voci[k].sinistra - (voci[k - 1].sinistra + voci[k - 1].larghezzaDisegno));
    return voci.size() < 2 ? 0 : std::max(distanza, 0);
}

std::vector<PostoRiga> disponiRiga(std::span<const VoceRiga> voci, int larghezzaFinestra) {
    if (voci.empty()) return {};
    const int distanza = distanzaRiga(voci);
    const int limite = larghezzaFinestra - voci.front().sinistra;
    std::vector<int> intere(voci.size()), larghezze(voci.size());
    for (std::size_t k = 0; k < voci.size(); ++k)
        larghezze[k] = intere[k] = std::max({voci[k].larghezza, voci[k].larghezzaDisegno, 0});

    for (std::size_t k = 0; k < voci.size(); ++k) {
        if (!voci[k].riducibile || disponi(voci, larghezze, distanza) <= limite) continue;
        // The widest width that brings the end within the limit; where none
        // does, the widest that brings it back as far as any width would.
        int basso = 0, alto = larghezze[k];
        larghezze[k] = 0;
        const int meta = std::max(limite, disponi(voci, larghezze, distanza));
        while (basso < alto) {
            larghezze[k] = basso + (alto - basso + 1) / 2;
            if (disponi(voci, larghezze, distanza) <= meta) basso = larghezze[k];
            else alto = larghezze[k] - 1;
        }
        larghezze[k] = basso;
    }

    std::vector<int> sinistre(voci.size());
    disponi(voci, larghezze, distanza, &sinistre);
    std::vector<PostoRiga> posti(voci.size());
    for (std::size_t k = 0; k < voci.size(); ++k) posti[k] = {sinistre[k], larghezze[k], larghezze[k] < intere[k]};
    return posti;
}

} // namespace vorbello
