#pragma once
// The platform on Windows: the local time of day, the user's short date,
// the system's bell and the end of the process.

#include "runtime/piattaforma.h"

namespace vorbello::win32 {

class Piattaforma : public vorbello::Piattaforma {
public:
    double Timer() override;
    std::string Date() override;
    void Beep() override;
    [[noreturn]] void End() override;
    [[noreturn]] void erroreFatale(const std::string& messaggio) override;
};

} // namespace vorbello::win32
