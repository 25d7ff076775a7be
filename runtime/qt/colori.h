#pragma once
// Colours of the design: 0x00BBGGRR, or a system colour when the top byte is
// 0x80.

#include <QApplication>
#include <QColor>
#include <QPalette>

#include "runtime/colore.h"

namespace vorbello {

inline QColor qcolore(Colore c) {
    if ((c & 0xFF000000u) == 0x80000000u) {
        const QPalette p = QApplication::palette();
        switch (c & 0xFF) {
        case 5: return p.color(QPalette::Base);        // window background
        case 8: return p.color(QPalette::WindowText);  // window text
        case 18: return p.color(QPalette::ButtonText); // button text
        default: return p.color(QPalette::WindowText);
        }
    }
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

} // namespace vorbello
