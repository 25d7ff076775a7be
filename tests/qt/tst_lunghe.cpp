// Long games: many new games in a row, and a whole 15 minutes played
// through to the time-out.

#include <QFile>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

#include "aiuto.h"

using namespace prova;

namespace {

int oggettiVivi() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) n += 1 + int(w->findChildren<QObject*>().size());
    return n;
}

long memoriaResidente() { // kilobytes, from /proc on Linux
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QList<QByteArray> campi = f.readAll().split(' ');
    return campi.size() > 1 ? campi[1].toLong() * 4 : -1;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanificato = true;
#else
constexpr bool kSanificato = false;
#endif

} // namespace

class TestLunghe : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparaAspetto(); }
    void twoHundredNewGamesLeaveNothingBehind();
    void fifteenMinutesPlayedToTheTimeOut();
};

void TestLunghe::twoHundredNewGamesLeaveNothingBehind() {
    Partita p;
    auto nuovoGioco = [&] {
        p.dialoghi.nomi.push_back(QStringLiteral("Anna"));
        const int caricatePrima = p.caricate;
        p.t().menuBar()->actions().at(1)->trigger();
        QVERIFY(p.aspettaCaricata(caricatePrima, 5000));
        p.rispondi(p.flusso().stato().risultato);
        QCOMPARE(p.v().lblScore->Caption(), QStringLiteral("1"));
    };
    for (int k = 0; k < 20; ++k) nuovoGioco();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const int oggetti = oggettiVivi(), widget = int(QApplication::allWidgets().size());
    const int timer = int(p.t().findChildren<QTimer*>().size());
    const long memoria = memoriaResidente();
    for (int k = 0; k < 200; ++k) nuovoGioco();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(oggettiVivi(), oggetti);
    QCOMPARE(int(QApplication::allWidgets().size()), widget);
    const QWidgetList finestre = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(finestre.begin(), finestre.end(), [](QWidget* w) { return qobject_cast<Finestra*>(w); }), 1);
    QCOMPARE(int(p.t().findChildren<QTimer*>().size()), timer);
    if (!kSanificato && memoria > 0) {
        // Some growth is the allocator's; a leaking window would cost far more.
        const long crescita = memoriaResidente() - memoria;
        QVERIFY2(crescita < 4096, qPrintable(QStringLiteral("grew by %1 kB").arg(crescita)));
    }
}

void TestLunghe::fifteenMinutesPlayedToTheTimeOut() {
    Partita p;
    Finestra& t = p.t();
    const Vista v(t);
    QCOMPARE(v.Timer1->interval(), 1000);
    int esatte = 0, errate = 0;
    // The test's own clock: a tick every step, an answer every seven ticks.
    for (int tick = 1; tick <= 900; ++tick) {
        p.flusso().Timer1_Timer();
        QCOMPARE(int(p.flusso().stato().conto.restanti), 900 - tick);
        if (tick % 7 == 0) {
            const bool giusta = (tick / 7) % 3 != 0;
            p.rispondi(giusta ? p.flusso().stato().risultato : p.flusso().stato().risultato + 1);
            giusta ? ++esatte : ++errate;
            p.invio();
        }
    }
    QCOMPARE(v.lblconto->Caption(), QStringLiteral("00:00:00"));
    const int prima = p.dialoghi.chiamate.size();
    QCOMPARE(prima, 2); // only the name and the greeting so far
    p.dialoghi.risposte = {msg::No, msg::No};
    p.flusso().Timer1_Timer(); // tick 901
    QCOMPARE(p.dialoghi.prompts().mid(prima),
             (QStringList{QStringLiteral("Vuoi veramente lasciarmi  ?"), QStringLiteral("Tempo scaduto"),
                          QStringLiteral("Vuoi veramente lasciarmi  ?")}));
    QVERIFY(!v.Timer1->isActive());
    QCOMPARE(p.piattaforma.beep, 1);
    // The pupil goes on with a still clock.
    p.rispondi(p.flusso().stato().risultato);
    ++esatte;
    QCOMPARE(v.lblScore->Caption(), QString::number(esatte));
    QCOMPARE(v.lblScore1->Caption(), QString::number(errate));
    QCOMPARE(v.lblScore2->Caption(), QString::number(esatte + errate));
    QCOMPARE(v.lblconto->Caption(), QStringLiteral("00:00:00"));
}

QTEST_MAIN(TestLunghe)
#include "tst_lunghe.moc"
