#include "window/immagini.h"

#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QSvgRenderer>
#include <QtMath>

namespace vorbello::immagini {

QPixmap immagine(const QString& risorsa, int lato, qreal rapporto) {
    static QHash<QString, QPixmap> fatte;
    const QString chiave = risorsa + QLatin1Char('@') + QString::number(lato) + QLatin1Char('x') +
                           QString::number(rapporto);
    if (auto trovata = fatte.constFind(chiave); trovata != fatte.constEnd()) return *trovata;

    const int pixel = qCeil(lato * rapporto);
    QPixmap pixmap(pixel, pixel);
    pixmap.fill(Qt::transparent);
    QSvgRenderer svg(risorsa);
    QPainter pittore(&pixmap);
    svg.render(&pittore);
    pittore.end();
    pixmap.setDevicePixelRatio(rapporto);
    fatte.insert(chiave, pixmap);
    return pixmap;
}

QCursor puntatore(const QString& risorsa, qreal rapporto) {
    // The hot spot is the picture's centre.
    return QCursor(immagine(risorsa, 32, rapporto), 16, 16);
}

namespace {

// The icon drawn from its SVG at whatever size is asked, when it is asked:
// no image plugin is loaded and nothing is drawn before it is shown.
class MotoreIcona : public QIconEngine {
public:
    void paint(QPainter* p, const QRect& r, QIcon::Mode, QIcon::State) override {
        QSvgRenderer(kIcona).render(p, r);
    }
    QPixmap pixmap(const QSize& lato, QIcon::Mode m, QIcon::State s) override {
        QPixmap pm(lato);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        paint(&p, QRect(QPoint(), lato), m, s);
        return pm;
    }
    // Qt asks for the size in device pixels.
    QPixmap scaledPixmap(const QSize& lato, QIcon::Mode m, QIcon::State s, qreal scala) override {
        QPixmap pm = pixmap(lato, m, s);
        pm.setDevicePixelRatio(scala);
        return pm;
    }
    QIconEngine* clone() const override { return new MotoreIcona; }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {{16, 16}, {32, 32}, {48, 48}, {256, 256}}; }
};

} // namespace

QIcon icona() {
    static const QIcon icona(new MotoreIcona);
    return icona;
}

} // namespace vorbello::immagini
