#pragma once
// The record line (disegno::kRigaRecord), laid out again whenever one of its
// labels measures a new caption, by the core's rule (vista::disponiRigaRecord):
// the labels after a growing one move right and keep their distance from it,
// and where the window's width ends the labels that may give way are cut.

#include <QObject>
#include <vector>

#include "window/vista.h"

namespace vorbello {

class Etichetta;

class RigaEtichette : public QObject {
    Q_OBJECT
public:
    // The line's labels in the design's order, on the window's surface,
    // which owns the line.
    RigaEtichette(std::vector<Etichetta*> etichette, QWidget* superficie);

    void setScala(const vista::Scala& scala);
    void disponi();

private:
    std::vector<Etichetta*> etichette_;
    vista::Scala scala_;
};

} // namespace vorbello
