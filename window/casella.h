#pragma once
// The answer box: a single-line text box of at most four characters. Every
// key that carries a character goes first to the key-press handler, which may
// cancel it; keys without a character (arrows, Home, End, Delete) edit the
// box as usual. Whatever comes in by other ways (paste, drag and drop, input
// methods, assistive technologies) is taken only when the box then holds at
// most four digits.

#include <QLineEdit>
#include <functional>

#include "runtime/numeri.h"

namespace vorbello {

class Casella : public QLineEdit {
    Q_OBJECT
public:
    explicit Casella(QWidget* parent);

    // KeyPress: called with the key's character code before the box takes it;
    // a code set to 0 cancels the key.
    std::function<void(Intero16& KeyAscii)> KeyPress;

    // The character code of a key event, or -1 for a key without a character.
    static int codiceTasto(const QKeyEvent& evento);

    // Until the window is prepared the box keeps its font (the design's) but
    // does not lay its text out in it: loading a large font is work that
    // the name prompt does not need. From then on it lays out as any box.
    void preparaTesto();

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void changeEvent(QEvent* evento) override;

private:
    QString ammesso_; // the last text the box accepted
    bool pronta_ = false;
    bool fontRimandato_ = false;
};

} // namespace vorbello
