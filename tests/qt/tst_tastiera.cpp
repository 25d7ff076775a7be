// The whole game with the keyboard alone: the name prompt, the problems,
// both confirmations, the menu and "Nuovo gioco".

#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

#include "aiuto.h"
#include "runtime/qt/qtservizi.h"

using namespace prova;

class TestTastiera : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registraCaratteri(); }
    void menu_data();
    void menu();
    void aWholeGameWithTheKeyboardAlone();
};

void TestTastiera::menu_data() {
    QTest::addColumn<int>("apri");
    QTest::newRow("F10") << int(Qt::Key_F10);
    QTest::newRow("Alt") << int(Qt::Key_Alt);
}

void TestTastiera::menu() {
    QFETCH(int, apri);
    Partita p;
    QPointer<Tavola> prima = &p.t();
    QMenuBar* barra = prima->menuBar();
    if (apri == Qt::Key_Alt) {
        QTest::keyPress(prima->txtAnswer, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(prima->txtAnswer, Qt::Key_Alt, Qt::NoModifier);
    } else {
        QTest::keyClick(prima->txtAnswer, Qt::Key_F10);
    }
    QTRY_VERIFY(barra->activeAction() == barra->actions().first());
    // Right reaches "Nuovo gioco", Enter chooses it.
    QWidget* dove = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : barra;
    QTest::keyClick(dove, Qt::Key_Right);
    QTRY_COMPARE(barra->activeAction()->text(), QStringLiteral("Nuovo gioco"));
    p.dialoghi.nomi.push_back(QStringLiteral("Bruno"));
    QSignalSpy caricata(p.gioco.get(), &Gioco::caricata);
    QTest::keyClick(QApplication::activePopupWidget() ? QApplication::activePopupWidget() : barra, Qt::Key_Return);
    QVERIFY(caricata.wait());
    QCOMPARE(p.t().lblnome1->Caption(), QStringLiteral("Bruno"));
}

void TestTastiera::aWholeGameWithTheKeyboardAlone() {
    PartitaVera vera(7);
    Gioco& gioco = vera.gioco;

    Risponditore avvio({tasti(QStringLiteral("Anna")), tasto(Qt::Key_Return)});
    gioco.avvia();
    QVERIFY(avvio.finito());
    Tavola& t = *gioco.tavola();
    QVERIFY(QTest::qWaitForWindowActive(&t));

    for (int k = 0; k < 5; ++k) {
        QTRY_VERIFY(QApplication::focusWidget());
        QWidget* f = QApplication::focusWidget();
        QCOMPARE(f, t.txtAnswer);
        QTest::keyClicks(f, QString::number(k % 2 ? t.risultato : t.risultato + 1));
        QTest::keyClick(f, Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    QCOMPARE(t.lblScore2->Caption(), QStringLiteral("5"));
    QCOMPARE(t.lblScore->Caption(), QStringLiteral("2"));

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
    // Tab to the exit button and Enter: Yes, then the farewell.
    for (int k = 0; k < 3 && QApplication::focusWidget() != t.cmdExit; ++k)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), t.cmdExit);
    Risponditore r({tasto(Qt::Key_S), tasto(Qt::Key_Return)});
    QVERIFY_THROWS_EXCEPTION(FineProgramma, t.cmdExit_Click());
    QCOMPARE(r.titoli.value(1), QStringLiteral("Data 18/12/26"));
}

QTEST_MAIN(TestTastiera)
#include "tst_tastiera.moc"
