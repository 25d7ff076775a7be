#include "runtime/qt/riga.h"

#include "runtime/qt/etichetta.h"

namespace vorbello {

RigaEtichette::RigaEtichette(std::vector<Membro> membri, QWidget* superficie)
    : QObject(superficie),
      membri_(std::move(membri)),
      superficie_(superficie) {
    for (const Membro& m : membri_) {
        voci_.push_back({m.etichetta->x(), m.etichetta->width(), m.etichetta->width(), m.riducibile});
        connect(m.etichetta, &Etichetta::misurata, this, &RigaEtichette::disponi);
    }
}

void RigaEtichette::disponi() {
    for (std::size_t k = 0; k < membri_.size(); ++k) voci_[k].larghezza = membri_[k].etichetta->larghezzaIntera();
    const std::vector<PostoRiga> posti = disponiRiga(voci_, superficie_->width());
    // A cut caption ends a little short of its room: the labels after it
    // close up to it, with the widths the labels now have.
    std::vector<VoceRiga> strette = voci_;
    for (std::size_t k = 0; k < membri_.size(); ++k) {
        Etichetta* e = membri_[k].etichetta;
        if (e->adatta()) e->limitaLarghezza(posti[k].larghezza);
        strette[k].larghezza = e->width();
        strette[k].riducibile = false;
    }
    const std::vector<PostoRiga> finali = disponiRiga(strette, superficie_->width());
    for (std::size_t k = 0; k < membri_.size(); ++k)
        membri_[k].etichetta->move(finali[k].sinistra, membri_[k].etichetta->y());
}

} // namespace vorbello
