// Vorbello: the program loads the window Tavola, whose start-up sequence asks
// the player's name, and runs until the player confirms the exit.

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "runtime/qt/qtservizi.h"
#include "window/gioco.h"
#include "window/aspetto.h"
#include "window/immagini.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(vorbello::kTitoloApplicazione);
    QApplication::setWindowIcon(vorbello::immagini::icona());
    QApplication::setQuitOnLastWindowClosed(false); // a new game leaves a moment with no window
    vorbello::preparaAspetto();

    // Qt's own texts (the answer box's context menu) in Italian, when the
    // translation is installed.
    QTranslator traduzione;
    if (traduzione.load(QStringLiteral("qtbase_it"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&traduzione);

    vorbello::QtDialoghi dialoghi;
    vorbello::QtPiattaforma piattaforma;
    vorbello::Generatore generatore;
    vorbello::Gioco gioco(dialoghi, piattaforma, generatore);
    gioco.avvia();
    return QApplication::exec();
}
