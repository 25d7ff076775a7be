#include "runtime/qt/casella.h"

#include <QApplication>
#include <QKeyEvent>

#include "exercises/giudizio.h"
#include "window/descrizione.h"

namespace vorbello {

Casella::Casella(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(kCifreRisposta);
    // Any change that would leave more than four digits, or anything but
    // digits, is taken back, whichever way it came in.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& testo) {
        if (testoAmmesso(testo.toStdString())) ammesso_ = testo;
        else setText(ammesso_);
    });
    lampeggio_ = new QTimer(this);
    lampeggio_->setObjectName(QStringLiteral("lampeggio"));
    lampeggio_->setSingleShot(true);
    lampeggio_->setInterval(kLampeggioMassimo);
    connect(lampeggio_, &QTimer::timeout, this, [this] {
        // The blink period is the application's: the game's only text box
        // stops it, and gives it back before anything else can need it.
        if (!hasFocus() || QApplication::cursorFlashTime() == 0) return;
        tempoLampeggio_ = QApplication::cursorFlashTime();
        QApplication::setCursorFlashTime(0);
    });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* ora) {
        if (ora != this) riprendiLampeggio();
    });
}

Casella::~Casella() { riprendiLampeggio(); }

void Casella::riprendiLampeggio() {
    if (tempoLampeggio_ != 0) QApplication::setCursorFlashTime(tempoLampeggio_);
    tempoLampeggio_ = 0;
}

void Casella::ricominciaAttesa() {
    riprendiLampeggio();
    lampeggio_->start();
}

void Casella::focusInEvent(QFocusEvent* evento) {
    ricominciaAttesa();
    QLineEdit::focusInEvent(evento);
}

int Casella::codiceTasto(const QKeyEvent& evento) {
    switch (evento.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter is 13 with or without Shift; Ctrl+Enter is a line feed, and
        // Alt+Enter carries no character.
        return descrizione::codiceInvio(evento.modifiers() & Qt::ControlModifier, evento.modifiers() & Qt::AltModifier);
    case Qt::Key_Backspace: return kBackspace;
    case Qt::Key_Escape: return descrizione::kCodiceEscape;
    default: break;
    }
    // Insert, Delete, Home, End, the arrows and the page keys edit the box,
    // even where the platform gives them a character (Delete gives 127).
    if (evento.key() >= Qt::Key_Insert && evento.key() <= Qt::Key_PageDown) return -1;
    if ((evento.modifiers() & Qt::ControlModifier) && evento.key() >= Qt::Key_A && evento.key() <= Qt::Key_Z)
        return descrizione::codiceCtrl(char('A' + (evento.key() - Qt::Key_A)));
    const QString testo = evento.text();
    if (testo.isEmpty()) return -1; // function keys and the like
    return descrizione::codiceCarattere(testo.at(0).unicode());
}

void Casella::changeEvent(QEvent* evento) {
    if (evento->type() == QEvent::FontChange && !pronta_) {
        fontRimandato_ = true;
        QWidget::changeEvent(evento); // the line edit would lay its text out in the new font now
        return;
    }
    QLineEdit::changeEvent(evento);
}

void Casella::preparaTesto() {
    if (pronta_) return;
    pronta_ = true;
    if (!fontRimandato_) return;
    QEvent cambio(QEvent::FontChange);
    QLineEdit::changeEvent(&cambio);
}

void Casella::keyPressEvent(QKeyEvent* evento) {
    ricominciaAttesa();
    const int codice = codiceTasto(*evento);
    if (codice < 0 || !KeyPress) {
        QLineEdit::keyPressEvent(evento);
        return;
    }
    Intero16 KeyAscii = Intero16(codice);
    KeyPress(KeyAscii, evento->isAutoRepeat());
    if (KeyAscii == 0) {
        // An editing key's character is cancelled; its command is the box's.
        if (descrizione::modificaDi(codice) != descrizione::Modifica::Nessuna) QLineEdit::keyPressEvent(evento);
        evento->accept();
        return;
    }
    QLineEdit::keyPressEvent(evento);
    if (codice == kInvio) evento->accept(); // the judged Enter goes no further
}

} // namespace vorbello
