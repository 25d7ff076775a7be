#include "window/immagini.h"

#include <QHash>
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
    QSvgRenderer disegno(risorsa);
    QPainter pittore(&pixmap);
    disegno.render(&pittore);
    pittore.end();
    pixmap.setDevicePixelRatio(rapporto);
    fatte.insert(chiave, pixmap);
    return pixmap;
}

QCursor puntatore(const QString& risorsa, qreal rapporto) {
    // The hot spot is the picture's centre.
    return QCursor(immagine(risorsa, 32, rapporto), 16, 16);
}

QIcon icona() { return QIcon(kIcona); }

} // namespace vorbello::immagini
