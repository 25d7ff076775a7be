#pragma once
// A line of labels that read left to right, laid out again whenever one of
// them measures a new caption, by the rule of window/disposizione.h: the
// labels after a growing one move right and keep their distance from it, and
// where the window's width ends the labels that may give way are cut. The
// design's places and widths are those the labels have when the line is
// made, before any of them has measured its caption.

#include <QObject>
#include <vector>

#include "window/disposizione.h"

namespace vorbello {

class Etichetta;

class RigaEtichette : public QObject {
    Q_OBJECT
public:
    struct Membro {
        Etichetta* etichetta;
        bool riducibile; // may be cut where the window ends
    };
    // The line's labels in their order, on the window's surface, which owns
    // the line.
    RigaEtichette(std::vector<Membro> membri, QWidget* superficie);

    void disponi();

private:
    std::vector<Membro> membri_;
    std::vector<VoceRiga> voci_; // the design's places and widths
    QWidget* superficie_;
};

} // namespace vorbello
