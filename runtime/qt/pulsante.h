#pragma once
// A graphical command button: it paints its face colour and its current
// picture centred above its caption. The caption's ampersand marks the access
// key, which is underlined.

#include <QAbstractButton>
#include <QColor>

namespace vorbello {

class Pulsante : public QAbstractButton {
    Q_OBJECT
public:
    explicit Pulsante(QWidget* parent);

    void setFaccia(const QColor& colore);
    QColor faccia() const { return faccia_; }

    // Pictures for the normal, disabled and pressed states, as resources.
    void setImmagini(const QString& normale, const QString& disabilitata, const QString& premuta);
    // The picture shown in the current state.
    QString immagineAttuale() const;
    // Draws the pictures of every state now, for a first paint without delay.
    void preparaImmagini() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor faccia_;
    QString normale_, disabilitata_, premuta_;
};

} // namespace vorbello
