#pragma once
// A graphical command button, drawn as window/vista.h describes it: its face
// colour, outline and bevel, its current picture centred above its caption,
// and the focus ring whenever it has the focus, however the focus came
// there. The caption's ampersand marks the access key, which is underlined.

#include <QAbstractButton>
#include <QColor>

#include "window/disegno.h"
#include "window/vista.h"

namespace vorbello {

class Pulsante : public QAbstractButton {
    Q_OBJECT
public:
    Pulsante(const disegno::Controllo& controllo, QWidget* parent);

    QColor faccia() const { return faccia_; }
    // The scale its look is drawn at (96: the design's pixels).
    void setScala(const vista::Scala& scala);

    // The picture shown in the current state, as a resource.
    QString immagineAttuale() const;
    // Draws the pictures of every state now, for a first paint without delay.
    void preparaImmagini() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const disegno::Controllo& c_;
    QColor faccia_;
    vista::Scala scala_;
};

} // namespace vorbello
