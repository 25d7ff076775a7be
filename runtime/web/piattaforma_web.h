#pragma once
// The platform in a page: the time of day and the date of the pupil's
// browser, a bell, the end of the game (a page cannot close itself), and
// the page's folder as the data directory, whose files are fetched from
// beside the page.

#include <cstddef>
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

// The data directory: the page's folder (its URL, ending in "/"), with the
// two record files fetched from beside the page as they are now. A missing
// file is missing there; a file the server did not give is there but
// cannot be read, for the reason the server gave.
std::string cartellaDati();

// Fetches one file from beside the page into the data directory, at most
// massimo + 1 bytes of it, and gives its path there.
std::string scaricaAccanto(const std::string& nome, std::size_t massimo);

} // namespace vorbello::web
