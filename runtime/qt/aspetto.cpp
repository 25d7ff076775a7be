#include "runtime/qt/aspetto.h"

#include <QApplication>

#include "runtime/qt/caratteri.h"
#include "runtime/qt/stile.h"

namespace vorbello {

void preparaAspetto() {
    registraCaratteri();
    if (!qobject_cast<Stile*>(QApplication::style())) QApplication::setStyle(new Stile);
}

} // namespace vorbello
