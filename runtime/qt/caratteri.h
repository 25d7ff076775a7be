#pragma once
// The faces of the design and the installed faces that stand in for them.

#include <QFont>

#include "window/disegno.h"

namespace vorbello {

// Registers the installed faces that stand in for those the design names.
void registraCaratteri();

// The design's font, asked for by the installed face registered as its
// substitute: asking for a face that is not installed makes the font system
// search every fallback first, which costs more than the rest of the
// start-up. Sizes are in points at 96 dots per inch, as the twips are.
QFont carattere(const disegno::Carattere& c);

} // namespace vorbello
