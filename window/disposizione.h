#pragma once
// Where the labels of one line of the window stand when some of them size to
// their captions, as the record line does: "Il record  è di ", the record
// holder's name, "con punti", the points. In standard C++ alone, so that
// every window system places the line by the same rule. Positions and widths
// are in one unit, whichever the caller uses (pixels).
//
// The rule. Each label keeps its design's left edge unless the label before
// it ends closer to it than the line's distance (the smallest gap between
// two neighbours in the design); it then moves right just enough to keep
// that distance, so it moves as much as the label before it overflows the
// design's gap. A label is as wide as its whole caption needs, never
// narrower than its design. Where the line would pass its end (the
// window's width less the line's left margin, so that it ends as far from
// the right edge as it starts from the left), the labels that may be cut
// give way, in their order, each only as far as that brings the end back:
// as no label stands left of its design's place, a label before the last is
// never cut below its design width. A cut label shows the start of its
// caption and "…".

#include <span>
#include <vector>

namespace vorbello {

struct VoceRiga {
    int sinistra = 0;         // the design's left edge
    int larghezzaDisegno = 0; // the design's width
    int larghezza = 0;        // the width its whole caption needs
    bool riducibile = false;  // whether it may be cut
};

struct PostoRiga {
    int sinistra = 0;
    int larghezza = 0;
    bool tagliata = false; // narrower than its whole caption needs
};

// The gap every label keeps from the one before it: the design's smallest.
int distanzaRiga(std::span<const VoceRiga> voci);

// Where each label of the line stands and how wide it is, in the order given.
std::vector<PostoRiga> disponiRiga(std::span<const VoceRiga> voci, int larghezzaFinestra);

} // namespace vorbello
