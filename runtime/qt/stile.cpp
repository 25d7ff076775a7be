#include "runtime/qt/stile.h"

#include <QAction>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionMenuItem>
#include <QWidget>

namespace vorbello {

Stile::Stile(QStyle* sotto) : QProxyStyle(sotto) {}

namespace {

// The short text of the menu bar's item that the option stands for, if its
// action has one.
QString testoBreve(const QStyleOption* opzione, const QWidget* widget) {
    const auto* voce = qstyleoption_cast<const QStyleOptionMenuItem*>(opzione);
    if (!voce || !widget) return {};
    for (const QAction* a : widget->actions())
        if (a->text() == voce->text) return a->property(kTestoBreve).toString();
    return {};
}

// An icon of the platform's style, asked of it when it is first drawn or
// measured.
class IconaAlBisogno : public QIconEngine {
public:
    IconaAlBisogno(const QStyle* stile, QStyle::StandardPixmap figura) : stile_(stile), figura_(figura) {}

    void paint(QPainter* p, const QRect& r, QIcon::Mode m, QIcon::State s) override {
        vera().paint(p, r, Qt::AlignCenter, m, s);
    }
    QPixmap pixmap(const QSize& lato, QIcon::Mode m, QIcon::State s) override { return vera().pixmap(lato, m, s); }
    QPixmap scaledPixmap(const QSize& lato, QIcon::Mode m, QIcon::State s, qreal scala) override {
        return vera().pixmap(lato / scala, scala, m, s);
    }
    QSize actualSize(const QSize& lato, QIcon::Mode m, QIcon::State s) override {
        return vera().actualSize(lato, m, s);
    }
    QList<QSize> availableSizes(QIcon::Mode m, QIcon::State s) override { return vera().availableSizes(m, s); }
    bool isNull() override { return vera().isNull(); }
    QIconEngine* clone() const override {
        auto* copia = new IconaAlBisogno(stile_, figura_);
        copia->vera_ = vera_;
        return copia;
    }

private:
    QIcon vera() {
        if (vera_.isNull() && stile_) vera_ = stile_->standardIcon(figura_);
        return vera_;
    }
    QPointer<const QStyle> stile_;
    QStyle::StandardPixmap figura_;
    QIcon vera_;
};

} // namespace

QIcon Stile::standardIcon(StandardPixmap figura, const QStyleOption* opzione, const QWidget* widget) const {
    if (figura == SP_ToolBarHorizontalExtensionButton || figura == SP_ToolBarVerticalExtensionButton)
        return QIcon(new IconaAlBisogno(baseStyle(), figura));
    return QProxyStyle::standardIcon(figura, opzione, widget);
}

QSize Stile::sizeFromContents(ContentsType tipo, const QStyleOption* opzione, const QSize& misura,
                              const QWidget* widget) const {
    if (tipo == CT_MenuBarItem) {
        if (const QString breve = testoBreve(opzione, widget); !breve.isEmpty()) {
            QStyleOptionMenuItem corta = *qstyleoption_cast<const QStyleOptionMenuItem*>(opzione);
            corta.text = breve;
            const QSize contenuto = widget->fontMetrics().size(Qt::TextShowMnemonic, breve);
            return QProxyStyle::sizeFromContents(tipo, &corta, QSize(contenuto.width(), misura.height()), widget);
        }
    }
    return QProxyStyle::sizeFromContents(tipo, opzione, misura, widget);
}

void Stile::drawControl(ControlElement elemento, const QStyleOption* opzione, QPainter* pittore,
                        const QWidget* widget) const {
    if (elemento == CE_MenuBarItem) {
        if (const QString breve = testoBreve(opzione, widget); !breve.isEmpty()) {
            QStyleOptionMenuItem corta = *qstyleoption_cast<const QStyleOptionMenuItem*>(opzione);
            corta.text = breve;
            drawControl(elemento, &corta, pittore, widget);
            return;
        }
    }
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
