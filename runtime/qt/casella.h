#pragma once
// The answer box: a single-line text box of at most four characters. Every
// key that carries a character goes first to the key-press handler, which may
// cancel it; keys without a character (arrows, Home, End, Delete) edit the
// box as usual. Whatever comes in by other ways (paste, drag and drop, input
// methods, assistive technologies) is taken only when the box then holds at
// most four digits.

#include <QLineEdit>
#include <QTimer>
#include <functional>

#include "runtime/numeri.h"

namespace vorbello {

class Casella : public QLineEdit {
    Q_OBJECT
public:
    explicit Casella(QWidget* parent);
    ~Casella() override;

    // KeyPress: called with the key's character code before the box takes it,
    // and whether the key is an auto-repeat; a code set to 0 cancels the key.
    std::function<void(Intero16& KeyAscii, bool ripetuto)> KeyPress;

    // The character code of a key event, or -1 for a key without a character.
    static int codiceTasto(const QKeyEvent& evento);

    // Until the window is prepared the box keeps its font (the design's) but
    // does not lay its text out in it: loading a large font is work that
    // the name prompt does not need. From then on it lays out as any box.
    void preparaTesto();

    // Whether the caret blinks now.
    bool lampeggia() const { return tempoLampeggio_ == 0; }

    // The caret stops blinking after this many milliseconds without a key,
    // and blinks again at the next key or focus, as on the common desktops:
    // a game left waiting then draws nothing but its clock.
    static constexpr int kLampeggioMassimo = 10000;

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;

private:
    void riprendiLampeggio();
    // The caret blinks, and the wait before it stops starts anew.
    void ricominciaAttesa();

    QString ammesso_; // the last text the box accepted
    bool pronta_ = false;
    bool fontRimandato_ = false;
    QTimer* lampeggio_;      // counts the time without a key
    int tempoLampeggio_ = 0; // the platform's blink period, while stopped
};

} // namespace vorbello
