#pragma once
// What the window takes from the platform besides its dialogs (the clock, the
// date, the bell, the end of the process), as a small interface: the program
// passes the real one, a test passes its own.

#include <QString>

namespace vorbello {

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
