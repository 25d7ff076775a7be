#pragma once
// One bar of segments: a shape control array indexed from 1, one rectangle
// per segment, each with its own visibility, fill colour and border colour.
// The bar paints its visible segments in index order, so a later segment
// lies over an earlier one where they overlap. The bar itself is on screen
// while any of its segments is visible.

#include <QWidget>
#include <vector>

#include "runtime/colore.h"
#include "window/disegno.h"
#include "window/vista.h"

namespace vorbello {

class Barra : public QWidget {
    Q_OBJECT
public:
    Barra(const disegno::RigaBarra& riga, QWidget* parent); // the bar's row of the design

    class Segmento {
    public:
        bool Visible() const { return visibile_; }
        Colore FillColor() const { return riempimento_; }
        Colore BorderColor() const { return bordo_; }
        void setVisible(bool v);
        void setFillColor(Colore c);
        void setBorderColor(Colore c);
        // Left, Top, Width and Height in twips.
        int Left() const { return sinistra_; }
        int Width() const { return larghezza_; }

    private:
        friend class Barra;
        Barra* barra_ = nullptr;
        int sinistra_ = 0, larghezza_ = 0;
        bool visibile_ = true;
        Colore riempimento_ = 0, bordo_ = 0;
    };

    // Segment i, 1 to Count().
    Segmento& operator()(int i) { return segmenti_.at(std::size_t(i - 1)); }
    const Segmento& operator()(int i) const { return segmenti_.at(std::size_t(i - 1)); }
    int Count() const { return int(segmenti_.size()); }

    // The scale it is placed and drawn at (96: the design's pixels).
    void setScala(const vista::Scala& scala);

    // How many segments show the counted colour.
    int pieni() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void cambiato();
    QRectF rettangolo(const Segmento& s) const;

    const disegno::RigaBarra& riga_;
    vista::Scala scala_;
    std::vector<Segmento> segmenti_;
};

} // namespace vorbello
