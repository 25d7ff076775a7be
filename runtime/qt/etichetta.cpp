#include "runtime/qt/etichetta.h"

#include "window/vista.h"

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
    if (!misura_) setText(testo);
    else if (adatta_) adattaAlTesto();
    else nelRiquadro();
}

void Etichetta::preparaMisura() {
    misura_ = true;
    if (adatta_) {
        adattaAlTesto();
        return;
    }
    nelRiquadro();
}

void Etichetta::adattaAlTesto() {
    if (!adatta_) return;
    mostra(caption_, false);
    adjustSize();
    resize(size().expandedTo(minima_));
    intera_ = width();
    emit misurata();
}

// The caption in the label's box, by the core's rule: whole lines broken at
// blanks, "…" where it does not fit.
void Etichetta::nelRiquadro() {
    const QFontMetrics m = fontMetrics();
    const QRect dentro = contentsRect();
    const int larghezza = dentro.width() - std::max(indent(), 0) - 2 * margin();
    const int alta = dentro.height() - 2 * margin();
    const int righe = alta < m.height() ? 1 : 1 + (alta - m.height()) / std::max(m.lineSpacing(), 1);
    const vista::Righe r = vista::righeNelRiquadro(caption_.toStdString(), larghezza, righe, [&m](std::string_view t) {
        return m.horizontalAdvance(QString::fromUtf8(t.data(), qsizetype(t.size())));
    });
    mostra(QString::fromStdString(vista::unite(r)), r.tagliata);
}

void Etichetta::mostra(const QString& visibile, bool tagliata) {
    setText(visibile);
    // While it shows other than its caption (cut, or broken into lines), a
    // screen reader hears the caption as it is; while cut, the tooltip
    // shows it whole.
    const bool altro = visibile != caption_;
    if (altro && !altro_) {
        suggerimento_ = toolTip();
        nomeAccessibile_ = accessibleName();
    } else if (!altro && altro_) {
        setToolTip(suggerimento_);
        setAccessibleName(nomeAccessibile_);
    }
    altro_ = altro;
    tagliata_ = tagliata;
    if (!altro) return;
    setAccessibleName(caption_);
    // A tooltip that looks like markup would be read as markup: the caption
    // goes in escaped, as plain text, its blanks kept.
    if (tagliata)
        setToolTip(QStringLiteral("<p style=\"white-space:pre-wrap\">") + caption_.toHtmlEscaped() +
                   QStringLiteral("</p>"));
    else setToolTip(suggerimento_);
}

void Etichetta::limitaLarghezza(int larghezza) {
    if (!adatta_ || !misura_) return;
    if (larghezza >= intera_) {
        if (tagliata_) mostra(caption_, false);
        resize(intera_, height());
        return;
    }
    const int margini = width() - contentsRect().width();
    mostra(fontMetrics().elidedText(caption_, Qt::ElideRight, std::max(larghezza - margini, 0)), true);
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
