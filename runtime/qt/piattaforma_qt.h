#pragma once
// The real platform: the system clock, the bell and the process.

#include <QDate>
#include <QLocale>

#include "runtime/piattaforma.h"

namespace vorbello {

class QtPiattaforma : public Piattaforma {
public:
    double Timer() override;
    std::string Date() override;
    void Beep() override;
    [[noreturn]] void End() override;
    [[noreturn]] void erroreFatale(const std::string& messaggio) override;
};

// The short date as the system writes it, in Italian where the system names
// no language.
QString dataBreve(const QLocale& sistema, const QDate& giorno);

// Ends the process at once with the status given; nothing after it runs.
[[noreturn]] void terminaProcesso(int stato);

} // namespace vorbello
