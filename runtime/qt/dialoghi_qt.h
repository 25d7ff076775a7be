#pragma once
// The real dialogs: Qt's own input and message boxes, with Italian buttons.

#include <QString>

#include "runtime/dialoghi.h"
#include "window/disegno.h"

class QFont;
class QMessageBox;
class QRect;
class QWidget;

namespace vorbello {

class QtDialoghi : public Dialoghi {
public:
    std::string InputBox(const std::string& prompt, const std::string& titolo = {}) override;
    int MsgBox(const std::string& prompt, int pulsanti = msg::OKOnly, const std::string& titolo = {}) override;
};

// The title of the game's dialogs when they name none, and the program's name.
inline const QString kTitoloApplicazione = QString::fromUtf8(disegno::kTitoloApplicazione);

// A dialog belongs to the window the player is looking at, if any: it opens
// over it and gives the focus back to it when it closes.
QWidget* genitoreDialogo();

// A dialog's text as it can be shown within the area: unchanged when it fits;
// otherwise broken into lines (inside a word where one is wider than a line)
// and cut after the last line that fits, with an ellipsis.
QString testoCheSta(const QString& testo, const QFont& carattere, const QRect& area);

// Sizes a message box to the screen: its text as it fits, its width at
// least what its title needs in the title bar.
void adattaAlloSchermo(QMessageBox& box);

} // namespace vorbello
