#include "runtime/qt/pulsante.h"

#include <QPainter>

#include "runtime/qt/immagini.h"

namespace vorbello {

namespace {
constexpr int kLatoImmagine = 32;
constexpr int kSpazio = 2;
constexpr int kMargineFuoco = 3; // from the button's edge to the focus mark
constexpr int kSpessoreFuoco = 2;
} // namespace

Pulsante::Pulsante(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Pulsante::setFaccia(const QColor& colore) {
    faccia_ = colore;
    update();
}

void Pulsante::setImmagini(const QString& normale, const QString& disabilitata, const QString& premuta) {
    normale_ = normale;
    disabilitata_ = disabilitata;
    premuta_ = premuta;
    update();
}

QString Pulsante::immagineAttuale() const {
    if (!isEnabled()) return disabilitata_;
    return isDown() ? premuta_ : normale_;
}

void Pulsante::preparaImmagini() const {
    for (const QString& risorsa : {normale_, disabilitata_, premuta_})
        if (!risorsa.isEmpty()) immagini::immagine(risorsa, kLatoImmagine, devicePixelRatioF());
}

void Pulsante::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    const bool giu = isDown();
    p.fillRect(r, faccia_);

    // A black outline and a raised bevel inside it, sunken while pressed.
    const QColor chiaro = faccia_.lighter(170), scuro = faccia_.darker(200);
    p.setPen(Qt::black);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    const QRect dentro = r.adjusted(1, 1, -2, -2);
    p.setPen(giu ? scuro : chiaro);
    p.drawLine(dentro.topLeft(), dentro.topRight());
    p.drawLine(dentro.topLeft(), dentro.bottomLeft());
    p.setPen(giu ? chiaro : scuro);
    p.drawLine(dentro.bottomLeft(), dentro.bottomRight());
    p.drawLine(dentro.topRight(), dentro.bottomRight());

    const QFontMetrics metrica(font());
    const int altezzaTesto = metrica.height();
    const int blocco = kLatoImmagine + kSpazio + altezzaTesto;
    const int spostamento = giu ? 1 : 0;
    const int alto = (r.height() - blocco) / 2 + spostamento;
    const QString risorsa = immagineAttuale();
    if (!risorsa.isEmpty()) {
        const QPixmap immagine = immagini::immagine(risorsa, kLatoImmagine, devicePixelRatioF());
        p.drawPixmap((r.width() - kLatoImmagine) / 2 + spostamento, alto, immagine);
    }
    const QRect testo(spostamento, alto + kLatoImmagine + kSpazio, r.width(), altezzaTesto);
    p.setPen(isEnabled() ? palette().color(QPalette::ButtonText)
                         : palette().color(QPalette::Disabled, QPalette::ButtonText));
    p.drawText(testo, Qt::AlignHCenter | Qt::AlignTop | Qt::TextShowMnemonic, text());

    // The focus mark: a black ring inside the outline, drawn whenever the
    // button has the focus, however it came there. Black stands out from
    // both faces (green and cyan, above 15:1) and from the window's light
    // yellow; the style's own mark showed only after Tab and, on these faces,
    // at about 1.3:1.
    if (hasFocus()) {
        p.setPen(QPen(Qt::black, kSpessoreFuoco, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        const int margine = kMargineFuoco + kSpessoreFuoco / 2;
        p.drawRect(QRectF(r).adjusted(margine, margine, -margine, -margine));
    }
}

} // namespace vorbello
