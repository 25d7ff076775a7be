#pragma once
// The program's style: the platform's own, with the menu bar's active item
// drawn highlighted whenever it is active, also when the keyboard moves over
// the bar (F10 or Alt) with no drop-down open. Some styles (Fusion, the
// usual one on Linux) highlight it only while a drop-down is open, and a
// keyboard user would then move over the bar blind. The dialogs' buttons
// show their texts only, as the game's message boxes always have: no icons
// from the icon theme. A menu bar's item whose action holds a short text
// (the property kTestoBreve) is measured and drawn with it; the action
// keeps its whole text for screen readers. The menu bar's overflow button
// takes its arrow from the platform's style only when it is first drawn:
// the style reads the arrow's file by guessing its format, which loads every
// image plugin installed, and the button shows only on a bar too narrow for
// its items.

#include <QProxyStyle>

namespace vorbello {

inline constexpr const char* kTestoBreve = "vorbelloTestoBreve";

class Stile : public QProxyStyle {
    Q_OBJECT
public:
    // Over the platform's style, or over the one given, which it takes.
    explicit Stile(QStyle* sotto = nullptr);

    void drawControl(ControlElement elemento, const QStyleOption* opzione, QPainter* pittore,
                     const QWidget* widget) const override;
    QSize sizeFromContents(ContentsType tipo, const QStyleOption* opzione, const QSize& misura,
                           const QWidget* widget) const override;
    int styleHint(StyleHint suggerimento, const QStyleOption* opzione = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* risposta = nullptr) const override;
    QIcon standardIcon(StandardPixmap figura, const QStyleOption* opzione = nullptr,
                       const QWidget* widget = nullptr) const override;
};

} // namespace vorbello
