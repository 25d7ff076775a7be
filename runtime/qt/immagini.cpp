#include "runtime/qt/immagini.h"

#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QtMath>
#include <algorithm>

#include "window/descrizione.h"

namespace vorbello::immagini {

QString risorsa(disegno::Figura figura) {
    const char* nome = descrizione::nomeFigura(figura);
    return nome ? QStringLiteral(":/immagini/") + QLatin1String(nome) : QString();
}

namespace {

// The sides of the rasters made at build time (runtime/qt/CMakeLists.txt),
// in increasing order; not every picture has every one.
constexpr int kLati[] = {16, 24, 32, 40, 48, 64, 96, 128};

// The picture at this many pixels: its raster of that side, or the next
// larger one (else the largest) scaled to it.
QImage raster(const QString& risorsa, int pixel) {
    QString scelta;
    for (int lato : kLati) {
        const QString nome = risorsa + QLatin1Char('-') + QString::number(lato) + QStringLiteral(".png");
        if (!QFile::exists(nome)) continue;
        scelta = nome;
        if (lato >= pixel) break;
    }
    // Read as PNG, with no guess at the format: a guess asks every image
    // plugin installed whether it reads the file, and loads them all.
    QImageReader lettore(scelta, "png");
    lettore.setAutoDetectImageFormat(false);
    QImage letta = lettore.read();
    if (letta.isNull() || letta.width() == pixel) return letta;
    return letta.scaled(pixel, pixel, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

QPixmap immagine(const QString& risorsa, int lato, qreal rapporto) {
    static QHash<QString, QPixmap> fatte;
    const QString chiave =
        risorsa + QLatin1Char('@') + QString::number(lato) + QLatin1Char('x') + QString::number(rapporto);
    if (auto trovata = fatte.constFind(chiave); trovata != fatte.constEnd()) return *trovata;

    QPixmap pixmap = QPixmap::fromImage(raster(risorsa, qCeil(lato * rapporto)));
    pixmap.setDevicePixelRatio(rapporto);
    fatte.insert(chiave, pixmap);
    return pixmap;
}

QCursor puntatore(const QString& risorsa, qreal rapporto) {
    // The hot spot is the picture's centre.
    return QCursor(immagine(risorsa, 32, rapporto), 16, 16);
}

namespace {

// The icon made from its rasters at whatever size is asked, when it is first
// asked, and kept: every window shares it, and the window system asks for
// each size again and again (for every window, more than once). No image
// plugin is loaded.
class MotoreIcona : public QIconEngine {
public:
    void paint(QPainter* p, const QRect& r, QIcon::Mode m, QIcon::State s) override {
        const qreal scala = p->device() ? p->device()->devicePixelRatioF() : 1.0;
        p->drawPixmap(r, pixmap((QSizeF(r.size()) * scala).toSize(), m, s));
    }
    QPixmap pixmap(const QSize& lato, QIcon::Mode, QIcon::State) override {
        const int quadrato = std::min(lato.width(), lato.height());
        QPixmap disegnata = immagine(kIcona, quadrato, 1.0);
        if (lato.width() == lato.height()) return disegnata;
        QPixmap pm(lato);
        pm.fill(Qt::transparent);
        QPainter(&pm).drawPixmap((lato.width() - quadrato) / 2, (lato.height() - quadrato) / 2, disegnata);
        return pm;
    }
    // Qt asks for the size in device pixels.
    QPixmap scaledPixmap(const QSize& lato, QIcon::Mode m, QIcon::State s, qreal scala) override {
        QPixmap pm = pixmap(lato, m, s);
        pm.setDevicePixelRatio(scala);
        return pm;
    }
    QIconEngine* clone() const override { return new MotoreIcona; }
    // Up to 64 pixels, what title bars and task bars show: every size
    // offered is drawn for the first window and sent to the window system
    // with every window (256 pixels cost a quarter of a megabyte each time).
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}};
    }
};

} // namespace

QIcon icona() {
    static const QIcon icona(new MotoreIcona);
    return icona;
}

} // namespace vorbello::immagini
