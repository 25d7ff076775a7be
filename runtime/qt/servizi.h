#pragma once
// The services the window takes from the platform, as small interfaces: the
// program passes the real ones, a test passes its own.

#include <QString>
#include <string>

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

inline const QString kTitoloApplicazione = QStringLiteral("Vorbello");

class Dialoghi {
public:
    virtual ~Dialoghi() = default;
    // Modal, with an edit field, OK and Cancel; the empty text on Cancel.
    virtual QString InputBox(const QString& prompt, const QString& titolo = {}) = 0;
    // Modal; buttons as the msg values; gives msg::OK, msg::Yes or msg::No.
    virtual int MsgBox(const QString& prompt, int pulsanti = msg::OKOnly, const QString& titolo = {}) = 0;
};

class Piattaforma {
public:
    virtual ~Piattaforma() = default;
    virtual double Timer() = 0;          // seconds since midnight
    virtual QString Date() = 0;          // today, as a short date
    virtual void Beep() = 0;
    [[noreturn]] virtual void End() = 0; // ends the program at once
    // An error that nothing handled: says so and ends the program (a test's
    // own platform may only record it).
    virtual void erroreFatale(const QString& messaggio) = 0;
};

} // namespace vorbello
