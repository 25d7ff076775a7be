// A whole game from start to restart: the start-up sequence with the real
// dialogs, the record labels over a data directory of the test's own, the
// new game from the menu and the window caption.

#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTextLayout>

#include "aiuto.h"
#include "runtime/qt/dialoghi_qt.h"
#include "runtime/qt/piattaforma_qt.h"

using namespace prova;

namespace {

void scriviFile(const QString& percorso, const QByteArray& byte) {
    QFile f(percorso);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(byte);
}

QByteArray leggiFile(const QString& percorso) {
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString testoDi(QWidget* w) {
    if (auto* box = qobject_cast<QMessageBox*>(w)) return box->text();
    return w->findChild<QLabel*>()->text();
}

} // namespace

class TestAvvio : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparaAspetto(); }

    void startUpWithTheRealDialogs_data();
    void startUpWithTheRealDialogs();
    void stateRightAfterStartUp();
    void theWindowIsPreparedWhileThePromptWaits();
    void beforeThePromptTheControlsStandAsDesigned();
    void recordLabels_data();
    void recordLabels();
    void recordFailuresAreToldOnceAndTheGameGoesOn();
    void outsideTextCannotTurnTheGamesWords_data();
    void outsideTextCannotTurnTheGamesWords();
    void aNewGameStartsFromTheNamePrompt();
    void theFirstProblemComesOncePerLoad();
    void minimisedCaptionFollowsTheClock();
};

void TestAvvio::startUpWithTheRealDialogs_data() {
    QTest::addColumn<QString>("digitato");
    QTest::addColumn<int>("fine");
    QTest::addColumn<QString>("nome");
    QTest::newRow("Anna") << QStringLiteral("Anna") << int(Qt::Key_Return) << QStringLiteral("Anna");
    QTest::newRow("Annulla") << QStringLiteral("Anna") << int(Qt::Key_Escape) << QString();
    QTest::newRow("markup") << QStringLiteral("<b>x</b>") << int(Qt::Key_Return) << QStringLiteral("<b>x</b>");
}

void TestAvvio::startUpWithTheRealDialogs() {
    QFETCH(QString, digitato);
    QFETCH(int, fine);
    QFETCH(QString, nome);

    PartitaVera vera;
    Gioco& gioco = vera.gioco;

    QStringList testi;
    bool nascosta = true, fermo = true;
    auto guarda = [&](QWidget* w) {
        testi << testoDi(w);
        nascosta = nascosta && !dynamic_cast<Finestra&>(*gioco.forma()).isVisible();
        fermo = fermo && !Vista(dynamic_cast<Finestra&>(*gioco.forma())).Timer1->isActive();
    };
    QMessageBox::Icon icona = QMessageBox::Information;
    int pulsanti = 0;
    Risponditore r({[&](QWidget* w) {
                        guarda(w);
                        tasti(digitato, Qt::Key(fine))(w);
                    },
                    [&](QWidget* w) {
                        guarda(w);
                        icona = qobject_cast<QMessageBox*>(w)->icon();
                        pulsanti = int(qobject_cast<QMessageBox*>(w)->buttons().size());
                        tasto(Qt::Key_Return)(w);
                    }});
    gioco.avvia();
    QVERIFY(r.finito());
    QCOMPARE(r.titoli, (QList<QString>{QStringLiteral("Vorbello"), QStringLiteral("Vorbello")}));
    QCOMPARE(testi, (QStringList{QStringLiteral("Come ti chiami?"),
                                 QStringLiteral(" ") + nome + QStringLiteral(" vediamo se sei un vero campione  ")}));
    QCOMPARE(icona, QMessageBox::NoIcon);
    QCOMPARE(pulsanti, 1);
    QVERIFY(nascosta);
    QVERIFY(fermo);
    Finestra& t = dynamic_cast<Finestra&>(*gioco.forma());
    const Vista v(t);
    QVERIFY(t.isVisible());
    QCOMPARE(v.lblnome1->Caption(), nome);
    QCOMPARE(v.lblnome1->textFormat(), Qt::PlainText);
    QVERIFY(v.Timer1->isActive());
}

void TestAvvio::stateRightAfterStartUp() {
    Partita p(QStringLiteral("Anna"));
    Finestra& t = p.t();
    const Vista v(t);
    QCOMPARE(p.dialoghi.prompts(), (QStringList{QStringLiteral("Come ti chiami?"),
                                                QStringLiteral(" Anna vediamo se sei un vero campione  ")}));
    QCOMPARE(p.dialoghi.chiamate[0].titolo, QString());
    QCOMPARE(p.dialoghi.chiamate[1].pulsanti, 0);
    QCOMPARE(int(p.flusso().stato().punteggio.esatte), 0);
    QCOMPARE(int(p.flusso().stato().punteggio.errate), 0);
    QCOMPARE(int(p.flusso().stato().conto.restanti), 900);
    QCOMPARE(v.lblconto->Caption(), QStringLiteral("00:15:00"));
    QCOMPARE(t.windowTitle(), QStringLiteral("Vorbellare"));
    QVERIFY(!v.lblnum1->Caption().isEmpty());
    QVERIFY(!v.cmdNext->isEnabled());
    QCOMPARE(t.focusWidget(), v.txtAnswer);
    // The record files stand in the data directory the service gave.
    for (const char* file : {kFilePunti, kFileNome}) QVERIFY(QFile::exists(p.piattaforma.cartella + file));
    for (Etichetta* e : {v.lblScore, v.lblScore1, v.lblScore2}) QCOMPARE(e->Caption(), QStringLiteral("0"));
}

// The pictures and pointers of the window are made while the name prompt,
// already painted, waits for the pupil: not before it shows.
void TestAvvio::theWindowIsPreparedWhileThePromptWaits() {
    PartitaVera vera;
    Gioco& gioco = vera.gioco;
    bool mentreAspetta = false;
    Risponditore r({[&](QWidget* w) {
                        const Vista v(dynamic_cast<Finestra&>(*gioco.forma()));
                        // The prompt has painted: the window gets ready behind it.
                        mentreAspetta = QTest::qWaitFor([&] { return !v.Image1->pixmap().isNull(); }, 5000);
                        mentreAspetta = mentreAspetta && w->isVisible() &&
                                        v.tavola.centralWidget()->cursor().shape() == Qt::BitmapCursor;
                        tasti(QStringLiteral("Anna"))(w);
                    },
                    tasto(Qt::Key_Return)});
    gioco.avvia();
    QVERIFY(r.finito());
    QVERIFY2(mentreAspetta, "the window was not prepared while the prompt waited");
}

// With scripted dialogs nothing paints: when the name is asked, every
// control stands with its design's values, and the pictures come when the
// window shows.
void TestAvvio::beforeThePromptTheControlsStandAsDesigned() {
    Partita p(QStringLiteral("Anna"), false);
    QRect punteggio;
    QString caption;
    bool senzaImmagine = false;
    p.dialoghi.mentreAperto = [&](const Chiamata& c) {
        if (c.funzione != QLatin1String("InputBox")) return;
        const Vista v(p.t());
        punteggio = v.lblScore->geometry();
        caption = v.controllo<Etichetta>(QStringLiteral("Label6"))->Caption();
        senzaImmagine = v.Image1->pixmap().isNull();
    };
    p.gioco->avvia();
    QCOMPARE(punteggio, QRect(1080 / 15, 6120 / 15, 555 / 15, 885 / 15));
    QCOMPARE(caption, QStringLiteral("Risposte esatte"));
    QVERIFY(senzaImmagine);
    QVERIFY(!p.v().Image1->pixmap().isNull());
    QCOMPARE(p.v().lblScore->size(), p.v().lblScore->sizeHint().expandedTo(QSize(555 / 15, 885 / 15)));
}

void TestAvvio::recordLabels_data() {
    QTest::addColumn<QByteArray>("punti");
    QTest::addColumn<QByteArray>("nome");
    QTest::addColumn<QString>("lblpunti");
    QTest::addColumn<QString>("lblnome");
    QTest::newRow("120 e Anna") << QByteArray("120") << QByteArray("Anna") << "120"
                                << "Anna";
    QTest::newRow("a capo") << QByteArray("120\r\n") << QByteArray("Anna\n") << "120\r\n"
                            << "Anna\n";
    QTest::newRow("Windows-1252") << QByteArray("99") << QByteArray("Nicol\xF2 \x80") << "99"
                                  << "Nicolò €";
    QTest::newRow("UTF-8") << QByteArray("7") << QByteArray("Niccol\xC3\xB2") << "7"
                           << "Niccolò";
    QTest::newRow("markup") << QByteArray("<i>9</i>") << QByteArray("<b>Anna</b>") << "<i>9</i>"
                            << "<b>Anna</b>";
}

void TestAvvio::recordLabels() {
    QFETCH(QByteArray, punti);
    QFETCH(QByteArray, nome);
    QFETCH(QString, lblpunti);
    QFETCH(QString, lblnome);
    Partita p(QStringLiteral("Anna"), false);
    const QString dir = p.piattaforma.cartella;
    scriviFile(dir + "mirtal.txt", punti);
    scriviFile(dir + "nmirtal.txt", nome);
    QFile::setPermissions(dir + "nmirtal.txt", QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    const QDateTime quando = QFileInfo(dir + "mirtal.txt").lastModified();
    p.gioco->avvia();
    QCOMPARE(p.v().lblpunti->Caption(), lblpunti);
    QCOMPARE(p.v().lblnome->Caption(), lblnome);
    QCOMPARE(p.v().lblnome->textFormat(), Qt::PlainText);
    QCOMPARE(leggiFile(dir + "mirtal.txt"), punti);
    QCOMPARE(leggiFile(dir + "nmirtal.txt"), nome);
    QCOMPARE(QFileInfo(dir + "mirtal.txt").lastModified(), quando);
    QCOMPARE(p.dialoghi.chiamate.size(), 2); // the name and the greeting: no failure
}

void TestAvvio::recordFailuresAreToldOnceAndTheGameGoesOn() {
    {
        // No files: both are created empty, both labels are empty.
        Partita p;
        QCOMPARE(QFileInfo(p.piattaforma.cartella + "mirtal.txt").size(), 0);
        QCOMPARE(QFileInfo(p.piattaforma.cartella + "nmirtal.txt").size(), 0);
        QVERIFY(p.v().lblpunti->Caption().isEmpty());
        QVERIFY(p.v().lblnome->Caption().isEmpty());
        QCOMPARE(p.dialoghi.chiamate.size(), 2);
    }
    {
        // A directory in place of the points file.
        Partita p(QStringLiteral("Anna"), false);
        QDir(p.piattaforma.cartella).mkdir(QStringLiteral("mirtal.txt"));
        scriviFile(p.piattaforma.cartella + "nmirtal.txt", "Anna");
        p.gioco->avvia();
        QCOMPARE(p.dialoghi.chiamate.size(), 3);
        const Chiamata& c = p.dialoghi.chiamate.last();
        QVERIFY(c.prompt.contains(p.piattaforma.cartella + "mirtal.txt"));
        QVERIFY(c.prompt.contains(QStringLiteral("cartella")));
        QCOMPARE(c.pulsanti, msg::Exclamation);
        QVERIFY(p.v().lblpunti->Caption().isEmpty());
        QCOMPARE(p.v().lblnome->Caption(), QStringLiteral("Anna"));
        QVERIFY(p.t().isVisible());
        p.rispondi(p.flusso().stato().risultato);
        QCOMPARE(p.v().lblScore->Caption(), QStringLiteral("1"));
    }
    {
        // A data directory that cannot exist: a file stands in its place.
        Partita p(QStringLiteral("Anna"), false);
        scriviFile(p.piattaforma.cartella + "bloccato", "x");
        p.piattaforma.cartella += QStringLiteral("bloccato/");
        p.gioco->avvia();
        QCOMPARE(p.dialoghi.chiamate.size(), 3);
        QCOMPARE(p.dialoghi.chiamate.last().prompt.count(QStringLiteral("Non riesco")), 1);
        QVERIFY(p.v().lblpunti->Caption().isEmpty() && p.v().lblnome->Caption().isEmpty());
        QCOMPARE(p.v().lblconto->Caption(), QStringLiteral("00:15:00"));
    }
}

void TestAvvio::outsideTextCannotTurnTheGamesWords_data() {
    QTest::addColumn<QString>("nome");
    QTest::newRow("forzatura da destra") << QStringLiteral("\u202Eanna");
    QTest::newRow("chiusura orfana e forzatura") << QStringLiteral("\u2069\u202Eanna");
    QTest::newRow("nome arabo") << QStringLiteral("\u0644\u064A\u0644\u0649");
    QTest::newRow("nome ebraico con cifre") << QStringLiteral("\u05E9\u05E8\u05D4 12");
}

// The player's name and the record files are shown as they are, but the
// game's own words around them still read left to right.
void TestAvvio::outsideTextCannotTurnTheGamesWords() {
    QFETCH(QString, nome);
    // The game's words stand after everything before them and read left to
    // right: each cursor position before them lies to their left.
    const auto alloroPosto = [](const QString& testo, const QString& parole) {
        QTextLayout disposizione(testo, QApplication::font());
        disposizione.beginLayout();
        QTextLine riga = disposizione.createLine();
        riga.setLineWidth(100000);
        disposizione.endLayout();
        const int i = int(testo.lastIndexOf(parole));
        if (i < 0) return false;
        const qreal inizio = riga.cursorToX(i), fine = riga.cursorToX(i + int(parole.size()));
        if (!(inizio < fine)) return false;
        for (int k = 0; k < i; ++k)
            if (riga.cursorToX(k) > inizio) return false;
        return true;
    };
    const QString parole = QStringLiteral("vediamo se sei");
    // Shown as it was typed, the name would move or turn the sentence.
    QVERIFY(!alloroPosto(QStringLiteral(" ") + nome + QStringLiteral(" vediamo se sei un vero campione  "), parole));

    Partita p(nome, false);
    scriviFile(p.dir.filePath(QStringLiteral("nmirtal.txt")), nome.toUtf8());
    scriviFile(p.dir.filePath(QStringLiteral("mirtal.txt")), nome.toUtf8());
    p.gioco->avvia();
    const QString saluto = p.dialoghi.chiamate.value(1).prompt;
    QVERIFY(saluto.endsWith(QStringLiteral(" vediamo se sei un vero campione  ")));
    QVERIFY2(alloroPosto(saluto, parole), qPrintable(saluto));
    Finestra& t = p.t();
    const Vista v(t);
    for (Etichetta* e : {v.lblnome1, v.lblnome, v.lblpunti}) {
        QVERIFY(e->Caption().contains(nome.right(3)));
        QVERIFY2(alloroPosto(e->Caption() + QStringLiteral(" con punti"), QStringLiteral("con punti")),
                 qPrintable(e->objectName()));
    }
}

void TestAvvio::aNewGameStartsFromTheNamePrompt() {
    Partita p(QStringLiteral("Anna"));
    p.rispondi(p.flusso().stato().risultato);
    p.rispondi(p.flusso().stato().risultato + 1);
    for (int k = 0; k < 30; ++k) p.flusso().Timer1_Timer();

    for (const QString& nome : {QStringLiteral("Bruno"), QStringLiteral("Carla")}) {
        QPointer<Finestra> vecchia = &p.t();
        p.dialoghi.nomi.push_back(nome);
        const int caricatePrima = p.caricate;
        QAction* nuovo = vecchia->menuBar()->actions().at(1);
        nuovo->trigger();
        QVERIFY(!vecchia->isVisible());
        QVERIFY(!Vista(*vecchia).Timer1->isActive());
        QVERIFY(p.aspettaCaricata(caricatePrima));
        QVERIFY(vecchia.isNull());
        Finestra& t = p.t();
        const Vista v(t);
        QCOMPARE(p.dialoghi.chiamate.last().prompt, QStringLiteral(" ") + nome + " vediamo se sei un vero campione  ");
        QCOMPARE(v.lblnome1->Caption(), nome);
        QCOMPARE(v.lblconto->Caption(), QStringLiteral("00:15:00"));
        for (Etichetta* e : {v.lblScore, v.lblScore1, v.lblScore2}) QCOMPARE(e->Caption(), QStringLiteral("0"));
        QVERIFY(v.lblMessage->Caption().isEmpty());
        QVERIFY(!v.cmdNext->isEnabled());
        QVERIFY(t.isVisible());
        QVERIFY(QTest::qWaitForWindowActive(&t));
        p.rispondi(p.flusso().stato().risultato);
        QCOMPARE(v.lblScore->Caption(), QStringLiteral("1"));
    }
}

void TestAvvio::theFirstProblemComesOncePerLoad() {
    Partita p;
    Finestra& t = p.t();
    const Vista v(t);
    const QString problema = v.lblnum1->Caption() + "|" + v.lblnum2->Caption() + "|" + v.lbldeno->Caption();
    const Intero16 risultato = p.flusso().stato().risultato;
    // A dialog opened and closed, and the window activated again.
    QtDialoghi veri;
    Risponditore r({tasto(Qt::Key_Return)});
    veri.MsgBox("Tempo scaduto");
    t.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&t));
    t.hide();
    t.show();
    QVERIFY(QTest::qWaitForWindowActive(&t));
    QCOMPARE(v.lblnum1->Caption() + "|" + v.lblnum2->Caption() + "|" + v.lbldeno->Caption(), problema);
    QCOMPARE(p.flusso().stato().risultato, risultato);
}

void TestAvvio::minimisedCaptionFollowsTheClock() {
    Partita p;
    Finestra& t = p.t();
    QCOMPARE(t.windowTitle(), QStringLiteral("Vorbellare"));
    for (int k = 0; k < 75; ++k) p.flusso().Timer1_Timer();
    t.showMinimized();
    QTRY_VERIFY(t.isMinimized());
    QCOMPARE(t.windowTitle(), QStringLiteral("00:13:45"));
    p.flusso().Timer1_Timer();
    QCOMPARE(t.windowTitle(), QStringLiteral("00:13:44"));
    t.showNormal();
    QTRY_VERIFY(!t.isMinimized());
    QCOMPARE(t.windowTitle(), QStringLiteral("Vorbellare"));
    p.flusso().Timer1_Timer();
    QCOMPARE(t.windowTitle(), QStringLiteral("Vorbellare"));
}

QTEST_MAIN(TestAvvio)
#include "tst_avvio.moc"
