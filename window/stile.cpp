#include "window/stile.h"

#include <QStyleOptionMenuItem>

namespace vorbello {

Stile::Stile() : QProxyStyle(nullptr) {}

void Stile::drawControl(ControlElement elemento, const QStyleOption* opzione, QPainter* pittore,
                        const QWidget* widget) const {
    if (elemento == CE_MenuBarItem && (opzione->state & State_Selected)) {
        if (const auto* voce = qstyleoption_cast<const QStyleOptionMenuItem*>(opzione)) {
            QStyleOptionMenuItem attiva = *voce;
            attiva.state |= State_Sunken;
            QProxyStyle::drawControl(elemento, &attiva, pittore, widget);
            return;
        }
    }
    QProxyStyle::drawControl(elemento, opzione, pittore, widget);
}

} // namespace vorbello
