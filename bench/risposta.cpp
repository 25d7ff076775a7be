// Answer latency: from the Enter key in the answer box to the verdict
// painted, over 1000 answers played in-process. Prints the median and the
// 95th percentile in milliseconds.

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "runtime/generatore.h"
#include "runtime/qt/caratteri.h"
#include "runtime/qt/forma_qt.h"
#include "window/gioco.h"

namespace {

using namespace vorbello;

class Dialoghi1 : public Dialoghi {
public:
    std::string InputBox(const std::string&, const std::string&) override { return "Anna"; }
    int MsgBox(const std::string&, int, const std::string&) override { return msg::No; }
};

class Piattaforma1 : public Piattaforma {
public:
    std::string cartella;
    double Timer() override { return 1.0; }
    std::string Date() override { return {}; }
    void Beep() override {}
    [[noreturn]] void End() override { std::_Exit(0); }
    void erroreFatale(const std::string& m) override {
        std::fprintf(stderr, "%s\n", m.c_str());
        std::_Exit(1);
    }
};

// Notes when the verdict label has painted.
class Dipinto : public QObject {
public:
    bool fatto = false;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) fatto = true;
        return false;
    }
};

void premi(QWidget* w, int chiave, const QString& testo) {
    QKeyEvent giu(QEvent::KeyPress, chiave, Qt::NoModifier, testo);
    QApplication::sendEvent(w, &giu);
    QKeyEvent su(QEvent::KeyRelease, chiave, Qt::NoModifier, testo);
    QApplication::sendEvent(w, &su);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    registraCaratteri();
    QTemporaryDir dir;
    Dialoghi1 dialoghi;
    Piattaforma1 piattaforma;
    piattaforma.cartella = (dir.path() + QLatin1Char('/')).toStdString();
    Generatore generatore(1);
    SistemaQt sistema;
    Gioco gioco(sistema, dialoghi, piattaforma, generatore, [&] { return piattaforma.cartella; });
    gioco.avvia();
    auto& t = dynamic_cast<Finestra&>(*gioco.forma());
    t.findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
    auto* txtAnswer = t.findChild<QWidget*>(QStringLiteral("txtAnswer"));
    auto* cmdNext = t.findChild<QWidget*>(QStringLiteral("cmdNext"));
    QApplication::processEvents();
    Dipinto dipinto;
    t.findChild<QWidget*>(QStringLiteral("lblMessage"))->installEventFilter(&dipinto);

    std::vector<double> tempi;
    for (int k = 0; k < 1000; ++k) {
        const QString risposta =
            QString::number(k % 2 ? gioco.tavola()->stato().risultato : gioco.tavola()->stato().risultato + 1);
        for (QChar c : risposta) premi(txtAnswer, c.unicode(), QString(c));
        dipinto.fatto = false;
        QElapsedTimer cronometro;
        cronometro.start();
        premi(txtAnswer, Qt::Key_Return, QStringLiteral("\r"));
        while (!dipinto.fatto) QApplication::processEvents(QEventLoop::AllEvents, 5);
        tempi.push_back(cronometro.nsecsElapsed() / 1e6);
        premi(cmdNext, Qt::Key_Return, QStringLiteral("\r"));
        QApplication::processEvents();
    }
    std::sort(tempi.begin(), tempi.end());
    std::printf("risposte: %zu, mediana: %.3f ms, 95%%: %.3f ms, massimo: %.3f ms\n", tempi.size(),
                tempi[tempi.size() / 2], tempi[tempi.size() * 95 / 100], tempi.back());
    return 0;
}
