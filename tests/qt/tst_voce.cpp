// What a screen reader is told: the problem in words when it is posed, by a
// focus that reaches the answer box or by an announcement where the focus
// already stands there; the verdict with the score; the counters by name; the
// remaining time on F2 and at five minutes and one minute.
//
// A screen reader hears of a focus and of a notification that comes on
// screen as the widgets' own events happen: the tests watch those events.

#include <QAccessible>
#include <QTest>

#include "aiuto.h"
#include "exercises/parole.h"
#include "runtime/qt/annuncio.h"

using namespace prova;

namespace {

// The words of the problem on show, from what the screen shows.
QString problemaSulloSchermo(const Vista& v) {
    return QString::fromStdString(
        problemaInParole(v.lblnum2->Caption().toInt(), v.lbldeno->Caption().toInt(), v.lblnum1->Caption().toInt()));
}

// Watches the answer box take the focus (with what it holds and describes at
// that moment) and the announcement come on screen (with its words).
class Spia : public QObject {
public:
    Spia(QWidget* casella, QWidget* annuncio) : casella_(casella), annuncio_(annuncio) {
        casella->installEventFilter(this);
        annuncio->installEventFilter(this);
    }
    struct Fuoco {
        QString testo, descrizione;
    };
    QList<Fuoco> fuochi;
    QStringList annunci;
    void azzera() {
        fuochi.clear();
        annunci.clear();
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == casella_ && e->type() == QEvent::FocusIn)
            fuochi << Fuoco{casella_->property("text").toString(), casella_->accessibleDescription()};
        if (o == annuncio_ && e->type() == QEvent::Show) annunci << annuncio_->accessibleName();
        return false;
    }

private:
    QWidget* casella_;
    QWidget* annuncio_;
};

} // namespace

class TestVoce : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparaAspetto(); }
    void init() {
        partita = std::make_unique<Partita>();
        const Vista v = partita->v();
        spia = std::make_unique<Spia>(v.txtAnswer, v.controllo(QStringLiteral("annuncio")));
    }
    void cleanup() {
        spia.reset();
        partita.reset();
    }

    void theFirstProblemIsDescribedInWords();
    void theAnnouncementIsANotificationThatNobodySees();
    void aProblemIsToldWhicheverWayItIsPosed_data();
    void aProblemIsToldWhicheverWayItIsPosed();
    void theVerdictCarriesTheScore_data();
    void theVerdictCarriesTheScore();
    void f2SaysTheTimeAndIsNeverTyped();
    void theTimeIsToldAtFiveMinutesAndAtOneMinute();

private:
    std::unique_ptr<Partita> partita;
    std::unique_ptr<Spia> spia;
};

void TestVoce::theFirstProblemIsDescribedInWords() {
    const Vista v = partita->v();
    QCOMPARE(QApplication::focusWidget(), v.txtAnswer);
    QCOMPARE(v.txtAnswer->accessibleDescription(),
             problemaSulloSchermo(v) + QStringLiteral(". Scrivi il risultato e premi Invio."));
    QVERIFY(!v.txtAnswer->accessibleDescription().contains(QLatin1Char('/')));
    // What the screen shows is still the fraction in figures.
    QVERIFY(!v.lblnum2->Caption().isEmpty() && v.lblnum2->Caption().toInt() > 0);
}

void TestVoce::aProblemIsToldWhicheverWayItIsPosed_data() {
    QTest::addColumn<QString>("via");
    QTest::addColumn<bool>("annunciato"); // no focus arrives: the words are announced
    QTest::newRow("Invio dopo il verdetto") << "invio" << false;
    QTest::newRow("Alt+N dopo il verdetto") << "altN" << false;
    QTest::newRow("clic su Nuovo calcolo") << "clic" << false;
    QTest::newRow("Tab alla casella, poi Invio") << "tab" << true;
}

// Orca speaks the answer box when the focus reaches it, but not when the box's
// text changed first: the focus must arrive, with the new description, before
// the box is emptied. Where no focus arrives, the words are announced.
void TestVoce::aProblemIsToldWhicheverWayItIsPosed() {
    QFETCH(QString, via);
    QFETCH(bool, annunciato);
    const Vista v = partita->v();
    partita->rispondi(7);
    QCOMPARE(QApplication::focusWidget(), v.cmdNext);
    if (via == QLatin1String("tab")) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), v.txtAnswer);
    }
    spia->azzera();
    if (via == QLatin1String("altN")) QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
    else if (via == QLatin1String("clic")) QTest::mouseClick(v.cmdNext, Qt::LeftButton);
    else QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    QTRY_VERIFY(!v.cmdNext->isEnabled()); // an access key clicks a moment later, as the button shows pressed
    QCOMPARE(QApplication::focusWidget(), v.txtAnswer);
    QVERIFY(v.txtAnswer->text().isEmpty());
    const QString parole = problemaSulloSchermo(v);
    const QString descrizione = parole + QStringLiteral(". Scrivi il risultato e premi Invio.");
    QCOMPARE(v.txtAnswer->accessibleDescription(), descrizione);
    if (annunciato) {
        QCOMPARE(spia->annunci, QStringList{parole});
        QVERIFY(spia->fuochi.isEmpty());
    } else {
        QVERIFY(spia->annunci.isEmpty());
        // The focus arrives once, already describing the new problem, and
        // before the box is emptied.
        QCOMPARE(spia->fuochi.size(), 1);
        QCOMPARE(spia->fuochi[0].descrizione, descrizione);
        QCOMPARE(spia->fuochi[0].testo, QStringLiteral("7"));
    }
}

void TestVoce::theVerdictCarriesTheScore_data() {
    QTest::addColumn<bool>("esatta");
    QTest::addColumn<QString>("descrizione");
    QTest::newRow("esatta") << true
                            << "Esatto, è incredibile!!! Risposte esatte 1, errate 0, totali 1. "
                               "Premi Invio per un nuovo calcolo.";
    QTest::newRow("sbagliata") << false
                               << "Sbagliato!! %1. Risposte esatte 0, errate 1, totali 1. "
                                  "Premi Invio per un nuovo calcolo.";
}

void TestVoce::theVerdictCarriesTheScore() {
    QFETCH(bool, esatta);
    QFETCH(QString, descrizione);
    const Vista v = partita->v();
    const int risultato = partita->flusso().stato().risultato;
    partita->rispondi(esatta ? risultato : risultato + 1);
    QCOMPARE(QApplication::focusWidget(), v.cmdNext);
    QCOMPARE(v.cmdNext->accessibleDescription(), esatta ? descrizione : descrizione.arg(risultato));
    QCOMPARE(v.lblScore->accessibleName(), QStringLiteral("Risposte esatte: %1").arg(esatta ? 1 : 0));
    QCOMPARE(v.lblScore1->accessibleName(), QStringLiteral("Risposte errate: %1").arg(esatta ? 0 : 1));
    QCOMPARE(v.lblScore2->accessibleName(), QStringLiteral("Risposte totali: 1"));
}

void TestVoce::f2SaysTheTimeAndIsNeverTyped() {
    const Vista v = partita->v();
    for (int k = 0; k < 28; ++k) partita->flusso().Timer1_Timer();
    partita->digita(QStringLiteral("4"));
    spia->azzera();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    QCOMPARE(spia->annunci, QStringList{QStringLiteral("Mancano 14 minuti e 32 secondi")});
    QCOMPARE(QApplication::focusWidget(), v.txtAnswer);
    QCOMPARE(v.txtAnswer->text(), QStringLiteral("4"));
    QVERIFY(v.lblMessage->Caption().isEmpty());
    QCOMPARE(v.lblScore2->Caption(), QStringLiteral("0"));
}

void TestVoce::theTimeIsToldAtFiveMinutesAndAtOneMinute() {
    const Vista v = partita->v();
    partita->digita(QStringLiteral("12"));
    QList<int> quando;
    for (int tick = 1; tick <= 880; ++tick) {
        const qsizetype prima = spia->annunci.size();
        partita->flusso().Timer1_Timer();
        if (spia->annunci.size() > prima) quando << partita->flusso().stato().conto.restanti;
    }
    QCOMPARE(spia->annunci, (QStringList{QStringLiteral("Mancano 5 minuti"), QStringLiteral("Manca 1 minuto")}));
    QCOMPARE(quando, (QList<int>{300, 60}));
    // Nothing was taken from the pupil meanwhile.
    QCOMPARE(QApplication::focusWidget(), v.txtAnswer);
    QCOMPARE(v.txtAnswer->text(), QStringLiteral("12"));
}

void TestVoce::theAnnouncementIsANotificationThatNobodySees() {
    QWidget* annuncio = partita->v().controllo(QStringLiteral("annuncio"));
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(annuncio);
    QVERIFY(i);
    QCOMPARE(i->role(), QAccessible::Notification);
    QCOMPARE(annuncio->focusPolicy(), Qt::NoFocus);
    QVERIFY(annuncio->testAttribute(Qt::WA_TransparentForMouseEvents));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    QCOMPARE(i->text(QAccessible::Name), QStringLiteral("Mancano 15 minuti"));
    // It paints nothing: the window looks the same with it on screen.
    QVERIFY(annuncio->isVisible());
    const QImage con = partita->t().grab().toImage();
    annuncio->hide();
    QCOMPARE(partita->t().grab().toImage(), con);
}

QTEST_MAIN(TestVoce)
#include "tst_voce.moc"
