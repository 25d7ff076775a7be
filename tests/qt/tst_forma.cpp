// The Qt window keeps the contract of the forms run time: driven by a
// listener that records every event (no game behind it), with keys sent to
// whatever has the focus, as a keyboard sends them.

#include <QMenuBar>
#include <QTest>

#include "aiuto.h"

using namespace prova;

namespace {

// Records every event the window reports; Enter is taken when told so, and
// the key codes listed are cancelled.
class Ascolto : public forma::Eventi {
public:
    QStringList eventi;
    bool prendiInvio = false;
    QList<int> annulla;
    void Mostrata() override { eventi << QStringLiteral("Mostrata"); }
    void Resize() override { eventi << QStringLiteral("Resize"); }
    void Click(std::string_view c) override {
        eventi << QStringLiteral("Click ") + QString::fromUtf8(c.data(), int(c.size()));
    }
    void KeyPress(std::string_view c, Intero16& k, bool ripetuto) override {
        eventi << QStringLiteral("KeyPress %1 %2").arg(QString::fromUtf8(c.data(), int(c.size()))).arg(k) +
                      (ripetuto ? QStringLiteral(" ripetuto") : QString());
        if (annulla.contains(k)) k = 0;
    }
    bool Invio(bool ripetuto) override {
        eventi << QStringLiteral("Invio ") +
                      (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString()) +
                      (ripetuto ? QStringLiteral(" ripetuto") : QString());
        return prendiInvio;
    }
    void Tick(std::string_view t) override {
        eventi << QStringLiteral("Tick ") + QString::fromUtf8(t.data(), int(t.size()));
    }
    void Chiusura() override { eventi << QStringLiteral("Chiusura"); }
    void ChiestoTempo() override { eventi << QStringLiteral("ChiestoTempo"); }
};

} // namespace

class TestForma : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparaAspetto(); }
    void init();
    void cleanup();

    void theFirstShowAndTheStateAreReported();
    void focusIsGivenWhenTheCallReturns();
    void settingValuesMovesNoFocusAndRaisesNoEvent();
    void textRoundTripsAsUtf8();
    void enterGoesToTheFlowFirst_data();
    void enterGoesToTheFlowFirst();
    void keyCodes_data();
    void keyCodes();
    void aCancelledKeyNeverReachesTheBox();
    void clicksAndAccessKeys();
    void aCloseRequestClosesNothing();
    void lookupsOfMissingNamesThrow();
    void theTimerStartsAndStops();

private:
    QWidget* fuoco() const { return QApplication::focusWidget(); }
    std::unique_ptr<Finestra> f;
    Ascolto ascolto;
};

void TestForma::init() {
    ascolto = Ascolto{};
    f = std::make_unique<Finestra>();
    f->timer("Timer1").setEnabled(false);
    f->collega(&ascolto);
    f->Show();
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
}

void TestForma::cleanup() {
    f->collega(nullptr);
    f.reset();
}

void TestForma::theFirstShowAndTheStateAreReported() {
    QCOMPARE(ascolto.eventi, QStringList{QStringLiteral("Mostrata")});
    ascolto.eventi.clear();
    f->showMinimized();
    QTRY_VERIFY(f->Minimizzata());
    QVERIFY(ascolto.eventi.contains(QStringLiteral("Resize")));
    f->showNormal();
    QTRY_VERIFY(!f->Minimizzata());
    QCOMPARE(ascolto.eventi.count(QStringLiteral("Resize")), 2);
}

void TestForma::focusIsGivenWhenTheCallReturns() {
    f->pulsante("cmdNext").setEnabled(true);
    for (const char* nome : {"cmdNext", "txtAnswer", "cmdExit"}) {
        if (qstrcmp(nome, "txtAnswer") == 0) f->casella(nome).SetFocus();
        else f->pulsante(nome).SetFocus();
        QVERIFY2(fuoco() && fuoco()->objectName() == QLatin1String(nome), nome);
        QVERIFY(qstrcmp(nome, "txtAnswer") == 0 ? f->casella(nome).HasFocus() : f->pulsante(nome).HasFocus());
    }
}

void TestForma::settingValuesMovesNoFocusAndRaisesNoEvent() {
    f->pulsante("cmdExit").SetFocus();
    ascolto.eventi.clear();
    for (const disegno::Controllo& c : disegno::kControlli) {
        if (c.tipo != disegno::TipoControllo::Etichetta) continue;
        f->etichetta(c.nome).setCaption("123");
        f->etichetta(c.nome).setForeColor(0x0000FF);
        f->etichetta(c.nome).setNomeAccessibile("nome");
    }
    forma::Casella& box = f->casella("txtAnswer");
    box.setText("12");
    box.setDescrizione("Calcola");
    f->pulsante("cmdNext").setEnabled(true);
    f->pulsante("cmdNext").setEnabled(false);
    f->pulsante("cmdNext").setDescrizione("Nuovo");
    for (const disegno::RigaBarra& r : disegno::kBarre) {
        forma::Barra& b = f->barra(r.nome);
        for (int i = 1; i <= b.Count(); ++i) {
            b.setVisible(i, i % 2 == 0);
            b.setFillColor(i, 0x80FF80);
            b.setBorderColor(i, 0);
        }
        b.setDescrizione("1 parte colorata su 2");
    }
    f->setCaption("Vorbellare");
    f->annuncia("Mancano 5 minuti");
    QApplication::processEvents();
    QCOMPARE(fuoco()->objectName(), QStringLiteral("cmdExit"));
    QCOMPARE(ascolto.eventi, QStringList());
    QCOMPARE(box.Text(), std::string("12"));
}

void TestForma::textRoundTripsAsUtf8() {
    const std::string testo = "Esatto, è incredibile!!! \xF0\x9F\x98\x80";
    f->etichetta("lblMessage").setCaption(testo);
    QCOMPARE(f->etichetta("lblMessage").Caption(), testo);
    f->setCaption("Data 18/12/26 \u00e8");
    QCOMPARE(f->Caption(), std::string("Data 18/12/26 \u00e8"));
    QCOMPARE(f->windowTitle(), QStringLiteral("Data 18/12/26 è"));
}

void TestForma::enterGoesToTheFlowFirst_data() {
    QTest::addColumn<QString>("controllo");
    QTest::addColumn<int>("tasto");
    QTest::addColumn<int>("modificatori");
    QTest::addColumn<bool>("prende");
    for (const char* c : {"txtAnswer", "cmdNext", "cmdExit"})
        for (const auto& [nome, tasto, mod] : {std::tuple{"Invio", Qt::Key_Return, Qt::NoModifier},
                                               std::tuple{"Maiuscole", Qt::Key_Return, Qt::ShiftModifier},
                                               std::tuple{"Ctrl", Qt::Key_Return, Qt::ControlModifier},
                                               std::tuple{"Alt", Qt::Key_Return, Qt::AltModifier},
                                               std::tuple{"tastierino", Qt::Key_Enter, Qt::KeypadModifier}})
            for (bool prende : {true, false})
                QTest::addRow("%s %s %s", c, nome, prende ? "preso" : "lasciato")
                    << QString::fromLatin1(c) << int(tasto) << int(mod) << prende;
}

// Enter, with any modifier, reaches the flow before the control with the
// focus; when the flow takes it, the control never sees it (no key code
// reaches the box, no button clicks).
void TestForma::enterGoesToTheFlowFirst() {
    QFETCH(QString, controllo);
    QFETCH(int, tasto);
    QFETCH(int, modificatori);
    QFETCH(bool, prende);
    f->pulsante("cmdNext").setEnabled(true);
    if (controllo == QLatin1String("txtAnswer")) f->casella("txtAnswer").SetFocus();
    else f->pulsante(controllo.toStdString()).SetFocus();
    ascolto.eventi.clear();
    ascolto.prendiInvio = prende;
    QTest::keyClick(fuoco(), Qt::Key(tasto), Qt::KeyboardModifiers(modificatori));
    QVERIFY(!ascolto.eventi.isEmpty());
    QCOMPARE(ascolto.eventi.first(), QStringLiteral("Invio ") + controllo);
    if (prende) QCOMPARE(ascolto.eventi.size(), 1);
    else if (controllo == QLatin1String("txtAnswer") && !(modificatori & Qt::AltModifier))
        QCOMPARE(ascolto.eventi.size(), 2); // then the box's key code
}

void TestForma::keyCodes_data() {
    QTest::addColumn<int>("tasto");
    QTest::addColumn<int>("modificatori");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QStringList>("eventi");
    const auto kp = [](int c) { return QStringList{QStringLiteral("KeyPress txtAnswer %1").arg(c)}; };
    QTest::newRow("cifra") << int(Qt::Key_7) << 0 << "7" << kp('7');
    QTest::newRow("lettera") << int(Qt::Key_A) << 0 << "a" << kp('a');
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 0 << "\b" << kp(8);
    QTest::newRow("Invio") << int(Qt::Key_Return) << 0 << "\r"
                           << QStringList{QStringLiteral("Invio txtAnswer")} + kp(13);
    QTest::newRow("Maiuscole+Invio") << int(Qt::Key_Return) << int(Qt::ShiftModifier) << "\r"
                                     << QStringList{QStringLiteral("Invio txtAnswer")} + kp(13);
    QTest::newRow("Ctrl+Invio") << int(Qt::Key_Return) << int(Qt::ControlModifier) << "\r"
                                << QStringList{QStringLiteral("Invio txtAnswer")} + kp(10);
    QTest::newRow("Alt+Invio") << int(Qt::Key_Return) << int(Qt::AltModifier) << "\r"
                               << QStringList{QStringLiteral("Invio txtAnswer")};
    QTest::newRow("Ctrl+V") << int(Qt::Key_V) << int(Qt::ControlModifier) << "\x16" << kp(22);
    QTest::newRow("Canc") << int(Qt::Key_Delete) << 0 << "\x7f" << QStringList();
    QTest::newRow("freccia") << int(Qt::Key_Left) << 0 << "" << QStringList();
    QTest::newRow("F2") << int(Qt::Key_F2) << 0 << "" << QStringList{QStringLiteral("ChiestoTempo")};
}

// Only the keys that carry a character reach KeyPress, with its code.
void TestForma::keyCodes() {
    QFETCH(int, tasto);
    QFETCH(int, modificatori);
    QFETCH(QString, testo);
    QFETCH(QStringList, eventi);
    f->casella("txtAnswer").SetFocus();
    ascolto.eventi.clear();
    QTest::keyClick(fuoco(), Qt::Key(tasto), Qt::KeyboardModifiers(modificatori));
    Q_UNUSED(testo);
    QCOMPARE(ascolto.eventi, eventi);
}

void TestForma::aCancelledKeyNeverReachesTheBox() {
    f->casella("txtAnswer").SetFocus();
    ascolto.annulla = {'a', '5'};
    QTest::keyClicks(fuoco(), QStringLiteral("1a5"));
    QCOMPARE(f->casella("txtAnswer").Text(), std::string("1"));
}

// A button's click by its access key (an animated click), by the mouse, and
// the menu item `new`; a disabled button takes none.
void TestForma::clicksAndAccessKeys() {
    f->casella("txtAnswer").SetFocus();
    const auto clic = [&] { return ascolto.eventi.filter(QStringLiteral("Click ")); };
    ascolto.eventi.clear();
    QTest::keyClick(fuoco(), Qt::Key_N, Qt::AltModifier); // cmdNext is disabled
    QTest::qWait(300);
    QCOMPARE(clic(), QStringList());
    QTest::keyClick(fuoco(), Qt::Key_X, Qt::AltModifier);
    QTRY_COMPARE(clic(), QStringList{QStringLiteral("Click cmdExit")});
    f->pulsante("cmdNext").setEnabled(true);
    QTest::keyClick(fuoco(), Qt::Key_N, Qt::AltModifier);
    QTRY_COMPARE(clic().size(), 2);
    QTest::mouseClick(Vista(*f).cmdExit, Qt::LeftButton);
    f->menuBar()->actions().at(1)->trigger();
    QCOMPARE(clic(), (QStringList{QStringLiteral("Click cmdExit"), QStringLiteral("Click cmdNext"),
                                  QStringLiteral("Click cmdExit"), QStringLiteral("Click new")}));
}

void TestForma::aCloseRequestClosesNothing() {
    ascolto.eventi.clear();
    QVERIFY(!f->close());
    QCOMPARE(ascolto.eventi, QStringList{QStringLiteral("Chiusura")});
    QVERIFY(f->isVisible());
}

void TestForma::lookupsOfMissingNamesThrow() {
    QVERIFY_THROWS_EXCEPTION(std::logic_error, f->etichetta("lblPunteggio"));
    QVERIFY_THROWS_EXCEPTION(std::logic_error, f->etichetta("txtAnswer")); // another kind
    QVERIFY_THROWS_EXCEPTION(std::logic_error, f->pulsante("lblnum1"));
    QVERIFY_THROWS_EXCEPTION(std::logic_error, f->barra("Shape10"));
    QVERIFY_THROWS_EXCEPTION(std::logic_error, f->timer("Timer2"));
    QVERIFY_THROWS_EXCEPTION(std::logic_error, f->casella("txtRisposta"));
}

// Timer1 as the design has it: one tick a second while enabled.
void TestForma::theTimerStartsAndStops() {
    forma::Timer& t = f->timer("Timer1");
    const Vista v(*f);
    QVERIFY(!t.Enabled());
    t.setEnabled(true);
    QVERIFY(t.Enabled() && v.Timer1->isActive());
    QCOMPARE(v.Timer1->interval(), disegno::kTimer1.intervallo);
    t.setEnabled(false);
    QVERIFY(!t.Enabled() && !v.Timer1->isActive());
    // A new window's timer runs from the start, as the design says.
    QVERIFY(Vista(Finestra()).Timer1->isActive() == disegno::kTimer1.abilitato);
}

QTEST_MAIN(TestForma)
#include "tst_forma.moc"
