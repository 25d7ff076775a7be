#pragma once
// The game's pictures, drawn as SVG and compiled in as resources. They are
// rendered at the screen's device-pixel ratio, so they stay sharp at any
// scale; each rendering is kept for reuse.

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QString>

#include "window/disegno.h"

namespace vorbello::immagini {

inline const QString kIcona = QStringLiteral(":/assets/icona.svg");
inline const QString kPilota = QStringLiteral(":/assets/pilota.svg");
inline const QString kPuntatoreIcona = QStringLiteral(":/assets/puntatore_icona.svg");
inline const QString kSorride = QStringLiteral(":/assets/faccia_sorride.svg");
inline const QString kSeria = QStringLiteral(":/assets/faccia_seria.svg");
inline const QString kRide = QStringLiteral(":/assets/faccia_ride.svg");
inline const QString kDivieto = QStringLiteral(":/assets/divieto.svg");
inline const QString kCronometro = QStringLiteral(":/assets/cronometro.svg");

// The resource of one of the design's pictures; empty for none.
QString risorsa(disegno::Figura figura);

// The picture at the logical size given, for the device-pixel ratio given.
QPixmap immagine(const QString& risorsa, int lato, qreal rapporto);

// The window's mouse pointer and the icon-shaped pointer.
QCursor puntatore(const QString& risorsa, qreal rapporto);

QIcon icona();

} // namespace vorbello::immagini
