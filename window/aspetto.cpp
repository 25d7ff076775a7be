#include "window/aspetto.h"

#include <QApplication>

#include "window/caratteri.h"
#include "window/stile.h"

namespace vorbello {

void preparaAspetto() {
    registraCaratteri();
    if (!qobject_cast<StileVorbello*>(QApplication::style())) QApplication::setStyle(new StileVorbello);
}

} // namespace vorbello
