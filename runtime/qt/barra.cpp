#include "runtime/qt/barra.h"

#include <QPainter>
#include <algorithm>

#include "exercises/tipi.h"
#include "runtime/qt/colori.h"

namespace vorbello {

using disegno::kTwipPerPixel;

Barra::Barra(const disegno::RigaBarra& riga, QWidget* parent) : QWidget(parent) {
    setObjectName(QString::fromLatin1(riga.nome));
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(QStringLiteral("Barra da A a B"));
    const std::size_t n = riga.sinistre.size();
    segmenti_.resize(n);
    int destra = 0;
    for (std::size_t k = 0; k < n; ++k) {
        Segmento& s = segmenti_[k];
        s.barra_ = this;
        s.sinistra_ = riga.sinistre[k];
        s.larghezza_ = (k == 0 || k + 1 == n) ? riga.larghezzaEstremi : riga.larghezza;
        s.bordo_ = riga.bordo.value_or(kTestoFinestra);
        s.riempimento_ = (k == 0 && riga.primo) ? *riga.primo : riga.riempimento;
        destra = std::max(destra, s.sinistra_ + s.larghezza_);
    }
    const int sinistra = riga.sinistre.front();
    setGeometry(sinistra / kTwipPerPixel, disegno::kBarraTop / kTwipPerPixel,
                (destra - sinistra + kTwipPerPixel - 1) / kTwipPerPixel + 1,
                (disegno::kBarraAltezza + kTwipPerPixel - 1) / kTwipPerPixel + 1);
}

void Barra::Segmento::setVisible(bool v) {
    if (visibile_ == v) return;
    visibile_ = v;
    barra_->cambiato();
}

void Barra::Segmento::setFillColor(Colore c) {
    if (riempimento_ == c) return;
    riempimento_ = c;
    barra_->cambiato();
}

void Barra::Segmento::setBorderColor(Colore c) {
    if (bordo_ == c) return;
    bordo_ = c;
    barra_->cambiato();
}

int Barra::pieni() const {
    return int(std::count_if(segmenti_.begin(), segmenti_.end(),
                             [](const Segmento& s) { return s.riempimento_ == kRiempimentoPieno; }));
}

void Barra::cambiato() {
    const bool qualcuno =
        std::any_of(segmenti_.begin(), segmenti_.end(), [](const Segmento& s) { return s.visibile_; });
    if (qualcuno != isVisibleTo(parentWidget())) QWidget::setVisible(qualcuno);
    update();
}

QRectF Barra::rettangolo(const Segmento& s) const {
    // Twips to pixels, relative to the bar, kept fractional so that a
    // high-DPI screen places every edge where the twips say.
    const double x = (s.sinistra_ - segmenti_.front().sinistra_) / double(kTwipPerPixel);
    return QRectF(x, 0, s.larghezza_ / double(kTwipPerPixel), disegno::kBarraAltezza / double(kTwipPerPixel));
}

void Barra::paintEvent(QPaintEvent*) {
    QPainter p(this);
    for (const Segmento& s : segmenti_) {
        if (!s.visibile_) continue;
        const QRectF r = rettangolo(s);
        p.fillRect(r, qcolore(s.bordo_));
        p.fillRect(r.adjusted(1, 1, -1, -1), qcolore(s.riempimento_));
    }
}

} // namespace vorbello
