// Vorbello: the program loads the window Tavola, whose start-up sequence asks
// the player's name, and runs until the player confirms the exit.

#include <QApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QTranslator>

#include "runtime/generatore.h"
#include "runtime/macchina.h"
#include "runtime/prove.h"
#include "runtime/qt/aspetto.h"
#include "runtime/qt/avvio.h"
#include "runtime/qt/dialoghi_qt.h"
#include "runtime/qt/piattaforma_qt.h"
#include "runtime/qt/forma_qt.h"
#include "window/gioco.h"

namespace {

// Installs the translation of Qt's own texts at the first context menu.
class TraduzioneAlBisogno : public QObject {
public:
    explicit TraduzioneAlBisogno(QTranslator& traduzione) : traduzione_(traduzione) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::ContextMenu) {
            qApp->removeEventFilter(this);
            if (traduzione_.load(QStringLiteral("qtbase_it"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
                QApplication::installTranslator(&traduzione_);
        }
        return false;
    }

private:
    QTranslator& traduzione_;
};

} // namespace

int main(int argc, char* argv[]) {
    vorbello::preparaAvvio();
    QApplication app(argc, argv);
    vorbello::avvioRiuscito();
    QApplication::setApplicationName(vorbello::kTitoloApplicazione);
    // The game's window carries the icon; its dialogs, like the message
    // boxes they follow, have none, which also spares the window system an
    // icon for every dialog.
    QApplication::setQuitOnLastWindowClosed(false); // a new game leaves a moment with no window
    vorbello::preparaAspetto();

    // Qt's own texts (the answer box's context menu) in Italian, when the
    // translation is installed: loaded when a context menu is first asked
    // for, before the widget makes it, rather than on the way to the first
    // dialog, which needs none of it.
    QTranslator traduzione;
    TraduzioneAlBisogno alBisogno(traduzione);
    app.installEventFilter(&alBisogno);

    // The program's edge (runtime/prove.h): in a build for development and
    // testing the machine and the dialogs follow VORBELLO_DATI and
    // VORBELLO_GUASTO_PROVA; in what ships, only the system.
    vorbello::Macchina& macchina = vorbello::macchinaDelProgramma(vorbello::macchinaDelSistema());
    vorbello::QtDialoghi veri;
    vorbello::Dialoghi& dialoghi = vorbello::dialoghiDelProgramma(vorbello::macchinaDelSistema(), veri);
    vorbello::QtPiattaforma piattaforma;
    vorbello::Generatore generatore;
    vorbello::SistemaQt sistema;
    vorbello::Gioco gioco(sistema, dialoghi, piattaforma, generatore, macchina);
    gioco.avvia();
    return QApplication::exec();
}
