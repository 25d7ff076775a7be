#include "runtime/qt/etichetta.h"

namespace vorbello {

Etichetta::Etichetta(bool adatta, QWidget* parent) : QLabel(parent), adatta_(adatta) {
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
    setWordWrap(!adatta);
    setFocusPolicy(Qt::NoFocus);
}

void Etichetta::setCaption(const QString& testo) {
    setText(testo);
    if (misura_) adattaAlTesto();
}

void Etichetta::preparaMisura() {
    misura_ = true;
    adattaAlTesto();
}

void Etichetta::adattaAlTesto() {
    if (!adatta_) return;
    adjustSize();
    resize(size().expandedTo(minima_));
}

void Etichetta::setForeColor(const QColor& colore) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colore);
    setPalette(p);
}

QColor Etichetta::foreColor() const { return palette().color(QPalette::WindowText); }

} // namespace vorbello
