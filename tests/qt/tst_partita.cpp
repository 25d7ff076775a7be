// Playing a game: the answer box's key filter, judging and the counters,
// the exit confirmation and the countdown, driven as a pupil would.

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include "aiuto.h"
#include "runtime/qt/dialoghi_qt.h"
#include "runtime/qt/piattaforma_qt.h"
#include "runtime/qt/colori.h"

using namespace prova;

class TestPartita : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparaAspetto(); }
    void init() { partita = std::make_unique<Partita>(); }
    void cleanup() { partita.reset(); }

    void keyFilter_data();
    void keyFilter();
    void otherWaysIntoTheBox_data();
    void otherWaysIntoTheBox();
    void anAssistiveTechnologyCannotSetLetters();
    void judging_data();
    void judging();
    void aWholeGameByKeyboard();
    void theCaretStopsBlinkingWhenLeftAlone();

    void exitDeclinedChangesNothing();
    void exitConfirmedSaysGoodbyeAndEnds();
    void exitOnTheRealMessageBox_data();
    void exitOnTheRealMessageBox();
    void closeButtonAsksTheSameConfirmation();

    void theClockCountsUnderThePupilsConfirmation_data();
    void theClockCountsUnderThePupilsConfirmation();
    void theRealTimerTicksUnderTheConfirmation();
    void dialogsNeverPileUp();
    void theRealTimerTicks();

private:
    Finestra& t() { return partita->t(); }
    Tavola& flusso() { return partita->flusso(); }
    Vista v() { return partita->v(); }
    void inizia(const QString& testo) {
        v().txtAnswer->setFocus();
        v().txtAnswer->setText(testo);
    }
    std::unique_ptr<Partita> partita;
};

void TestPartita::keyFilter_data() {
    QTest::addColumn<QString>("prima");
    QTest::addColumn<int>("tasto");
    QTest::addColumn<int>("modificatori");
    QTest::addColumn<QString>("testo"); // the character the key carries
    QTest::addColumn<QString>("dopo");

    QTest::newRow("cifra") << "12" << int(Qt::Key_3) << 0 << "3"
                           << "123";
    QTest::newRow("zero") << "" << int(Qt::Key_0) << 0 << "0"
                          << "0";
    QTest::newRow("Backspace") << "12" << int(Qt::Key_Backspace) << 0 << "\b"
                               << "1";
    QTest::newRow("lettera") << "12" << int(Qt::Key_A) << 0 << "a"
                             << "12";
    QTest::newRow("maiuscola") << "12" << int(Qt::Key_E) << int(Qt::ShiftModifier) << "E"
                               << "12";
    QTest::newRow("spazio") << "12" << int(Qt::Key_Space) << 0 << " "
                            << "12";
    QTest::newRow("meno") << "12" << int(Qt::Key_Minus) << 0 << "-"
                          << "12";
    QTest::newRow("punto") << "12" << int(Qt::Key_Period) << 0 << "."
                           << "12";
    QTest::newRow("virgola") << "12" << int(Qt::Key_Comma) << 0 << ","
                             << "12";
    QTest::newRow("più") << "12" << int(Qt::Key_Plus) << 0 << "+"
                         << "12";
    QTest::newRow("lettera accentata") << "12" << int(Qt::Key_unknown) << 0 << "è"
                                       << "12";
    // Ctrl+V pastes, as Shift+Insert does, where the box then holds at most
    // four digits (the clipboard holds 99).
    QTest::newRow("Ctrl+V") << "12" << int(Qt::Key_V) << int(Qt::ControlModifier) << "\x16"
                            << "1299";
    QTest::newRow("Ctrl+A poi cifra") << "12" << int(Qt::Key_A) << int(Qt::ControlModifier) << "\x01"
                                      << "12";
    QTest::newRow("Esc") << "12" << int(Qt::Key_Escape) << 0 << "\x1b"
                         << "12";
    QTest::newRow("quinta cifra") << "1234" << int(Qt::Key_5) << 0 << "5"
                                  << "1234";
    QTest::newRow("Home e Canc") << "12" << int(Qt::Key_Delete) << 0 << "\x7f"
                                 << "2";
}

void TestPartita::keyFilter() {
    QFETCH(QString, prima);
    QFETCH(int, tasto);
    QFETCH(int, modificatori);
    QFETCH(QString, testo);
    QFETCH(QString, dopo);

    QGuiApplication::clipboard()->setText(QStringLiteral("99"));
    inizia(prima);
    if (tasto == Qt::Key_Delete) QTest::keyClick(v().txtAnswer, Qt::Key_Home);
    QKeyEvent giu(QEvent::KeyPress, tasto, Qt::KeyboardModifiers(modificatori), testo);
    QApplication::sendEvent(v().txtAnswer, &giu);
    QCOMPARE(v().txtAnswer->text(), dopo);
    QVERIFY(v().lblMessage->Caption().isEmpty()); // nothing was judged
    QCOMPARE(v().lblScore2->Caption(), QStringLiteral("0"));
}

void TestPartita::otherWaysIntoTheBox_data() {
    QTest::addColumn<QString>("via");
    QTest::addColumn<QString>("contenuto");
    QTest::addColumn<QString>("dopo");
    for (const char* via : {"incolla", "Ctrl+V", "menu", "trascina", "metodo"}) {
        QTest::addRow("%s cifre", via) << via << "56"
                                       << "56";
        QTest::addRow("%s lettere", via) << via << "7a"
                                         << "";
        QTest::addRow("%s segno", via) << via << "-3"
                                       << "";
        QTest::addRow("%s troppo lungo", via) << via << "99999"
                                              << "9999";
        QTest::addRow("%s cifre di un'altra scrittura", via) << via << "١٢"
                                                             << "";
    }
}

void TestPartita::otherWaysIntoTheBox() {
    QFETCH(QString, via);
    QFETCH(QString, contenuto);
    QFETCH(QString, dopo);
    Casella* box = v().txtAnswer;
    inizia(QString());
    if (via == "incolla") {
        QGuiApplication::clipboard()->setText(contenuto);
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
    } else if (via == "Ctrl+V") {
        QGuiApplication::clipboard()->setText(contenuto);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    } else if (via == "menu") {
        QGuiApplication::clipboard()->setText(contenuto);
        box->paste(); // what the context menu's Paste calls
    } else if (via == "trascina") {
        QMimeData dati;
        dati.setText(contenuto);
        QDragEnterEvent entra(box->rect().center(), Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &entra);
        QDropEvent lascia(box->rect().center(), Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &lascia);
    } else {
        QInputMethodEvent evento;
        evento.setCommitString(contenuto);
        QApplication::sendEvent(box, &evento);
    }
    QCOMPARE(box->text(), dopo);
}

void TestPartita::anAssistiveTechnologyCannotSetLetters() {
    inizia(QStringLiteral("12"));
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(v().txtAnswer);
    QVERIFY(i);
    i->setText(QAccessible::Value, QStringLiteral("ciao"));
    QCOMPARE(v().txtAnswer->text(), QStringLiteral("12"));
    i->setText(QAccessible::Value, QStringLiteral("34"));
    QCOMPARE(v().txtAnswer->text(), QStringLiteral("34"));
    if (QAccessibleEditableTextInterface* e = i->editableTextInterface()) {
        e->insertText(0, QStringLiteral("x"));
        QCOMPARE(v().txtAnswer->text(), QStringLiteral("34"));
    }
}

void TestPartita::judging_data() {
    QTest::addColumn<QString>("digitato"); // typed, or put into the box from outside
    QTest::addColumn<bool>("daFuori");
    QTest::addColumn<QString>("casella"); // what the box then holds
    QTest::addColumn<QString>("verdetto");
    QTest::addColumn<quint32>("colore");        // 0x00BBGGRR
    QTest::addColumn<QStringList>("contatori"); // right, wrong, total
    const QString esatto = QStringLiteral("Esatto, è incredibile!!!"), sbagliato = QStringLiteral("Sbagliato!! 6");
    const quint32 blu = 0xFF0000, rosso = 0x0000FF;
    // The first problem of the test's game is 3/8 of 16: the answer is 6.
    QTest::newRow("giusta") << "6" << false << "6" << esatto << blu << QStringList{"1", "0", "1"};
    QTest::newRow("sbagliata") << "7" << false << "7" << sbagliato << rosso << QStringList{"0", "1", "1"};
    QTest::newRow("zeri davanti") << "0006" << false << "0006" << esatto << blu << QStringList{"1", "0", "1"};
    QTest::newRow("casella vuota: zero") << "" << false << "" << sbagliato << rosso << QStringList{"0", "1", "1"};
    QTest::newRow("quinta cifra rifiutata")
        << "00066" << false << "0006" << esatto << blu << QStringList{"1", "0", "1"};
    QTest::newRow("cinque cifre da fuori: quattro restano")
        << "65542" << true << "6554" << sbagliato << rosso << QStringList{"0", "1", "1"};
    QTest::newRow("lettere da fuori: rifiutate")
        << "6a" << true << "" << sbagliato << rosso << QStringList{"0", "1", "1"};
}

void TestPartita::judging() {
    QFETCH(QString, digitato);
    QFETCH(bool, daFuori);
    QFETCH(QString, casella);
    QFETCH(QString, verdetto);
    QFETCH(quint32, colore);
    QFETCH(QStringList, contatori);
    const Vista v(t());
    QCOMPARE(v.lblnum2->Caption() + QLatin1Char('/') + v.lbldeno->Caption() + QLatin1Char(' ') + v.lblnum1->Caption(),
             QStringLiteral("3/8 16"));

    if (daFuori) v.txtAnswer->setText(digitato);
    else partita->digita(digitato);
    QCOMPARE(v.txtAnswer->text(), casella);
    partita->invio();

    QCOMPARE(v.lblMessage->Caption(), verdetto);
    QCOMPARE(v.lblMessage->foreColor(), bgr(colore));
    QCOMPARE((QStringList{v.lblScore->Caption(), v.lblScore1->Caption(), v.lblScore2->Caption()}), contatori);
    QVERIFY(v.cmdNext->isEnabled());
    QCOMPARE(QApplication::focusWidget(), v.cmdNext);
    QCOMPARE(v.txtAnswer->text(), casella); // the typed answer stays
}

void TestPartita::aWholeGameByKeyboard() {
    Tavola& tv = flusso();
    const Vista v(t());
    const QList<bool> giuste{true, false, true, true, false, true, false, false, true, true};
    int esatte = 0, errate = 0;
    for (bool giusta : giuste) {
        QVERIFY(!v.cmdNext->isEnabled());
        const int r = tv.stato().risultato;
        QCOMPARE(r, v.lblnum1->Caption().toInt() * v.lblnum2->Caption().toInt() / v.lbldeno->Caption().toInt());
        partita->rispondi(giusta ? r : r + 3);
        giusta ? ++esatte : ++errate;
        QCOMPARE(v.lblMessage->Caption().startsWith(giusta ? "Esatto" : "Sbagliato"), true);
        QCOMPARE(v.lblScore->Caption(), QString::number(esatte));
        QCOMPARE(v.lblScore1->Caption(), QString::number(errate));
        QCOMPARE(v.lblScore2->Caption(), QString::number(esatte + errate));
        // The next Enter poses the next problem and changes no counter.
        partita->invio();
        QVERIFY(v.lblMessage->Caption().isEmpty());
        QCOMPARE(v.lblScore2->Caption(), QString::number(esatte + errate));
    }
    QCOMPARE(int(tv.stato().punteggio.esatte), esatte);
    QCOMPARE(int(tv.stato().punteggio.errate), errate);
}

// A game left waiting draws nothing but its clock: the caret stops blinking
// (and stays shown) a while after the last key, and blinks again at the next
// key, or when the focus moves on.
void TestPartita::theCaretStopsBlinkingWhenLeftAlone() {
    const Vista v = partita->v();
    const int piattaforma = QApplication::cursorFlashTime();
    QVERIFY(piattaforma > 0);
    auto* attesa = v.controllo<QTimer>(QStringLiteral("lampeggio"));
    QCOMPARE(attesa->interval(), Casella::kLampeggioMassimo);
    attesa->setInterval(30); // the while, shortened for the test
    partita->digita(QStringLiteral("4"));
    QTRY_COMPARE(QApplication::cursorFlashTime(), 0);
    QVERIFY(!v.txtAnswer->lampeggia());
    partita->digita(QStringLiteral("2"));
    QCOMPARE(QApplication::cursorFlashTime(), piattaforma);
    QVERIFY(v.txtAnswer->lampeggia());
    QCOMPARE(v.txtAnswer->text(), QStringLiteral("42"));
    QTRY_COMPARE(QApplication::cursorFlashTime(), 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != v.txtAnswer);
    QCOMPARE(QApplication::cursorFlashTime(), piattaforma);
}

void TestPartita::exitDeclinedChangesNothing() {
    Tavola& tv = flusso();
    const Vista v(t());
    partita->digita(QStringLiteral("7"));
    const QString problema = v.lblnum1->Caption() + v.lblnum2->Caption() + v.lbldeno->Caption();
    tv.Timer1_Timer();
    partita->dialoghi.risposte = {msg::No};
    tv.cmdExit_Click();
    const Chiamata& c = partita->dialoghi.chiamate.last();
    QCOMPARE(c.prompt, QStringLiteral("Vuoi veramente lasciarmi  ?"));
    QCOMPARE(c.titolo, QStringLiteral("Uscire dal programma"));
    QCOMPARE(c.pulsanti, 292);
    QCOMPARE(v.txtAnswer->text(), QStringLiteral("7"));
    QCOMPARE(v.lblnum1->Caption() + v.lblnum2->Caption() + v.lbldeno->Caption(), problema);
    QCOMPARE(v.lblScore2->Caption(), QStringLiteral("0"));
    QVERIFY(v.Timer1->isActive());
    tv.Timer1_Timer();
    QCOMPARE(v.lblconto->Caption(), QStringLiteral("00:14:58"));
}

void TestPartita::exitConfirmedSaysGoodbyeAndEnds() {
    Tavola& tv = flusso();
    const Vista v(t());
    for (int k = 0; k < 55; ++k) tv.Timer1_Timer();
    const int prima = partita->dialoghi.chiamate.size();
    partita->dialoghi.risposte = {msg::Yes};
    QVERIFY_THROWS_EXCEPTION(FineProgramma, tv.cmdExit_Click());
    QCOMPARE(partita->dialoghi.chiamate.size(), prima + 2);
    const Chiamata& addio = partita->dialoghi.chiamate.last();
    QCOMPARE(addio.prompt, QStringLiteral("Ciao a presto. Ore 845"));
    QCOMPARE(addio.titolo, QStringLiteral("Data 18/12/26"));
    QCOMPARE(addio.pulsanti, 0);
}

void TestPartita::exitOnTheRealMessageBox_data() {
    QTest::addColumn<int>("chiave");
    QTest::addColumn<bool>("esce");
    QTest::newRow("Invio: il No predefinito") << int(Qt::Key_Return) << false;
    QTest::newRow("N") << int(Qt::Key_N) << false;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << false;
    QTest::newRow("S: sì") << int(Qt::Key_S) << true;
}

void TestPartita::exitOnTheRealMessageBox() {
    QFETCH(int, chiave);
    QFETCH(bool, esce);
    QtDialoghi veri;
    Finestra finestra;
    Tavola tv(finestra, Servizi{veri, partita->piattaforma, partita->generatore});
    const Vista v(finestra);
    v.Timer1->stop();
    QString domanda;
    Risponditore r({[&](QWidget* w) {
                        domanda = qobject_cast<QMessageBox*>(w)->text();
                        tasto(Qt::Key(chiave))(w);
                    },
                    tasti(QString())});
    if (esce) {
        QVERIFY_THROWS_EXCEPTION(FineProgramma, tv.cmdExit_Click());
        QCOMPARE(r.titoli, (QList<QString>{QStringLiteral("Uscire dal programma"), QStringLiteral("Data 18/12/26")}));
    } else {
        tv.cmdExit_Click();
        QCOMPARE(r.titoli, QList<QString>{QStringLiteral("Uscire dal programma")});
    }
    QCOMPARE(domanda, QStringLiteral("Vuoi veramente lasciarmi  ?"));
}

void TestPartita::closeButtonAsksTheSameConfirmation() {
    partita->dialoghi.risposte = {msg::No};
    QVERIFY(!t().close());
    QVERIFY(t().isVisible());
    QCOMPARE(partita->dialoghi.chiamate.last().titolo, QStringLiteral("Uscire dal programma"));
}

void TestPartita::theClockCountsUnderThePupilsConfirmation_data() {
    QTest::addColumn<QString>("come");
    QTest::newRow("pulsante") << "pulsante";
    QTest::newRow("Alt+X") << "Alt+X";
    QTest::newRow("chiusura della finestra") << "chiusura";
}

// Whichever way the pupil asks to leave, the clock goes on under the
// question, and lblconto shows it.
void TestPartita::theClockCountsUnderThePupilsConfirmation() {
    QFETCH(QString, come);
    Tavola& tv = flusso();
    const Vista v(t());
    tv.Timer1_Timer();
    partita->dialoghi.chiamate.clear();
    QStringList mentre;
    partita->dialoghi.mentreAperto = [&](const Chiamata&) {
        tv.Timer1_Timer();
        mentre << v.lblconto->Caption();
        tv.Timer1_Timer();
        mentre << v.lblconto->Caption();
    };
    partita->dialoghi.risposte = {msg::No};
    if (come == QLatin1String("pulsante")) v.cmdExit->click();
    else if (come == QLatin1String("Alt+X")) QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::AltModifier);
    else QVERIFY(!t().close());
    // An access key clicks its button a moment later, as a pressed button.
    QTRY_COMPARE(partita->dialoghi.prompts(), QStringList{QStringLiteral("Vuoi veramente lasciarmi  ?")});
    QCOMPARE(mentre, (QStringList{QStringLiteral("00:14:58"), QStringLiteral("00:14:57")}));
    partita->dialoghi.mentreAperto = nullptr;
    tv.Timer1_Timer();
    QCOMPARE(v.lblconto->Caption(), QStringLiteral("00:14:56"));
    QCOMPARE(int(tv.stato().conto.restanti), 896);
}

// The real one-second timer goes on under the real confirmation, opened
// with Alt+X, and the time-out's own dialogs are the only ones that hold it.
void TestPartita::theRealTimerTicksUnderTheConfirmation() {
    PartitaVera vera;
    Risponditore avvio({tasti(QStringLiteral("Anna")), tasto(Qt::Key_Return)});
    vera.gioco.avvia();
    QVERIFY(avvio.finito());
    const Vista v(vera.t());
    QVERIFY(QTest::qWaitForWindowActive(&vera.t()));
    QString prima, dopo;
    Risponditore r({[&](QWidget* w) {
        prima = v.lblconto->Caption();
        QTest::qWait(3200);
        dopo = v.lblconto->Caption();
        QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Return); // No
    }});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::AltModifier);
    QTRY_VERIFY_WITH_TIMEOUT(r.finito(), 10000);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    const auto secondi = [](const QString& orologio) {
        const QStringList campi = orologio.split(QLatin1Char(':'));
        return campi.value(1).toInt() * 60 + campi.value(2).toInt();
    };
    QVERIFY2(secondi(prima) - secondi(dopo) >= 3, qPrintable(prima + QLatin1String(" → ") + dopo));
    QVERIFY(vera.t().isVisible());
}

void TestPartita::dialogsNeverPileUp() {
    Tavola& tv = flusso();
    const Vista v(t());
    for (int k = 0; k < 900; ++k) tv.Timer1_Timer();
    int aperte = 0, massimo = 0;
    DialoghiFinti& d = partita->dialoghi;
    d.chiamate.clear();
    d.mentreAperto = [&](const Chiamata&) {
        ++aperte;
        massimo = std::max(massimo, aperte);
        // Everything that could open another confirmation meanwhile.
        tv.Timer1_Timer();
        tv.cmdExit_Click();
        t().close();
        --aperte;
    };
    d.risposte = {msg::No, msg::No};
    tv.Timer1_Timer(); // tick 901
    QCOMPARE(massimo, 1);
    QCOMPARE(d.chiamate.size(), 3);
    QVERIFY(!d.rispostaMancante);
}

void TestPartita::theRealTimerTicks() {
    Tavola& tv = flusso();
    const Vista v(t());
    QCOMPARE(v.Timer1->interval(), 1000);
    QVERIFY(v.Timer1->isActive());
    QTRY_COMPARE_WITH_TIMEOUT(v.lblconto->Caption(), QStringLiteral("00:14:57"), 5000);
    QCOMPARE(int(tv.stato().conto.restanti), 897);
}

QTEST_MAIN(TestPartita)
#include "tst_partita.moc"
