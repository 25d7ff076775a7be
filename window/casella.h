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

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    QString ammesso_; // the last text the box accepted
};

} // namespace vorbello
