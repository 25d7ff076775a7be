#include "window/aspetto.h"

#include <QApplication>

#include "window/caratteri.h"
#include "window/stile.h"

namespace vorbello {

void preparaAspetto() {
    registraCaratteri();
    if (!qobject_cast<Stile*>(QApplication::style())) QApplication::setStyle(new Stile);
}

} // namespace vorbello
