#pragma once
// What the flow takes from the platform besides its window and its dialogs:
// the time of day, the date, the bell and the end of the process. The
// program passes the real one, a test passes its own.

#include <string>

namespace vorbello {

class Piattaforma {
public:
    virtual ~Piattaforma() = default;
    virtual double Timer() = 0;     // seconds since midnight
    virtual std::string Date() = 0; // today, as a short date (UTF-8)
    virtual void Beep() = 0;
    // Ends the program at once; nothing after it runs (a test's own
    // platform may throw instead, to see that the program would end here).
    [[noreturn]] virtual void End() = 0;
    // A run-time error that nothing handled: a message box naming it, then
    // the program ends with status 1 (a test's own platform may only
    // record it).
    virtual void erroreFatale(const std::string& messaggio) = 0;
};

} // namespace vorbello
