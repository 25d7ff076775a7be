// The floor of the start-up benchmark: a bare Qt window with as many widgets
// as the game's, which shows the same two dialogs first. What the game costs
// beyond this is the game's own.

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QString nome = QInputDialog::getText(nullptr, QStringLiteral("Vorbello"), QStringLiteral("Come ti chiami?"));
    QMessageBox::information(nullptr, QStringLiteral("Vorbello"), QStringLiteral(" ") + nome);

    QMainWindow finestra;
    for (const char* voce : {"Uno", "Nuovo gioco", "Tre", "Quattro", "Cinque"}) finestra.menuBar()->addAction(voce);
    auto* superficie = new QWidget;
    superficie->setFixedSize(952, 667);
    finestra.setCentralWidget(superficie);
    for (int k = 0; k < 24; ++k) (new QLabel(QString::number(k), superficie))->move(10 + 30 * k, 10);
    for (int k = 0; k < 11; ++k) (new QWidget(superficie))->setGeometry(10 + 40 * k, 200, 30, 30);
    (new QLineEdit(superficie))->move(600, 10);
    (new QPushButton(QStringLiteral("&Nuovo calcolo"), superficie))->move(40, 470);
    (new QPushButton(QStringLiteral("E&xit"), superficie))->move(470, 480);
    finestra.show();
    return app.exec();
}
