#pragma once
// A label of the window: plain text only, transparent over the window's
// background, with a single-line border where the design has one. A label
// that sizes to its caption grows and shrinks with it, keeping its top-left
// corner; any other label keeps its size and breaks a longer caption at
// blanks, showing only what fits.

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

private:
    bool adatta_;
};

} // namespace vorbello
