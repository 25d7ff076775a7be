// The benchmark's driver, preloaded (LD_PRELOAD) into the program measured:
// it answers the name prompt with "Anna" and the greeting with Enter, by key
// events, and ends the process as soon as the main window has painted its
// first frame. The game and the floor program are driven alike.
//
// VORBELLO_PILOTA=resta keeps the program running after the first frame
// (for the idle-load measure); VORBELLO_PILOTA=dialogo ends it as soon as the
// first dialog, the name prompt, has painted. The driver prints, on standard
// error, the milliseconds from its loading to the first dialog's paint and
// to the first frame, and the number of live widgets then.

#include <QApplication>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <unistd.h>

namespace {

QElapsedTimer& orologio() {
    static QElapsedTimer t;
    return t;
}
const bool kAvviato = [] {
    orologio().start();
    return true;
}();

void tasto(QWidget* w, int chiave, const QString& testo) {
    QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyPress, chiave, Qt::NoModifier, testo));
    QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyRelease, chiave, Qt::NoModifier, testo));
}

class Pilota : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (!o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        if (e->type() == QEvent::Paint && !dialogo_ && qobject_cast<QInputDialog*>(w->window())) {
            dialogo_ = true;
            QTimer::singleShot(0, [] {
                std::fprintf(stderr, "primo dialogo: %lld ms\n", static_cast<long long>(orologio().elapsed()));
                if (qgetenv("VORBELLO_PILOTA") == "dialogo") {
                    std::fflush(nullptr);
                    _exit(0);
                }
            });
        }
        if (e->type() == QEvent::Show && w->isWindow()) {
            if (qobject_cast<QInputDialog*>(w)) {
                QTimer::singleShot(0, w, [w] {
                    QWidget* campo = w->findChild<QLineEdit*>();
                    for (QChar c : QStringLiteral("Anna")) tasto(campo, c.toUpper().unicode(), QString(c));
                    tasto(campo, Qt::Key_Return, QStringLiteral("\r"));
                });
            } else if (qobject_cast<QMessageBox*>(w)) {
                QTimer::singleShot(0, w, [w] { tasto(w, Qt::Key_Return, QStringLiteral("\r")); });
            }
        } else if (e->type() == QEvent::Paint && !dipinto_ && qobject_cast<QMainWindow*>(w->window())) {
            dipinto_ = true;
            // After the whole frame has been painted.
            QTimer::singleShot(0, [] {
                std::fprintf(stderr, "primo fotogramma: %lld ms, widget vivi: %lld\n",
                             static_cast<long long>(orologio().elapsed()),
                             static_cast<long long>(QApplication::allWidgets().size()));
                if (qgetenv("VORBELLO_PILOTA") != "resta") {
                    std::fflush(nullptr);
                    _exit(0);
                }
            });
        }
        return false;
    }

private:
    bool dipinto_ = false;
    bool dialogo_ = false;
};

void avvia() { qApp->installEventFilter(new Pilota); }

} // namespace

Q_COREAPP_STARTUP_FUNCTION(avvia)
