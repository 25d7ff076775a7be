// The floors of the start-up benchmark: bare Qt windows, which show the same
// two dialogs as the game first. What the game costs beyond a floor is the
// game's own.
//
// Built twice: the bare floor (QInputDialog::getText, a QMessageBox, then a
// QMainWindow with a five-item menu, 30 labels, a line edit, two buttons and
// a one-second timer, in Qt's default font), and (with PAVIMENTO_DISEGNO)
// the floor that shows the design's captions in the design's fonts with
// plain Qt widgets: no pictures, no pointers, no game.

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#ifdef PAVIMENTO_DISEGNO
#include "runtime/qt/caratteri.h"
#include "window/disegno.h"
#endif

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QString nome = QInputDialog::getText(nullptr, QStringLiteral("Vorbello"), QStringLiteral("Come ti chiami?"));
    QMessageBox saluto(QMessageBox::NoIcon, QStringLiteral("Vorbello"), QStringLiteral(" ") + nome, QMessageBox::Ok);
    saluto.exec();

    QMainWindow finestra;
    finestra.setWindowTitle(QStringLiteral("Vorbellare"));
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
    QLabel* orologio = nullptr;
    for (int k = 0; k < 30; ++k) {
        orologio = new QLabel(QString::number(k), superficie);
        orologio->move(10 + 30 * (k % 20), 10 + 40 * (k / 20));
    }
    QTimer secondi;
    int conto = 900;
    QObject::connect(&secondi, &QTimer::timeout, [&] { orologio->setText(QString::number(--conto)); });
    secondi.start(1000);
    (new QLineEdit(superficie))->move(600, 100);
    (new QPushButton(QStringLiteral("&Nuovo calcolo"), superficie))->move(40, 470);
    (new QPushButton(QStringLiteral("E&xit"), superficie))->move(470, 480);
#endif
    finestra.show();
    return app.exec();
}
