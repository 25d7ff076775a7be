// The floors of the start-up benchmark: bare Qt windows with as many widgets
// as the game's, which show the same two dialogs first. What the game costs
// beyond a floor is the game's own.
//
// Built twice: the bare floor, with Qt's default font everywhere, and (with
// PAVIMENTO_DISEGNO) the floor that shows the design's captions in the
// design's fonts with plain Qt widgets: no pictures, no pointers, no game.

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>

#ifdef PAVIMENTO_DISEGNO
#include "runtime/qt/caratteri.h"
#include "window/disegno.h"
#endif

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QString nome = QInputDialog::getText(nullptr, QStringLiteral("Vorbello"), QStringLiteral("Come ti chiami?"));
    QMessageBox::information(nullptr, QStringLiteral("Vorbello"), QStringLiteral(" ") + nome);

    QMainWindow finestra;
    for (const char* voce : {"Uno", "Nuovo gioco", "Tre", "Quattro", "Cinque"}) finestra.menuBar()->addAction(voce);
    auto* superficie = new QWidget;
    superficie->setFixedSize(952, 667);
    finestra.setCentralWidget(superficie);
#ifdef PAVIMENTO_DISEGNO
    using namespace vorbello;
    registraCaratteri();
    for (const disegno::Controllo& c : disegno::kControlli) {
        const QString testo = QString::fromUtf8(c.testo);
        QWidget* w = c.tipo == disegno::TipoControllo::Etichetta ? static_cast<QWidget*>(new QLabel(testo, superficie))
                     : c.tipo == disegno::TipoControllo::Casella
                         ? static_cast<QWidget*>(new QLineEdit(superficie))
                         : static_cast<QWidget*>(new QPushButton(testo, superficie));
        w->setFont(carattere(c.carattere));
        w->setGeometry(c.L / 15, c.T / 15, c.W / 15, c.H / 15);
    }
    for (int k = 0; k < 12; ++k) (new QWidget(superficie))->setGeometry(96, 256, 400, 33);
#else
    for (int k = 0; k < 24; ++k) (new QLabel(QString::number(k), superficie))->move(10 + 30 * k, 10);
    for (int k = 0; k < 11; ++k) (new QWidget(superficie))->setGeometry(10 + 40 * k, 200, 30, 30);
    (new QLineEdit(superficie))->move(600, 10);
    (new QPushButton(QStringLiteral("&Nuovo calcolo"), superficie))->move(40, 470);
    (new QPushButton(QStringLiteral("E&xit"), superficie))->move(470, 480);
#endif
    finestra.show();
    return app.exec();
}
