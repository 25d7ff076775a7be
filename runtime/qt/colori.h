#pragma once
// Colours of the design: 0x00BBGGRR, or a system colour when the top byte is
// 0x80, which takes its value from the standard light scheme.

#include <QColor>
#include <QPalette>

#include "runtime/colore.h"

namespace vorbello {

inline QColor qcolore(Colore c) {
    c = coloreStandard(c);
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

// Every role of the standard light scheme, in every colour group: the
// palette of the window's surface, so that none of the desktop theme's
// colours reaches a control of the design, whose backgrounds are fixed. The
// menu bar, the dialogs, the tooltips and the context menus are not on the
// surface: they keep the desktop's theme, with its own backgrounds.
QPalette tavolozzaStandard();

} // namespace vorbello
