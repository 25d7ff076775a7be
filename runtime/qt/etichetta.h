#pragma once
// A label of the window: plain text only, transparent over the window's
// background, with a single-line border where the design has one. A label
// that sizes to its caption grows and shrinks with it, keeping its top-left
// corner, and never becomes smaller than its design's size: the design
// measured its caption in fonts that this system only approximates, and a
// digit must not touch the border. Any other label keeps its size and breaks
// a longer caption at blanks, showing only what fits.

#include <QLabel>

namespace vorbello {

class Etichetta : public QLabel {
    Q_OBJECT
public:
    Etichetta(bool adatta, QWidget* parent);

    QString Caption() const { return text(); }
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

private:
    void adattaAlTesto();

    bool adatta_;
    bool misura_ = false;
    QSize minima_;
};

} // namespace vorbello
