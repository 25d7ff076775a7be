#pragma once
// The platform in a page: the time of day and the date of the pupil's
// browser, a bell, and the end of the game (a page cannot close itself).

#include <string>

#include "runtime/piattaforma.h"

namespace vorbello::web {

class WebPiattaforma : public Piattaforma {
public:
    double Timer() override;
    std::string Date() override;
    void Beep() override;
    // The game's window goes away; the page says goodbye and offers to play
    // again.
    [[noreturn]] void End() override;
    void erroreFatale(const std::string& messaggio) override;
};

} // namespace vorbello::web
