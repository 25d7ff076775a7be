// The whole game with the keyboard alone: the name prompt, the problems,
// both confirmations, the menu and "Nuovo gioco".

#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

#include "aiuto.h"
#include "runtime/qt/dialoghi_qt.h"
#include "runtime/qt/piattaforma_qt.h"

using namespace prova;

class TestTastiera : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparaAspetto(); }
    void menu_data();
    void menu();
    void escapeGivesTheKeyboardBack();
    void aWholeGameWithTheKeyboardAlone();
    void aKeyHeldDownActsOnce();
};

namespace {

// Gives the menu bar the keyboard as the pupil does, with keys sent to the
// widget that has the focus.
void apriMenu(int apri) {
    QWidget* f = QApplication::focusWidget();
    if (apri == Qt::Key_Alt) {
        QTest::keyPress(f, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(f, Qt::Key_Alt, Qt::NoModifier);
    } else {
        QTest::keyClick(f, Qt::Key(apri));
    }
}

void premi(int tasto, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QWidget* f = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : QApplication::focusWidget();
    QTest::keyClick(f, Qt::Key(tasto), m);
}

// How much of the item's place on the bar is painted in the highlight colour.
double evidenziata(QMenuBar* barra, QAction* voce) {
    const QImage immagine = barra->grab().toImage();
    const QRect r = barra->actionGeometry(voce);
    const QColor evidenza = barra->palette().color(QPalette::Highlight);
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (immagine.pixelColor(x, y) == evidenza) ++n;
    return double(n) / (r.width() * r.height());
}

} // namespace

void TestTastiera::menu_data() {
    QTest::addColumn<int>("apri");
    QTest::newRow("F10") << int(Qt::Key_F10);
    QTest::newRow("Alt") << int(Qt::Key_Alt);
}

// The menu bar takes the keyboard, shows where it is, keeps every key to
// itself, and "Nuovo gioco" chosen by Enter starts a new game and judges
// nothing.
void TestTastiera::menu() {
    QFETCH(int, apri);
    Partita p;
    QPointer<Finestra> prima = &p.t();
    QMenuBar* barra = prima->menuBar();
    QCOMPARE(QApplication::focusWidget(), Vista(*prima).txtAnswer);

    apriMenu(apri);
    QTRY_COMPARE(QApplication::focusWidget(), barra);
    QAction* primo = barra->actions().constFirst();
    QCOMPARE(barra->activeAction(), primo);
    QVERIFY(!QApplication::activePopupWidget());
    QVERIFY(evidenziata(barra, primo) > 0.3);

    // Neither a digit nor the default button's access key gets past the bar.
    premi(Qt::Key_5);
    premi(Qt::Key_N, Qt::AltModifier);
    QCOMPARE(Vista(*prima).txtAnswer->text(), QString());

    premi(Qt::Key_Right);
    QAction* nuovo = barra->activeAction();
    QVERIFY(nuovo);
    QCOMPARE(nuovo->text(), QStringLiteral("Nuovo gioco"));
    QVERIFY(!QApplication::activePopupWidget());
    QVERIFY(evidenziata(barra, nuovo) > 0.3);
    QCOMPARE(evidenziata(barra, primo), 0.0);

    p.dialoghi.nomi.push_back(QStringLiteral("Bruno"));
    const int caricatePrima = p.caricate;
    premi(Qt::Key_Return);
    QVERIFY(prima);
    QCOMPARE(Vista(*prima).lblScore2->Caption(), QStringLiteral("0")); // nothing was judged
    QVERIFY(Vista(*prima).lblMessage->Caption().isEmpty());
    QVERIFY(p.aspettaCaricata(caricatePrima));
    QCOMPARE(p.v().lblnome1->Caption(), QStringLiteral("Bruno"));
    QCOMPARE(p.t().menuBar()->activeAction(), nullptr);
}

// Escape gives the keyboard back to the control that had it: the answer box
// before a verdict, cmdNext after one; a drop-down opened on the way changes
// nothing in the game.
void TestTastiera::escapeGivesTheKeyboardBack() {
    Partita p;
    Finestra& t = p.t();
    const Vista v(t);
    QMenuBar* barra = t.menuBar();

    apriMenu(Qt::Key_F10);
    QTRY_COMPARE(QApplication::focusWidget(), barra);
    premi(Qt::Key_Escape);
    QTRY_COMPARE(QApplication::focusWidget(), v.txtAnswer);
    QCOMPARE(barra->activeAction(), nullptr);
    premi(Qt::Key_7);
    QCOMPARE(v.txtAnswer->text(), QStringLiteral("7"));

    premi(Qt::Key_Return); // the verdict
    QCOMPARE(QApplication::focusWidget(), v.cmdNext);
    const QString totale = v.lblScore2->Caption();
    apriMenu(Qt::Key_F10);
    QTRY_COMPARE(QApplication::focusWidget(), barra);
    premi(Qt::Key_N, Qt::AltModifier); // the bar keeps cmdNext's access key
    QVERIFY(v.cmdNext->isEnabled());
    premi(Qt::Key_Return); // opens the first item's drop-down
    QTRY_VERIFY(QApplication::activePopupWidget());
    premi(Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    premi(Qt::Key_Escape);
    QTRY_COMPARE(QApplication::focusWidget(), v.cmdNext);
    QVERIFY(v.cmdNext->isEnabled()); // Enter on the bar did not pose a problem
    QCOMPARE(v.lblScore2->Caption(), totale);

    // F10 twice: the second gives the keyboard back.
    apriMenu(Qt::Key_F10);
    QTRY_COMPARE(QApplication::focusWidget(), barra);
    apriMenu(Qt::Key_F10);
    QTRY_COMPARE(QApplication::focusWidget(), v.cmdNext);
}

void TestTastiera::aWholeGameWithTheKeyboardAlone() {
    PartitaVera vera(7);
    Gioco& gioco = vera.gioco;

    Risponditore avvio({tasti(QStringLiteral("Anna")), tasto(Qt::Key_Return)});
    gioco.avvia();
    QVERIFY(avvio.finito());
    Finestra& t = dynamic_cast<Finestra&>(*gioco.forma());
    const Vista v(t);
    QVERIFY(QTest::qWaitForWindowActive(&t));

    for (int k = 0; k < 5; ++k) {
        QTRY_VERIFY(QApplication::focusWidget());
        QWidget* f = QApplication::focusWidget();
        QCOMPARE(f, v.txtAnswer);
        QTest::keyClicks(
            f, QString::number(k % 2 ? gioco.tavola()->stato().risultato : gioco.tavola()->stato().risultato + 1));
        QTest::keyClick(f, Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    QCOMPARE(v.lblScore2->Caption(), QStringLiteral("5"));
    QCOMPARE(v.lblScore->Caption(), QStringLiteral("2"));

    // Alt+X, then Enter: the default No keeps the game.
    {
        Risponditore r({tasto(Qt::Key_Return)});
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::AltModifier);
        QTRY_VERIFY(r.finito());
        QTRY_VERIFY(!QApplication::activeModalWidget());
    }
    QVERIFY(t.isVisible());
    t.activateWindow(); // what the window manager does when a dialog closes
    QVERIFY(QTest::qWaitForWindowActive(&t));
    QTRY_VERIFY(QApplication::focusWidget());
    // Tab reaches the exit button. Its handler is then called directly, not
    // by Enter: the test's End throws, and an exception must not cross Qt's
    // event dispatch. The confirmation is answered by keys: Yes, then the
    // farewell.
    for (int k = 0; k < 3 && QApplication::focusWidget() != v.cmdExit; ++k)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), v.cmdExit);
    Risponditore r({tasto(Qt::Key_S), tasto(Qt::Key_Return)});
    QVERIFY_THROWS_EXCEPTION(FineProgramma, gioco.tavola()->cmdExit_Click());
    QCOMPARE(r.titoli.value(1), QStringLiteral("Data 18/12/26"));
}

// Enter held down for two seconds: its press, then the auto-repeats the
// system sends, all to the widget with the focus. The press judges; the
// repeats neither judge nor pose a problem; the next real press poses one.
void TestTastiera::aKeyHeldDownActsOnce() {
    Partita p;
    const Vista v = p.v();
    const auto problema = [&] {
        return v.lblnum2->Caption() + "/" + v.lbldeno->Caption() + "/" + v.lblnum1->Caption();
    };
    const auto tieni = [&](int ripetizioni) {
        for (int k = 0; k <= ripetizioni; ++k) {
            QKeyEvent giu(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), k > 0);
            QApplication::sendEvent(p.fuoco(), &giu);
        }
        QKeyEvent su(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(p.fuoco(), &su);
    };
    const QString primo = problema();
    p.digita(QString::number(p.flusso().stato().risultato));
    QCOMPARE(p.fuoco(), v.txtAnswer);
    tieni(18);
    QCOMPARE(v.lblScore2->Caption(), QStringLiteral("1"));
    QCOMPARE(v.lblScore->Caption(), QStringLiteral("1"));
    QVERIFY(v.cmdNext->isEnabled());
    QCOMPARE(problema(), primo);
    QCOMPARE(p.fuoco(), v.cmdNext);
    // The next press, held as well: one new problem, left unanswered.
    tieni(18);
    QVERIFY(!v.cmdNext->isEnabled());
    QCOMPARE(p.fuoco(), v.txtAnswer);
    QCOMPARE(v.txtAnswer->text(), QString());
    QCOMPARE(v.lblScore2->Caption(), QStringLiteral("1"));
    QVERIFY(v.lblMessage->Caption().isEmpty());
}

QTEST_MAIN(TestTastiera)
#include "tst_tastiera.moc"
