#include "runtime/qt/qtdialoghi.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace vorbello {

namespace {

QString titoloO(const QString& titolo) { return titolo.isEmpty() ? kTitoloApplicazione : titolo; }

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

QWidget* genitoreDialogo() { return QApplication::activeWindow(); }

QString QtDialoghi::InputBox(const QString& prompt, const QString& titolo) {
    QInputDialog dialogo(genitoreDialogo());
    dialogo.setWindowTitle(titoloO(titolo));
    dialogo.setLabelText(prompt);
    dialogo.setTextValue(QString());
    dialogo.setOkButtonText(QStringLiteral("&OK"));
    dialogo.setCancelButtonText(QStringLiteral("&Annulla"));
    return dialogo.exec() == QDialog::Accepted ? dialogo.textValue() : QString();
}

int QtDialoghi::MsgBox(const QString& prompt, int pulsanti, const QString& titolo) {
    QMessageBox box(iconaDa(pulsanti), titoloO(titolo), prompt, QMessageBox::NoButton, genitoreDialogo());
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

} // namespace vorbello
