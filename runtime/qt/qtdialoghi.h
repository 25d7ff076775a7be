#pragma once
// The real dialogs: Qt's own input and message boxes, with Italian buttons.

#include "runtime/qt/dialoghi.h"

class QWidget;

namespace vorbello {

class QtDialoghi : public Dialoghi {
public:
    QString InputBox(const QString& prompt, const QString& titolo = {}) override;
    int MsgBox(const QString& prompt, int pulsanti = msg::OKOnly, const QString& titolo = {}) override;
};

// A dialog belongs to the window the player is looking at, if any: it opens
// over it and gives the focus back to it when it closes.
QWidget* genitoreDialogo();

} // namespace vorbello
