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
// start-up. Sizes are in points at the dots per inch given (96, as the twips
// are, unless the window is drawn smaller to fit its screen).
QFont carattere(const disegno::Carattere& c, double dpi = 96);

} // namespace vorbello
