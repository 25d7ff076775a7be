#include "runtime/qt/qtservizi.h"

#include <QPushButton>
#include <QApplication>
#include <QDate>
#include <QInputDialog>
#include <QLocale>
#include <QMessageBox>
#include <QTime>
#include <cstdio>
#include <cstdlib>

namespace vorbello {

namespace {

QString titoloO(const QString& titolo) { return titolo.isEmpty() ? kTitoloApplicazione : titolo; }

// A dialog belongs to the window the player is looking at, if any: it opens
// over it and gives the focus back to it when it closes.
QWidget* genitore() { return QApplication::activeWindow(); }

QMessageBox::Icon iconaDa(int pulsanti) {
    switch (pulsanti & 0x70) {
    case msg::Critical: return QMessageBox::Critical;
    case msg::Question: return QMessageBox::Question;
    case msg::Exclamation: return QMessageBox::Warning;
    case 64: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

} // namespace

QString QtDialoghi::InputBox(const QString& prompt, const QString& titolo) {
    QInputDialog dialogo(genitore());
    dialogo.setWindowTitle(titoloO(titolo));
    dialogo.setLabelText(prompt);
    dialogo.setTextValue(QString());
    dialogo.setOkButtonText(QStringLiteral("&OK"));
    dialogo.setCancelButtonText(QStringLiteral("&Annulla"));
    return dialogo.exec() == QDialog::Accepted ? dialogo.textValue() : QString();
}

int QtDialoghi::MsgBox(const QString& prompt, int pulsanti, const QString& titolo) {
    QMessageBox box(iconaDa(pulsanti), titoloO(titolo), prompt, QMessageBox::NoButton, genitore());
    box.setTextFormat(Qt::PlainText);
    if ((pulsanti & 0x0F) == msg::YesNo) {
        QPushButton* si = box.addButton(QMessageBox::Yes);
        QPushButton* no = box.addButton(QMessageBox::No);
        si->setText(QStringLiteral("&Sì"));
        no->setText(QStringLiteral("&No"));
        box.setDefaultButton((pulsanti & msg::DefaultButton2) ? no : si);
        box.setEscapeButton(no);
        box.exec();
        return box.clickedButton() == si ? msg::Yes : msg::No;
    }
    QPushButton* ok = box.addButton(QMessageBox::Ok);
    ok->setText(QStringLiteral("&OK"));
    box.setEscapeButton(ok);
    box.exec();
    return msg::OK;
}

double QtPiattaforma::Timer() { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }

QString QtPiattaforma::Date() { return dataBreve(QLocale::system(), QDate::currentDate()); }

QString dataBreve(const QLocale& sistema, const QDate& giorno) {
    // A system that names no language (the C or POSIX locale) gets the
    // Italian short date, as the rest of the game speaks Italian.
    const QLocale lingua = sistema.language() == QLocale::C ? QLocale(QLocale::Italian, QLocale::Italy) : sistema;
    return lingua.toString(giorno, QLocale::ShortFormat);
}

void QtPiattaforma::Beep() { QApplication::beep(); }

void QtPiattaforma::End() { terminaProcesso(EXIT_SUCCESS); }

void QtPiattaforma::erroreFatale(const QString& messaggio) {
    std::fprintf(stderr, "vorbello: %s\n", messaggio.toLocal8Bit().constData());
    QMessageBox box(QMessageBox::Critical, kTitoloApplicazione, messaggio, QMessageBox::Ok, genitore());
    box.setTextFormat(Qt::PlainText);
    box.exec();
    terminaProcesso(EXIT_FAILURE);
}

void terminaProcesso(int stato) {
    std::fflush(nullptr);
    std::_Exit(stato);
}

} // namespace vorbello
