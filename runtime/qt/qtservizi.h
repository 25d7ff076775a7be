#pragma once
// The real services: Qt's own dialogs, the system clock and the process.

#include <QDate>
#include <QLocale>

#include "runtime/qt/servizi.h"

namespace vorbello {

class QtDialoghi : public Dialoghi {
public:
    QString InputBox(const QString& prompt, const QString& titolo = {}) override;
    int MsgBox(const QString& prompt, int pulsanti = msg::OKOnly, const QString& titolo = {}) override;
};

class QtPiattaforma : public Piattaforma {
public:
    double Timer() override;
    QString Date() override;
    void Beep() override;
    [[noreturn]] void End() override;
    [[noreturn]] void erroreFatale(const QString& messaggio) override;
};

// The short date as the system writes it, in Italian where the system names
// no language.
QString dataBreve(const QLocale& sistema, const QDate& giorno);

// Ends the process at once with the status given; nothing after it runs.
[[noreturn]] void terminaProcesso(int stato);

} // namespace vorbello
