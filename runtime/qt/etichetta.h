#pragma once
// A label of the window: plain text only, transparent over the window's
// background, with a single-line border where the design has one. A label
// that sizes to its caption grows and shrinks with it, keeping its top-left
// corner, and never becomes smaller than its design's size: the design
// measured its caption in fonts that this system only approximates, and a
// digit must not touch the border. Any other label keeps its size and breaks
// a longer caption at blanks into whole lines; what does not fit ends with
// "…" (vista::righeNelRiquadro), and its whole caption is then its tooltip
// and its accessible name.
//
// A label that sizes to its caption may be given a narrower width by the
// line it stands in: it then shows the start of its caption and "…", and
// its whole caption is its tooltip and its accessible name.

#include <QLabel>

namespace vorbello {

class Etichetta : public QLabel {
    Q_OBJECT
public:
    Etichetta(bool adatta, QWidget* parent);

    // The whole caption, also while a shorter one shows.
    QString Caption() const { return caption_; }
    void setCaption(const QString& testo);

    // The text colour (ForeColor).
    void setForeColor(const QColor& colore);
    QColor foreColor() const;

    bool adatta() const { return adatta_; }
    // The smallest size of a label that sizes to its caption.
    void setMisuraMinima(const QSize& misura) { minima_ = misura; }
    // From now on a label that sizes to its caption measures it (which loads
    // its font); until then it keeps its design size.
    void preparaMisura();

    // The width the whole caption takes (the label's own, for a label that
    // does not size to its caption).
    int larghezzaIntera() const { return adatta_ && misura_ ? intera_ : width(); }
    // Gives a label that sizes to its caption at most this width: the whole
    // caption where it fits, else its start and "…", as wide as that is.
    void limitaLarghezza(int larghezza);
    bool tagliata() const { return tagliata_; }

signals:
    // A label that sizes to its caption has measured a new one.
    void misurata();

private:
    void adattaAlTesto();
    void nelRiquadro();
    // Shows this text of the caption: while it is cut, the whole caption is
    // the tooltip and the accessible name.
    void mostra(const QString& visibile, bool tagliata);

    bool adatta_;
    bool misura_ = false;
    QSize minima_;
    QString caption_;
    int intera_ = 0;
    bool tagliata_ = false;
    bool altro_ = false;                     // shows other than its caption: cut, or broken into lines
    QString suggerimento_, nomeAccessibile_; // the label's own, while it is cut
};

} // namespace vorbello
