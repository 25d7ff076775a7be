#include "runtime/qt/stile.h"

#include <QStyleOptionMenuItem>

namespace vorbello {

Stile::Stile(QStyle* sotto) : QProxyStyle(sotto) {}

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

int Stile::styleHint(StyleHint suggerimento, const QStyleOption* opzione, const QWidget* widget,
                     QStyleHintReturn* risposta) const {
    if (suggerimento == SH_DialogButtonBox_ButtonsHaveIcons) return 0;
    return QProxyStyle::styleHint(suggerimento, opzione, widget, risposta);
}

} // namespace vorbello
