#pragma once
// The game's dialogs, as a small interface: the program passes Qt's own, a
// test passes its own.

#include <QString>

namespace vorbello {

// Buttons and answers of MsgBox.
namespace msg {
inline constexpr int OKOnly = 0;
inline constexpr int YesNo = 4;
inline constexpr int Critical = 16;
inline constexpr int Question = 32;
inline constexpr int Exclamation = 48;
inline constexpr int DefaultButton2 = 256;
inline constexpr int OK = 1;
inline constexpr int Yes = 6;
inline constexpr int No = 7;
} // namespace msg

// The title of the game's dialogs when they name none, and the program's name.
inline const QString kTitoloApplicazione = QStringLiteral("Vorbello");

class Dialoghi {
public:
    virtual ~Dialoghi() = default;
    // Modal, with an edit field, OK and Cancel; the empty text on Cancel.
    virtual QString InputBox(const QString& prompt, const QString& titolo = {}) = 0;
    // Modal; buttons as the msg values; gives msg::OK, msg::Yes or msg::No.
    virtual int MsgBox(const QString& prompt, int pulsanti = msg::OKOnly, const QString& titolo = {}) = 0;
};

} // namespace vorbello
