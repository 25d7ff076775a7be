#include "runtime/qt/barra.h"

#include <QPainter>
#include <algorithm>

#include "exercises/tipi.h"
#include "window/vista.h"
#include "runtime/qt/colori.h"

namespace vorbello {

Barra::Barra(const disegno::RigaBarra& riga, QWidget* parent) : QWidget(parent), riga_(riga) {
    setObjectName(QString::fromLatin1(riga.nome));
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(QString::fromUtf8(descrizione::kNomeBarra));
    for (const vista::Segmento& d : vista::segmenti(riga)) {
        Segmento s;
        s.barra_ = this;
        s.sinistra_ = d.posto.L;
        s.larghezza_ = d.posto.W;
        s.bordo_ = d.bordo;
        s.riempimento_ = d.riempimento;
        segmenti_.push_back(s);
    }
    setScala({});
}

void Barra::setScala(const vista::Scala& scala) {
    scala_ = scala;
    const vista::Rettangolo r = vista::rettangolo(vista::contornoBarra(riga_), scala);
    setGeometry(r.L, r.T, r.W, r.H);
    update();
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
    const double twip = scala_.dpi / 1440.0;
    const double x = (s.sinistra_ - segmenti_.front().sinistra_) * twip;
    return QRectF(x, 0, s.larghezza_ * twip, disegno::kBarraAltezza * twip);
}

void Barra::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int bordo = scala_.pixel(vista::kBordoSegmento);
    for (const Segmento& s : segmenti_) {
        if (!s.visibile_) continue;
        const QRectF r = rettangolo(s);
        p.fillRect(r, qcolore(s.bordo_));
        p.fillRect(r.adjusted(bordo, bordo, -bordo, -bordo), qcolore(s.riempimento_));
    }
}

} // namespace vorbello
