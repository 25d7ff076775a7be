#include "runtime/qt/riga.h"

#include "runtime/qt/etichetta.h"

namespace vorbello {

RigaEtichette::RigaEtichette(std::vector<Etichetta*> etichette, QWidget* superficie)
    : QObject(superficie),
      etichette_(std::move(etichette)) {
    for (Etichetta* e : etichette_) connect(e, &Etichetta::misurata, this, &RigaEtichette::disponi);
}

void RigaEtichette::setScala(const vista::Scala& scala) {
    scala_ = scala;
    disponi();
}

void RigaEtichette::disponi() {
    std::vector<int> intere;
    for (Etichetta* e : etichette_) intere.push_back(e->larghezzaIntera());
    const std::vector<PostoRiga> posti = vista::disponiRigaRecord(scala_, intere, [this](std::size_t k, int w) {
        Etichetta* e = etichette_[k];
        if (e->adatta()) e->limitaLarghezza(w);
        return e->width();
    });
    for (std::size_t k = 0; k < etichette_.size(); ++k) etichette_[k]->move(posti[k].sinistra, etichette_[k]->y());
}

} // namespace vorbello
