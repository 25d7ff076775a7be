#include "window/barra.h"

#include <QPainter>
#include <algorithm>

#include "window/colori.h"

namespace vorbello {

using disegno::kTwipPerPixel;

BarraSegmenti::BarraSegmenti(const disegno::Barra& d, QWidget* parent) : QWidget(parent) {
    setObjectName(QString::fromLatin1(d.nome));
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(QStringLiteral("Barra da A a B"));
    const std::size_t n = d.sinistre.size();
    segmenti_.resize(n);
    int destra = 0;
    for (std::size_t k = 0; k < n; ++k) {
        Segmento& s = segmenti_[k];
        s.barra_ = this;
        s.sinistra_ = d.sinistre[k];
        s.larghezza_ = (k == 0 || k + 1 == n) ? d.larghezzaEstremi : d.larghezza;
        s.bordo_ = d.bordo.value_or(kTestoFinestra);
        s.riempimento_ = (k == 0 && d.primo) ? *d.primo : d.riempimento;
        destra = std::max(destra, s.sinistra_ + s.larghezza_);
    }
    const int sinistra = d.sinistre.front();
    setGeometry(sinistra / kTwipPerPixel, disegno::kBarraTop / kTwipPerPixel,
                (destra - sinistra + kTwipPerPixel - 1) / kTwipPerPixel + 1,
                (disegno::kBarraAltezza + kTwipPerPixel - 1) / kTwipPerPixel + 1);
}

void BarraSegmenti::Segmento::setVisible(bool v) {
    if (visibile_ == v) return;
    visibile_ = v;
    barra_->cambiato();
}

void BarraSegmenti::Segmento::setFillColor(Colore c) {
    if (riempimento_ == c) return;
    riempimento_ = c;
    barra_->cambiato();
}

void BarraSegmenti::Segmento::setBorderColor(Colore c) {
    if (bordo_ == c) return;
    bordo_ = c;
    barra_->cambiato();
}

int BarraSegmenti::pieni() const {
    return int(std::count_if(segmenti_.begin(), segmenti_.end(),
                             [](const Segmento& s) { return s.riempimento_ == kRiempimentoPieno; }));
}

QString BarraSegmenti::descrizione() const {
    int visibili = 0, colorate = 0;
    for (const Segmento& s : segmenti_) {
        if (!s.visibile_) continue;
        ++visibili;
        if (s.riempimento_ == kRiempimentoPieno) ++colorate;
    }
    return QStringLiteral("%1 %2 su %3").arg(colorate).arg(colorate == 1 ? QStringLiteral("parte colorata")
                                                                          : QStringLiteral("parti colorate"))
        .arg(visibili);
}

void BarraSegmenti::cambiato() {
    const bool qualcuno = std::any_of(segmenti_.begin(), segmenti_.end(), [](const Segmento& s) { return s.visibile_; });
    if (qualcuno != isVisibleTo(parentWidget())) QWidget::setVisible(qualcuno);
    update();
}

QRectF BarraSegmenti::rettangolo(const Segmento& s) const {
    // Twips to pixels, relative to the bar, kept fractional so that a
    // high-DPI screen places every edge where the twips say.
    const double x = (s.sinistra_ - segmenti_.front().sinistra_) / double(kTwipPerPixel);
    return QRectF(x, 0, s.larghezza_ / double(kTwipPerPixel), disegno::kBarraAltezza / double(kTwipPerPixel));
}

void BarraSegmenti::paintEvent(QPaintEvent*) {
    QPainter p(this);
    for (const Segmento& s : segmenti_) {
        if (!s.visibile_) continue;
        const QRectF r = rettangolo(s);
        p.fillRect(r, qcolore(s.bordo_));
        p.fillRect(r.adjusted(1, 1, -1, -1), qcolore(s.riempimento_));
    }
}

} // namespace vorbello
