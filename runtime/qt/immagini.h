#pragma once
// The game's pictures, drawn as SVG and rasterised when the program is built
// at the sizes the usual scales need, compiled in as PNG resources. Each is
// taken at the screen's device-pixel ratio from the raster of that size, or
// from the next larger one scaled down, so they stay sharp at any scale up
// to 3; each is kept for reuse. A picture is named by its resource's stem.

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QString>

#include "window/disegno.h"

namespace vorbello::immagini {

inline const QString kIcona = QStringLiteral(":/immagini/icona");
inline const QString kPilota = QStringLiteral(":/immagini/pilota");
inline const QString kPuntatoreIcona = QStringLiteral(":/immagini/puntatore_icona");
inline const QString kSorride = QStringLiteral(":/immagini/faccia_sorride");
inline const QString kSeria = QStringLiteral(":/immagini/faccia_seria");
inline const QString kRide = QStringLiteral(":/immagini/faccia_ride");
inline const QString kDivieto = QStringLiteral(":/immagini/divieto");
inline const QString kCronometro = QStringLiteral(":/immagini/cronometro");

// The resource of one of the design's pictures; empty for none.
QString risorsa(disegno::Figura figura);

// The picture at the logical size given, for the device-pixel ratio given.
QPixmap immagine(const QString& risorsa, int lato, qreal rapporto);

// The window's mouse pointer and the icon-shaped pointer.
QCursor puntatore(const QString& risorsa, qreal rapporto);

QIcon icona();

} // namespace vorbello::immagini
