#include "runtime/qt/piattaforma_qt.h"

#include <QApplication>
#include <QMessageBox>
#include <QTime>
#include <cstdio>
#include <cstdlib>

#include "runtime/qt/dialoghi_qt.h"

namespace vorbello {

double QtPiattaforma::Timer() { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }

std::string QtPiattaforma::Date() { return dataBreve(QLocale::system(), QDate::currentDate()).toStdString(); }

QString dataBreve(const QLocale& sistema, const QDate& giorno) {
    // A system that names no language (the C or POSIX locale) gets the
    // Italian short date, as the rest of the game speaks Italian.
    const QLocale lingua = sistema.language() == QLocale::C ? QLocale(QLocale::Italian, QLocale::Italy) : sistema;
    return lingua.toString(giorno, QLocale::ShortFormat);
}

void QtPiattaforma::Beep() { QApplication::beep(); }

void QtPiattaforma::End() { terminaProcesso(EXIT_SUCCESS); }

void QtPiattaforma::erroreFatale(const std::string& messaggio) {
    const QString testo = QString::fromStdString(messaggio);
    std::fprintf(stderr, "vorbello: %s\n", testo.toLocal8Bit().constData());
    QtDialoghi().MsgBox(messaggio, msg::Critical);
    terminaProcesso(EXIT_FAILURE);
}

void terminaProcesso(int stato) {
    std::fflush(nullptr);
    std::_Exit(stato);
}

} // namespace vorbello
