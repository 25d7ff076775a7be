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
    caption_ = testo;
    if (adatta_ && misura_) adattaAlTesto();
    else setText(testo);
}

void Etichetta::preparaMisura() {
    misura_ = true;
    adattaAlTesto();
}

void Etichetta::adattaAlTesto() {
    if (!adatta_) return;
    mostraIntera();
    adjustSize();
    resize(size().expandedTo(minima_));
    intera_ = width();
    emit misurata();
}

void Etichetta::mostraIntera() {
    setText(caption_);
    if (!tagliata_) return;
    tagliata_ = false;
    setToolTip(suggerimento_);
    setAccessibleName(nomeAccessibile_);
}

void Etichetta::limitaLarghezza(int larghezza) {
    if (!adatta_ || !misura_) return;
    if (larghezza >= intera_) {
        if (tagliata_) mostraIntera();
        resize(intera_, height());
        return;
    }
    if (!tagliata_) {
        tagliata_ = true;
        suggerimento_ = toolTip();
        nomeAccessibile_ = accessibleName();
    }
    // A tooltip that looks like markup would be read as markup: the caption
    // goes in escaped, as plain text, its blanks kept.
    setToolTip(QStringLiteral("<p style=\"white-space:pre-wrap\">") + caption_.toHtmlEscaped() +
               QStringLiteral("</p>"));
    setAccessibleName(caption_);
    const int margini = width() - contentsRect().width();
    setText(fontMetrics().elidedText(caption_, Qt::ElideRight, std::max(larghezza - margini, 0)));
    // The cut caption ends at a letter, a little short of the room given.
    resize(std::min(larghezza, sizeHint().width()), height());
}

void Etichetta::setForeColor(const QColor& colore) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colore);
    setPalette(p);
}

QColor Etichetta::foreColor() const { return palette().color(QPalette::WindowText); }

} // namespace vorbello
