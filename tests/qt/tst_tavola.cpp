// The window as designed: every control at its place with its caption,
// font and colours, the nine bars, the menu, the focus order, the Enter and
// access-key routing, and what a new problem leaves on screen.

#include <QAccessible>
#include <QFile>
#include <QFontInfo>
#include <QTextDocument>
#include <climits>
#include <cmath>
#include <QProcess>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

#include "aiuto.h"
#include "records/record.h"
#include "runtime/qt/colori.h"
#include "runtime/qt/immagini.h"
#include "runtime/qt/trova.h"
#include "window/disegno.h"
#include "window/vista.h"

using namespace prova;

class TestTavola : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparaAspetto(); }
    void init() { partita = std::make_unique<Partita>(); }
    void cleanup() { partita.reset(); }

    void controlli_data();
    void controlli();
    void clientAreaAndBackground();
    void fontsResolveToInstalledFaces();
    void barre_data();
    void barre();
    void lineAndPicture();
    void menu();
    void pointers();
    void tabOrder();
    void buttonsShowTheirPictures();
    void theIconIsDrawnOncePerSize();
    void aFocusedButtonShowsAMarkThatStandsOut_data();
    void aFocusedButtonShowsAMarkThatStandsOut();
    void aNewProblemShowsExactlyOneBar();
    void theSameKindTwiceLeavesNothingFilledFromBefore();
    void renderedBarShowsItsColours();
    void enterRouting();
    void enterWithAModifier_data();
    void enterWithAModifier();
    void accessKeys();
    void autosizeLabelsGrowKeepingTheirCorner();
    void longPlayerNameWrapsInsideItsBox_data();
    void longPlayerNameWrapsInsideItsBox();
    void theRecordLineNeverCoversALabel_data();
    void theRecordLineNeverCoversALabel();
    void aLongPlayerNameDrawsOnlyInItsBox_data();
    void aLongPlayerNameDrawsOnlyInItsBox();
    void aControlMissingFromTheDesignStopsAtOnce_data();
    void aControlMissingFromTheDesignStopsAtOnce();

private:
    std::unique_ptr<Partita> partita;
};

void TestTavola::controlli_data() {
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QRect>("twip"); // L, T, W, H
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("carattere");
    QTest::addColumn<double>("punti");
    QTest::addColumn<bool>("grassetto");
    QTest::addColumn<bool>("corsivo");
    QTest::addColumn<QColor>("colore"); // invalid: the default text colour
    QTest::addColumn<bool>("centrato");
    QTest::addColumn<bool>("bordo");
    QTest::addColumn<bool>("adatta");
    QTest::addColumn<QString>("suggerimento");

    const QString ms = QStringLiteral("MS Sans Serif"), times = QStringLiteral("Times New Roman");
    const QColor d;
    auto riga = [&](const char* n, QRect r, const QString& t, const QString& f, double p, bool b, bool i, QColor c,
                    bool centro, bool bordo, bool adatta, const QString& tip = {}) {
        QTest::newRow(n) << QString::fromLatin1(n) << r << t << f << p << b << i << c << centro << bordo << adatta
                         << tip;
    };
    // Captions are those at design; the problem on show has replaced the
    // numbers and the clock by now, so those rows give the design font only.
    riga("Label9", {120, 480, 2415, 615}, "Calcola i ", ms, 18, true, false, d, true, false, false);
    riga("Label2", {4680, 600, 735, 495}, "di", ms, 18, true, false, d, true, false, false);
    riga("Label4", {7680, 240, 615, 975}, "=", "Arial", 48, true, false, d, true, false, false);
    riga("Label11(1)", {9000, 1440, 2295, 495}, "Tempo restante", ms, 12, true, false, bgr(0xFF8080), false, false,
         false);
    riga("Label7(0)", {840, 3840, 495, 615}, "A", ms, 18, true, false, d, false, false, false);
    riga("Label7(1)", {8040, 3840, 375, 495}, "B", ms, 18, true, false, d, false, false, false);
    riga("Label6", {480, 5280, 2565, 495}, "Risposte esatte", ms, 18, false, false, bgr(0x00C000), true, true, true);
    riga("Label1", {3480, 5400, 2520, 495}, "Risposte errate", ms, 18, false, false, bgr(0x0000FF), false, true, true);
    riga("Label3", {6840, 5280, 2340, 495}, "Risposte totali", ms, 18, false, false, bgr(0xFF0000), false, true, true);
    riga("lblScore", {1080, 6120, 555, 885}, "0", times, 36, true, false, d, true, true, true,
         QStringLiteral("Questo è il tuo punteggio. Forza con il  record"));
    riga("lblScore1", {4320, 6120, 540, 885}, "0", times, 36, true, false, bgr(0x0000FF), true, true, true);
    riga("lblScore2", {7800, 6000, 555, 885}, "0", times, 36, true, false, bgr(0xFF0000), true, true, true);
    riga("Label8", {9480, 5880, 2055, 735}, "Sfidante", ms, 18, true, false, bgr(0x00FF00), false, false, false);
    riga("Label12", {360, 8640, 2295, 375}, "Il record  è di ", ms, 18, false, false, bgr(0xC000C0), false, false,
         false);
    riga("Label13", {6960, 8640, 1455, 435}, "con punti", ms, 18, false, false, bgr(0xC000C0), false, false, true);
    riga("lblnum2", {2880, 0, 1575, 855}, QString(), ms, 24, true, false, d, true, false, false);
    riga("lbldeno", {2880, 960, 1575, 855}, QString(), ms, 24, true, false, d, true, false, false);
    riga("lblnum1", {6000, 480, 1695, 735}, QString(), ms, 24, true, false, d, false, false, false);
    riga("lblMessage", {1320, 2160, 6615, 615}, "", ms, 24, true, true, d, true, false, false);
    riga("lblconto", {9480, 1920, 1575, 495}, QString(), "Arial Black", 12, true, false, bgr(0xFF0000), false, true,
         false);
    riga("lblnome1", {9600, 6480, 1455, 615}, "Anna", ms, 18, true, false, bgr(0x00C000), false, false, false);
    riga("lblnome", {2760, 8640, 990, 435}, "", ms, 18, true, false, bgr(0xFF0000), false, false, true);
    riga("lblpunti", {8640, 8520, 135, 555}, "", ms, 24, false, false, bgr(0xC000C0), false, false, true);
}

void TestTavola::controlli() {
    QFETCH(QString, nome);
    QFETCH(QRect, twip);
    QFETCH(QString, testo);
    QFETCH(QString, carattere);
    QFETCH(double, punti);
    QFETCH(bool, grassetto);
    QFETCH(bool, corsivo);
    QFETCH(QColor, colore);
    QFETCH(bool, centrato);
    QFETCH(bool, bordo);
    QFETCH(bool, adatta);
    QFETCH(QString, suggerimento);

    auto* e = partita->t().findChild<Etichetta*>(nome);
    QVERIFY2(e, qPrintable(nome));
    QCOMPARE(e->pos(), QPoint(twip.x() / 15, twip.y() / 15));
    if (!adatta) QCOMPARE(e->size(), QSize(twip.width() / 15, twip.height() / 15));
    // A label that sizes to its caption keeps at least its design's size.
    else QCOMPARE(e->size(), e->sizeHint().expandedTo(QSize(twip.width() / 15, twip.height() / 15)));
    if (!testo.isNull()) QCOMPARE(e->Caption(), testo);
    QCOMPARE(e->font().family(), QFont::substitute(carattere)); // the face registered for it
    QCOMPARE(e->font().pixelSize(), qRound(punti * 96 / 72));
    QCOMPARE(e->font().bold(), grassetto);
    QCOMPARE(e->font().italic(), corsivo);
    if (colore.isValid()) QCOMPARE(e->foreColor(), colore);
    else QCOMPARE(e->foreColor(), QColor(Qt::black)); // the standard scheme's, whatever the theme
    QCOMPARE(bool(e->alignment() & Qt::AlignHCenter), centrato);
    QCOMPARE(e->frameShape() == QFrame::Box, bordo);
    QCOMPARE(e->adatta(), adatta);
    QCOMPARE(e->wordWrap(), !adatta);
    QCOMPARE(e->textFormat(), Qt::PlainText);
    QCOMPARE(e->toolTip(), suggerimento);
    QVERIFY(!e->autoFillBackground());
    QCOMPARE(e->focusPolicy(), Qt::NoFocus);
}

void TestTavola::clientAreaAndBackground() {
    Finestra& t = partita->t();
    const Vista v(t);
    QCOMPARE(t.centralWidget()->size(), QSize(952, 667));
    QCOMPARE(t.centralWidget()->palette().color(QPalette::Window), bgr(0xC0FFFF));
    QVERIFY(t.centralWidget()->autoFillBackground());
    QCOMPARE(t.windowFlags() & Qt::WindowMinimizeButtonHint, Qt::WindowMinimizeButtonHint);
    QVERIFY(!t.windowIcon().isNull());

    Casella* txt = v.txtAnswer;
    QCOMPARE(txt->geometry(), QRect(8760 / 15, 120 / 15, 2775 / 15, 1200 / 15));
    QCOMPARE(txt->maxLength(), 4);
    QCOMPARE(txt->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    QCOMPARE(txt->palette().color(QPalette::Base), bgr(0xC0FFC0));
    QCOMPARE(txt->font().family(), QFont::substitute(QStringLiteral("Arial")));
    QCOMPARE(txt->font().pixelSize(), 64);
    QVERIFY(txt->font().bold());
    QCOMPARE(txt->toolTip(), QStringLiteral("Inserisci il risultato e  premi il tasto  Invio"));

    QCOMPARE(v.cmdNext->geometry(), QRect(600 / 15, 7080 / 15, 1815 / 15, 1095 / 15));
    QCOMPARE(v.cmdNext->text(), QStringLiteral("&Nuovo calcolo"));
    QCOMPARE(v.cmdNext->faccia(), bgr(0x00FF00));
    QCOMPARE(v.cmdNext->toolTip(), QStringLiteral("Go"));
    QCOMPARE(v.cmdNext->font().pixelSize(), 11);
    QVERIFY(v.cmdNext->font().bold());
    QCOMPARE(v.cmdExit->geometry(), QRect(7080 / 15, 7200 / 15, 1935 / 15, 975 / 15));
    QCOMPARE(v.cmdExit->text(), QStringLiteral("E&xit"));
    QCOMPARE(v.cmdExit->faccia(), bgr(0xFFFF00));
    QCOMPARE(v.cmdExit->toolTip(), QStringLiteral("Ti prego resta ancora, forse riuscirai a farmi uscire "));
}

void TestTavola::fontsResolveToInstalledFaces() {
    // The faces the design names map to installed ones of the same kind.
    Finestra& t = partita->t();
    const Vista v(t);
    const QString sans = QFontInfo(v.controllo<Etichetta>(QStringLiteral("Label9"))->font()).family();
    const QString serif = QFontInfo(v.lblScore->font()).family();
    QVERIFY2(!sans.isEmpty() && sans != serif, qPrintable(sans + " / " + serif));
#ifndef Q_OS_WIN
    QCOMPARE(sans, QStringLiteral("Liberation Sans"));
    QCOMPARE(serif, QStringLiteral("Liberation Serif"));
    QCOMPARE(QFontInfo(v.txtAnswer->font()).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(QFontInfo(v.lblconto->font()).family(), QStringLiteral("DejaVu Sans"));
#endif
}

void TestTavola::barre_data() {
    QTest::addColumn<int>("k");
    QTest::addColumn<QList<int>>("sinistre");
    QTest::addColumn<QList<int>>("larghezze");
    QTest::addColumn<QColor>("bordo");
    QTest::addColumn<QList<QColor>>("riempimenti");

    const QColor testo = Qt::black; // the standard scheme's window text
    auto uguali = [](int n, int v) { return QList<int>(n, v); };
    auto colori = [](int n, quint32 c) { return QList<QColor>(n, bgr(c)); };
    QList<QColor> shape1 = colori(4, 0xFFFF00);
    shape1[0] = bgr(0xFF8080);
    QList<int> shape8 = uguali(10, 690);
    shape8.first() = shape8.last() = 675;

    QTest::newRow("Shape9 mezzi") << 9 << QList<int>{1440, 4570} << uguali(2, 3200) << testo << colori(2, 0xFFFFFF);
    QTest::newRow("Shape2 terzi") << 2 << QList<int>{1440, 3540, 5640} << uguali(3, 2115) << bgr(0x00C000)
                                  << colori(3, 0x000000);
    QTest::newRow("Shape1 quarti") << 1 << QList<int>{1440, 3000, 4560, 6120} << uguali(4, 1605) << bgr(0xFF0000)
                                   << shape1;
    QTest::newRow("Shape3 quinti") << 3 << QList<int>{1440, 2715, 3990, 5250, 6480} << uguali(5, 1290) << testo
                                   << colori(5, 0xFFC0C0);
    QTest::newRow("Shape4 sesti") << 4 << QList<int>{1440, 2475, 3495, 4545, 5595, 6600} << uguali(6, 1155)
                                  << bgr(0xC00000) << colori(6, 0xFF80FF);
    QTest::newRow("Shape5 settimi") << 5 << QList<int>{1440, 2295, 3195, 4095, 4995, 5895, 6795} << uguali(7, 915)
                                    << testo << colori(7, 0xFF8080);
    QTest::newRow("Shape6 ottavi") << 6 << QList<int>{1440, 2205, 3000, 3795, 4575, 5355, 6150, 6915} << uguali(8, 810)
                                   << bgr(0x000000) << colori(8, 0x80FFFF);
    QTest::newRow("Shape7 noni") << 7 << QList<int>{1440, 2160, 2880, 3600, 4275, 4965, 5640, 6315, 6960}
                                 << uguali(9, 735) << testo << colori(9, 0xFFFF80);
    QTest::newRow("Shape8 decimi") << 8 << QList<int>{1440, 2100, 2775, 3405, 4080, 4680, 5280, 5880, 6480, 7080}
                                   << shape8 << testo << colori(10, 0xFFFF80);
}

void TestTavola::barre() {
    QFETCH(int, k);
    QFETCH(QList<int>, sinistre);
    QFETCH(QList<int>, larghezze);
    QFETCH(QColor, bordo);
    QFETCH(QList<QColor>, riempimenti);

    // A fresh window, as it is created, before any problem.
    Partita nascosta(QStringLiteral("Anna"), false);
    Finestra t;
    const Vista v(t);
    Barra& b = v.barra(k);
    QCOMPARE(b.objectName(), QStringLiteral("Shape%1").arg(k));
    QCOMPARE(b.Count(), int(sinistre.size()));
    for (int i = 1; i <= b.Count(); ++i) {
        QCOMPARE(b(i).Left(), sinistre[i - 1]);
        QCOMPARE(b(i).Width(), larghezze[i - 1]);
        QVERIFY(b(i).Visible());
        QCOMPARE(qcolore(b(i).BorderColor()), bordo);
        QCOMPARE(qcolore(b(i).FillColor()), riempimenti[i - 1]);
    }
    QCOMPARE(b.geometry().topLeft(), QPoint(1440 / 15, 3840 / 15));
}

void TestTavola::lineAndPicture() {
    Finestra& t = partita->t();
    const Vista v(t);
    QCOMPARE(v.Line2->geometry(), QRect(2760 / 15, 840 / 15 - 2, (4440 - 2760) / 15, 5));
    QCOMPARE(v.Line2->palette().color(QPalette::Window), QColor(Qt::black));
    QCOMPARE(v.Image1->geometry(), QRect(8880 / 15, 1920 / 15, 32, 32));
    QCOMPARE(v.Image1->toolTip(), QStringLiteral("Clicca sotto di me per impostare il Timer"));
    QVERIFY(!v.Image1->pixmap().isNull());
}

void TestTavola::menu() {
    const QList<QAction*> voci = partita->t().menuBar()->actions();
    QCOMPARE(voci.size(), 5);
    QCOMPARE(voci[1]->objectName(), QStringLiteral("new"));
    QCOMPARE(voci[1]->text(), QStringLiteral("Nuovo gioco"));
    QVERIFY(!voci[1]->menu());
    QVERIFY(voci[0]->menu());
    QCOMPARE(voci[0]->menu()->actions().size(), 1);
    for (QAction* a : voci) {
        QVERIFY(a->isEnabled());
        QVERIFY(a->isVisible());
        QVERIFY(!a->isSeparator());
        QVERIFY(!a->text().isEmpty());
    }
}

void TestTavola::pointers() {
    Finestra& t = partita->t();
    const Vista v(t);
    QCOMPARE(t.centralWidget()->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(v.controllo<Etichetta>(QStringLiteral("Label9"))->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(v.txtAnswer->cursor().shape(), Qt::IBeamCursor);
    QCOMPARE(v.cmdExit->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(v.cmdNext->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(v.lblMessage->cursor().shape(), Qt::BitmapCursor);
    // The icon-shaped pointer is not the racing driver.
    QVERIFY(v.cmdNext->cursor().pixmap().toImage() != t.centralWidget()->cursor().pixmap().toImage());
    QCOMPARE(v.cmdNext->cursor().pixmap().toImage(), v.lblMessage->cursor().pixmap().toImage());
}

void TestTavola::tabOrder() {
    Finestra& t = partita->t();
    const Vista v(t);
    QVERIFY(QTest::qWaitForWindowActive(&t));
    v.cmdNext->setEnabled(true);
    v.cmdExit->setFocus();
    QTest::keyClick(v.cmdExit, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), v.cmdNext);
    QTest::keyClick(v.cmdNext, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), v.txtAnswer);
    QTest::keyClick(v.txtAnswer, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), v.cmdExit);
    // A disabled cmdNext is skipped.
    v.cmdNext->setEnabled(false);
    QTest::keyClick(v.cmdExit, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), v.txtAnswer);
}

void TestTavola::buttonsShowTheirPictures() {
    Finestra& t = partita->t();
    const Vista v(t);
    QCOMPARE(v.cmdNext->immagineAttuale(), immagini::kSeria); // disabled
    v.cmdNext->setEnabled(true);
    QCOMPARE(v.cmdNext->immagineAttuale(), immagini::kSorride);
    v.cmdNext->setDown(true);
    QCOMPARE(v.cmdNext->immagineAttuale(), immagini::kRide);
    v.cmdNext->setDown(false);
    QCOMPARE(v.cmdExit->immagineAttuale(), immagini::kDivieto);
    v.cmdExit->setDown(true);
    QCOMPARE(v.cmdExit->immagineAttuale(), immagini::kDivieto);
    // The three faces differ from one another when drawn.
    const QImage a = immagini::immagine(immagini::kSorride, 32, 1).toImage();
    const QImage b = immagini::immagine(immagini::kSeria, 32, 1).toImage();
    const QImage c = immagini::immagine(immagini::kRide, 32, 1).toImage();
    QVERIFY(a != b && b != c && a != c);
    QCOMPARE(a.size(), QSize(32, 32));
    // The bevel's rule in the core is the one Qt's colours follow, so the
    // window looks as it always has, and alike on every system.
    for (const Colore f : {0x0000FF00u, 0x00FFFF00u, 0x00C0C0C0u, 0x00123456u, 0x00FF80FFu}) {
        QCOMPARE(qcolore(vista::smussoChiaro(f)).rgb(), qcolore(f).lighter(170).rgb());
        QCOMPARE(qcolore(vista::smussoScuro(f)).rgb(), qcolore(f).darker(200).rgb());
    }
}

// Every window shares one icon, and each size of it is drawn once: asked
// again, for this window or another, it is the same picture.
void TestTavola::theIconIsDrawnOncePerSize() {
    Finestra& t = partita->t();
    Partita altra(QStringLiteral("Bruno"));
    for (int lato : {16, 24, 32, 48, 64}) {
        const QPixmap prima = t.windowIcon().pixmap(QSize(lato, lato), 1.0);
        const QPixmap dopo = altra.t().windowIcon().pixmap(QSize(lato, lato), 1.0);
        QCOMPARE(prima.size(), QSize(lato, lato));
        QCOMPARE(dopo.cacheKey(), prima.cacheKey());
    }
    // Drawn, not blank.
    const QImage disegno = t.windowIcon().pixmap(QSize(48, 48), 1.0).toImage();
    QVERIFY(disegno.pixelColor(24, 24).alpha() > 0);
}

void TestTavola::aFocusedButtonShowsAMarkThatStandsOut_data() {
    QTest::addColumn<QString>("pulsante");
    QTest::addColumn<int>("tab"); // Tab presses from the answer box after a verdict
    QTest::newRow("Nuovo calcolo, dopo il verdetto") << "cmdNext" << 0;
    QTest::newRow("Exit, con il Tab") << "cmdExit" << 2;
}

// After a verdict the focus is given to cmdNext by the program, not by Tab:
// the mark shows all the same.
void TestTavola::aFocusedButtonShowsAMarkThatStandsOut() {
    QFETCH(QString, pulsante);
    QFETCH(int, tab);
    const Vista v = partita->v();
    auto* b = v.controllo<Pulsante>(pulsante);
    const QImage senza = b->grab().toImage();
    partita->rispondi(1);
    for (int k = 0; k < tab; ++k) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), b);
    const QImage con = b->grab().toImage();
    const qreal r = con.devicePixelRatio();
    const QColor finestra = v.tavola.centralWidget()->palette().color(QPalette::Window);
    // The ring, 3 to 5 pixels in from the edge, on all four sides.
    for (QPoint punto : {QPoint(4, b->height() / 2), QPoint(b->width() - 5, b->height() / 2), QPoint(b->width() / 2, 4),
                         QPoint(b->width() / 2, b->height() - 5)}) {
        const QColor segno = con.pixelColor(punto * r);
        const QColor prima = senza.pixelColor(punto * r);
        QCOMPARE(prima, b->faccia());
        QVERIFY2(contrasto(segno, b->faccia()) >= 3.0, qPrintable(segno.name() + " on " + b->faccia().name()));
        QVERIFY2(contrasto(segno, finestra) >= 3.0, qPrintable(segno.name() + " on " + finestra.name()));
    }
    // Moving on takes the mark away.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != b);
    QCOMPARE(b->grab().toImage().pixelColor(QPoint(4, b->height() / 2) * r), b->faccia());
}

void TestTavola::aNewProblemShowsExactlyOneBar() {
    Finestra& t = partita->t();
    const Vista v(t);
    QSet<int> visti;
    for (int n = 0; n < 300; ++n) {
        partita->flusso().cmdNext_Click();
        int visibili = 0;
        for (int k = 1; k <= 9; ++k) {
            Barra& b = v.barra(k);
            bool qualcuno = false;
            for (int i = 1; i <= b.Count(); ++i) qualcuno = qualcuno || b(i).Visible();
            QCOMPARE(b.isVisible(), qualcuno);
            if (!qualcuno) continue;
            ++visibili;
            QCOMPARE(k, int(partita->flusso().stato().caso));
        }
        QCOMPARE(visibili, 1);
        Barra& b = v.barra(partita->flusso().stato().caso);
        const int nume = v.lblnum2->Caption().toInt();
        QCOMPARE(b.Count(), int(partita->flusso().stato().deno));
        for (int i = 1; i <= b.Count(); ++i) {
            QVERIFY(b(i).Visible());
            QCOMPARE(b(i).FillColor(), i <= nume ? Colore{0x80FF80} : Colore{0xFFFF00});
        }
        QCOMPARE(v.lbldeno->Caption().toInt(), int(partita->flusso().stato().deno));
        QCOMPARE(partita->flusso().stato().risultato,
                 v.lblnum1->Caption().toInt() * nume / partita->flusso().stato().deno);
        QVERIFY(v.txtAnswer->text().isEmpty());
        QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget() : t.focusWidget(), v.txtAnswer);
        QVERIFY(v.lblMessage->Caption().isEmpty());
        QVERIFY(!v.cmdNext->isEnabled());
        if (partita->flusso().stato().caso == 1) QCOMPARE(b(1).BorderColor(), Colore{0});
        if (partita->flusso().stato().caso == 2 || partita->flusso().stato().caso == 4)
            QCOMPARE(b(1).BorderColor(), kTestoFinestra);
        visti.insert(partita->flusso().stato().caso);
    }
    QCOMPARE(visti.size(), 9);
    // Bars never shown keep their design border.
    QCOMPARE(v.barra(3)(1).BorderColor(), kTestoFinestra);
    QCOMPARE(v.barra(6)(1).BorderColor(), Colore{0});
}

void TestTavola::theSameKindTwiceLeavesNothingFilledFromBefore() {
    Finestra& t = partita->t();
    const Vista v(t);
    int precedente = 0, volte = 0;
    for (int n = 0; n < 500 && volte < 5; ++n) {
        partita->flusso().cmdNext_Click();
        if (partita->flusso().stato().caso == precedente) ++volte;
        precedente = partita->flusso().stato().caso;
        Barra& b = v.barra(partita->flusso().stato().caso);
        QCOMPARE(b.pieni(), v.lblnum2->Caption().toInt());
    }
    QVERIFY(volte >= 5);
}

void TestTavola::renderedBarShowsItsColours() {
    Finestra& t = partita->t();
    const Vista v(t);
    for (int n = 0; n < 40; ++n) {
        partita->flusso().cmdNext_Click();
        const QImage immagine = t.centralWidget()->grab().toImage();
        Barra& b = v.barra(partita->flusso().stato().caso);
        const int nume = v.lblnum2->Caption().toInt();
        for (int i = 1; i <= b.Count(); ++i) {
            // Sample each segment where no neighbour overlaps it.
            const int da = i > 1 ? b(i - 1).Left() + b(i - 1).Width() : b(i).Left();
            const int a = i < b.Count() ? b(i + 1).Left() : b(i).Left() + b(i).Width();
            const QPoint punto((da + a) / 2 / 15, (3840 + 495 / 2) / 15);
            const QColor atteso = i <= nume ? bgr(0x80FF80) : bgr(0xFFFF00);
            QCOMPARE(immagine.pixelColor(punto), atteso);
        }
        // Outside the bar, the window's background.
        QCOMPARE(immagine.pixelColor(1440 / 15 - 3, 3900 / 15), bgr(0xC0FFFF));
    }
}

void TestTavola::enterRouting() {
    Finestra& t = partita->t();
    const Vista v(t);
    DialoghiFinti& d = partita->dialoghi;
    QVERIFY(QTest::qWaitForWindowActive(&t));
    const int prima = d.chiamate.size();

    // cmdNext disabled: Enter in the box judges.
    partita->invio();
    QVERIFY(!v.lblMessage->Caption().isEmpty());
    QVERIFY(v.cmdNext->isEnabled());
    QCOMPARE(QApplication::focusWidget(), v.cmdNext);

    // cmdNext enabled: Enter on it poses the next problem.
    partita->invio();
    QVERIFY(v.lblMessage->Caption().isEmpty());
    QVERIFY(!v.cmdNext->isEnabled());
    QCOMPARE(v.lblScore2->Caption(), QStringLiteral("1"));

    // Back in the box after a verdict, Enter still clicks cmdNext.
    partita->invio();
    v.txtAnswer->setFocus();
    QCOMPARE(QApplication::focusWidget(), v.txtAnswer);
    partita->invio();
    QVERIFY(v.lblMessage->Caption().isEmpty());
    QCOMPARE(v.lblScore2->Caption(), QStringLiteral("2"));

    // On cmdExit, Enter clicks cmdExit, with cmdNext enabled or not.
    QCOMPARE(d.chiamate.size(), prima);
    d.risposte = {msg::No, msg::No};
    v.cmdExit->setFocus();
    QTest::keyClick(v.cmdExit, Qt::Key_Return);
    QCOMPARE(d.chiamate.size(), prima + 1);
    QCOMPARE(d.chiamate.last().prompt, QStringLiteral("Vuoi veramente lasciarmi  ?"));
    partita->v().txtAnswer->setFocus();
    partita->invio(); // a verdict: cmdNext enabled
    v.cmdExit->setFocus();
    QTest::keyClick(v.cmdExit, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(d.chiamate.size(), prima + 2);
    QVERIFY(v.cmdNext->isEnabled()); // cmdNext was not clicked
}

void TestTavola::enterWithAModifier_data() {
    QTest::addColumn<int>("tasto");
    QTest::addColumn<int>("modificatori");
    QTest::addColumn<bool>("giudica"); // before a verdict
    const int invio = Qt::Key_Return, tastierino = Qt::Key_Enter, tn = Qt::KeypadModifier;
    QTest::newRow("Invio") << invio << 0 << true;
    QTest::newRow("Maiusc+Invio") << invio << int(Qt::ShiftModifier) << true;
    QTest::newRow("Ctrl+Invio") << invio << int(Qt::ControlModifier) << false;
    QTest::newRow("Alt+Invio") << invio << int(Qt::AltModifier) << false;
    QTest::newRow("Ctrl+Maiusc+Invio") << invio << int(Qt::ControlModifier | Qt::ShiftModifier) << false;
    QTest::newRow("Invio del tastierino") << tastierino << tn << true;
    QTest::newRow("Maiusc+Invio del tastierino") << tastierino << int(tn | Qt::ShiftModifier) << true;
    QTest::newRow("Ctrl+Invio del tastierino") << tastierino << int(tn | Qt::ControlModifier) << false;
    QTest::newRow("Alt+Invio del tastierino") << tastierino << int(tn | Qt::AltModifier) << false;
}

// Before a verdict only Enter (code 13) judges; after it, Enter with any
// modifier poses the next problem, also with the focus back in the box, and
// never judges the same answer again.
void TestTavola::enterWithAModifier() {
    QFETCH(int, tasto);
    QFETCH(int, modificatori);
    QFETCH(bool, giudica);
    Finestra& t = partita->t();
    const Vista v(t);
    const auto premi = [&] {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(tasto), Qt::KeyboardModifiers(modificatori));
    };

    partita->digita(QString::number(partita->flusso().stato().risultato));
    premi();
    QCOMPARE(v.lblScore2->Caption(), giudica ? QStringLiteral("1") : QStringLiteral("0"));
    QCOMPARE(v.cmdNext->isEnabled(), giudica);
    QCOMPARE(v.txtAnswer->text(), QString::number(partita->flusso().stato().risultato));
    if (!giudica) partita->invio();
    QCOMPARE(v.lblScore->Caption(), QStringLiteral("1"));
    QCOMPARE(QApplication::focusWidget(), v.cmdNext);

    // Tab takes the focus back to the box; the typed answer is still there.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), v.txtAnswer);
    premi();
    QCOMPARE(v.lblScore->Caption(), QStringLiteral("1"));
    QCOMPARE(v.lblScore2->Caption(), QStringLiteral("1"));
    QVERIFY(!v.cmdNext->isEnabled()); // the next problem is posed
    QVERIFY(v.lblMessage->Caption().isEmpty());
    QVERIFY(v.txtAnswer->text().isEmpty());
}

void TestTavola::accessKeys() {
    Finestra& t = partita->t();
    const Vista v(t);
    DialoghiFinti& d = partita->dialoghi;
    QVERIFY(QTest::qWaitForWindowActive(&t));

    // Alt+N does nothing while cmdNext is disabled.
    QTest::keyClick(v.txtAnswer, Qt::Key_N, Qt::AltModifier);
    QTest::qWait(200);
    QVERIFY(!v.cmdNext->isEnabled());
    QVERIFY(v.lblMessage->Caption().isEmpty());

    partita->invio();
    QVERIFY(v.cmdNext->isEnabled());
    QTest::keyClick(v.cmdNext, Qt::Key_N, Qt::AltModifier);
    QTRY_VERIFY(!v.cmdNext->isEnabled());
    QVERIFY(v.lblMessage->Caption().isEmpty());

    // Alt+X asks the exit confirmation at any time.
    d.risposte = {msg::No};
    const int prima = d.chiamate.size();
    QTest::keyClick(v.txtAnswer, Qt::Key_X, Qt::AltModifier);
    QTRY_COMPARE(d.chiamate.size(), prima + 1);
    QCOMPARE(d.chiamate.last().titolo, QStringLiteral("Uscire dal programma"));
}

void TestTavola::autosizeLabelsGrowKeepingTheirCorner() {
    Finestra& t = partita->t();
    const Vista v(t);
    const QPoint angolo = v.lblScore->pos();
    const int stretta = v.lblScore->width();
    v.lblScore->setCaption(QStringLiteral("123"));
    QCOMPARE(v.lblScore->pos(), angolo);
    QVERIFY(v.lblScore->width() > stretta);
    v.lblnome->setCaption(QStringLiteral("Una maestra dal nome molto lungo"));
    QCOMPARE(v.lblnome->pos(), QPoint(2760 / 15, 8640 / 15));
    QVERIFY(v.lblnome->width() > 990 / 15);
    // It shrinks again with a shorter caption, down to its design's size.
    v.lblnome->setCaption(QString());
    QCOMPARE(v.lblnome->size(), QSize(990 / 15, 435 / 15));
    // "0" in the score box: its design's size, the digit clear of the border.
    v.lblScore->setCaption(QStringLiteral("0"));
    QCOMPARE(v.lblScore->size(), QSize(555 / 15, 885 / 15));
}

void TestTavola::longPlayerNameWrapsInsideItsBox_data() {
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("mostrato");
    QTest::newRow("short") << QStringLiteral("Bea") << QStringLiteral("Bea");
    QTest::newRow("one long word") << QStringLiteral("Giovanni") << QStringLiteral("Giova…");
    QTest::newRow("a second line that would show half") << QStringLiteral("Anna Maria") << QStringLiteral("Anna…");
    QTest::newRow("many words") << QStringLiteral("Maria Giovanna Francesca") << QStringLiteral("Maria…");
}

// The challenger's box keeps the design's size and shows whole lines of
// whole letters: what does not fit ends with "…", and the whole name is
// the tooltip and what a screen reader says.
void TestTavola::longPlayerNameWrapsInsideItsBox() {
    QFETCH(QString, nome);
    QFETCH(QString, mostrato);
    Finestra& t = partita->t();
    const Vista v(t);
    v.lblnome1->setCaption(nome);
    QCOMPARE(v.lblnome1->geometry(), QRect(9600 / 15, 6480 / 15, 1455 / 15, 615 / 15));
    QCOMPARE(v.lblnome1->text(), mostrato);
    QCOMPARE(v.lblnome1->Caption(), nome);
    const QFontMetrics m = v.lblnome1->fontMetrics();
    QVERIFY(m.horizontalAdvance(v.lblnome1->text()) <= v.lblnome1->contentsRect().width());
    QVERIFY(m.height() <= v.lblnome1->contentsRect().height());
    if (mostrato == nome) {
        QVERIFY(!v.lblnome1->tagliata());
        QCOMPARE(v.lblnome1->accessibleName(), QString());
    } else {
        QVERIFY(v.lblnome1->tagliata());
        QCOMPARE(v.lblnome1->accessibleName(), nome);
        QVERIFY(v.lblnome1->toolTip().contains(nome.toHtmlEscaped()));
    }
    v.lblnome1->setCaption(QStringLiteral("Bea")); // the whole name again: the label's own words
    QCOMPARE(v.lblnome1->toolTip(), QString());
    QCOMPARE(v.lblnome1->accessibleName(), QString());
}

namespace {
// A name of about the length given, in words of five to nine letters.
QString nomeLungo(int lettere) {
    static const QStringList parole{QStringLiteral("Maria"), QStringLiteral("Giovanna"), QStringLiteral("Francesca"),
                                    QStringLiteral("Rossi"), QStringLiteral("Bianchi")};
    QString nome;
    for (int k = 0; nome.size() < lettere; ++k)
        nome += (nome.isEmpty() ? QString() : QStringLiteral(" ")) + parole[k % 5];
    return nome.left(lettere);
}

// The pixels of the design row, its left edge and width.
QPair<int, int> dalDisegno(const char* nome) {
    for (const disegno::Controllo& c : disegno::kControlli)
        if (qstrcmp(c.nome, nome) == 0) return {qRound(c.L / 15.0), qRound(c.W / 15.0)};
    qFatal("no design row %s", nome);
}

// The text a tooltip shows, markup read as Qt reads it.
QString testoSuggerimento(const QString& suggerimento) {
    if (!Qt::mightBeRichText(suggerimento)) return suggerimento;
    QTextDocument documento;
    documento.setHtml(suggerimento);
    return documento.toPlainText();
}
} // namespace

void TestTavola::theRecordLineNeverCoversALabel_data() {
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("punti");
    QTest::addColumn<bool>("nomeTagliato");
    QTest::addColumn<bool>("puntiTagliati");
    const QString cifre = QString(300, QLatin1Char('9'));
    QTest::newRow("nome di 30 lettere in quattro parole") << nomeLungo(30) << "120" << false << false;
    QTest::newRow("nome di 30 lettere, punti brevi") << nomeLungo(30) << "7" << false << false;
    QTest::newRow("nome di 200 lettere") << nomeLungo(200) << "120" << true << false;
    QTest::newRow("nome di 200 lettere che pare markup")
        << QStringLiteral("<b>") + nomeLungo(200) + QStringLiteral("</b> &amp;") << "120" << true << false;
    QTest::newRow("nome breve, punti lunghi") << "Anna" << cifre << false << true;
    QTest::newRow("nome di 200 lettere, punti lunghi") << nomeLungo(200) << cifre << true << true;
    QTest::newRow("nome breve, punti brevi") << "Anna"
                                             << "7" << false << false;
}

// The record line read from the record files as at every start: the name
// widens to the right, "con punti" and the points keep their distance from
// it, and where the window ends the name, then the points, are cut with
// "…", their whole text still their tooltip and what a screen reader hears.
void TestTavola::theRecordLineNeverCoversALabel() {
    QFETCH(QString, nome);
    QFETCH(QString, punti);
    QFETCH(bool, nomeTagliato);
    QFETCH(bool, puntiTagliati);
    Partita p(QStringLiteral("Anna"), false);
    for (const auto& [file, testo] : {std::pair{kFileNome, nome}, std::pair{kFilePunti, punti}}) {
        QFile f(p.piattaforma.cartella + QLatin1String(file));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(testo.toUtf8());
    }
    p.gioco->avvia();
    QVERIFY(QTest::qWaitForWindowActive(&p.t()));
    const Vista v = p.v();
    QWidget* superficie = v.tavola.centralWidget();
    const QStringList riga{QStringLiteral("Label12"), QStringLiteral("lblnome"), QStringLiteral("Label13"),
                           QStringLiteral("lblpunti")};
    // The line keeps its design's smallest gap between neighbours.
    int distanza = INT_MAX;
    for (int k = 1; k < riga.size(); ++k) {
        const auto prima = dalDisegno(qPrintable(riga[k - 1])), dopo = dalDisegno(qPrintable(riga[k]));
        distanza = std::min(distanza, dopo.first - (prima.first + prima.second));
    }
    QCOMPARE(distanza, 7);
    for (int k = 0; k < riga.size(); ++k) {
        const Etichetta* e = v.controllo<Etichetta>(riga[k]);
        QVERIFY2(superficie->rect().contains(e->geometry()), qPrintable(riga[k]));
        QVERIFY2(e->x() >= dalDisegno(qPrintable(riga[k])).first, qPrintable(riga[k]));
        if (k > 0) {
            const Etichetta* prima = v.controllo<Etichetta>(riga[k - 1]);
            QVERIFY2(e->x() >= prima->geometry().right() + 1 + distanza, qPrintable(riga[k]));
        }
        // Nothing else of the window under it.
        for (QWidget* altro : superficie->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (altro != e && altro->isVisible() && !altro->objectName().isEmpty())
                QVERIFY2(!altro->geometry().intersects(e->geometry()),
                         qPrintable(riga[k] + QStringLiteral(" covers ") + altro->objectName()));
        // Its text within it.
        QVERIFY2(e->fontMetrics().horizontalAdvance(e->text()) <= e->contentsRect().width(), qPrintable(riga[k]));
    }
    for (const auto& [e, testo, tagliata] :
         {std::tuple{v.lblnome, nome, nomeTagliato}, std::tuple{v.lblpunti, punti, puntiTagliati}}) {
        QVERIFY(e->Caption().contains(testo)); // held in its direction isolate
        QCOMPARE(e->tagliata(), tagliata);
        QCOMPARE(e->text().endsWith(QStringLiteral("…")), tagliata);
        QCOMPARE(e->text() == e->Caption(), !tagliata);
        QAccessibleInterface* voce = QAccessible::queryAccessibleInterface(e);
        QVERIFY(voce);
        QCOMPARE(voce->text(QAccessible::Name), e->Caption());
        QCOMPARE(testoSuggerimento(e->toolTip()), tagliata ? e->Caption() : QString());
    }
    // A 30-letter name moves "con punti" right, beyond its design's place.
    if (nome.size() == 30) QVERIFY(v.controllo<Etichetta>(QStringLiteral("Label13"))->x() > 6960 / 15);

    // A shorter record brings the line back to its design.
    v.lblnome->setCaption(QStringLiteral("Ugo"));
    v.lblpunti->setCaption(QStringLiteral("5"));
    for (const QString& n : riga) QCOMPARE(v.controllo<Etichetta>(n)->x(), dalDisegno(qPrintable(n)).first);
    QVERIFY(!v.lblnome->tagliata());
    QCOMPARE(v.lblnome->text(), QStringLiteral("Ugo"));
    QCOMPARE(v.lblnome->toolTip(), QString());
}

void TestTavola::aLongPlayerNameDrawsOnlyInItsBox_data() {
    QTest::addColumn<QString>("nome");
    QTest::newRow("30 lettere in quattro parole") << nomeLungo(30);
    QTest::newRow("una parola sola") << QStringLiteral("Mariagiovannafrancescarossi");
    QTest::newRow("200 lettere") << nomeLungo(200);
}

// The challenger's name breaks at blanks inside its fixed box: whatever it
// is, it changes no pixel outside that box, and no other label draws into it.
void TestTavola::aLongPlayerNameDrawsOnlyInItsBox() {
    QFETCH(QString, nome);
    const Vista v = partita->v();
    v.Timer1->stop();
    const int lampeggio = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0); // the caret the same in both pictures
    QWidget* superficie = v.tavola.centralWidget();
    v.lblnome1->setCaption(QString());
    const QImage senza = superficie->grab().toImage();
    v.lblnome1->setCaption(nome);
    const QImage con = superficie->grab().toImage();
    QApplication::setCursorFlashTime(lampeggio);
    const QRect scatola = v.lblnome1->geometry();
    QCOMPARE(scatola, QRect(9600 / 15, 6480 / 15, 1455 / 15, 615 / 15));
    int dentro = 0;
    for (int y = 0; y < con.height(); ++y) {
        for (int x = 0; x < con.width(); ++x) {
            const bool inScatola = scatola.contains(x, y);
            if (inScatola) QCOMPARE(senza.pixelColor(x, y), bgr(0xC0FFFF)); // nothing else draws here
            if (con.pixel(x, y) == senza.pixel(x, y)) continue;
            QVERIFY2(inScatola, qPrintable(QStringLiteral("the name drew at %1,%2").arg(x).arg(y)));
            ++dentro;
        }
    }
    QVERIFY(dentro > 100); // the name shows
}

void TestTavola::aControlMissingFromTheDesignStopsAtOnce_data() {
    QTest::addColumn<QString>("superficie"); // what the child's surface holds
    QTest::newRow("nessun controllo") << "vuota";
    QTest::newRow("un'etichetta semplice al posto della sua") << "QLabel";
}

namespace {
// The child process of the test below: looks for the label lblScore on a
// surface that does not provide it.
int senzaControllo(const QString& superficie, int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget s;
    if (superficie == QLatin1String("QLabel")) (new QLabel(&s))->setObjectName(QStringLiteral("lblScore"));
    trovaControllo<Etichetta>(&s, "lblScore");
    std::puts("still running");
    return 3;
}
} // namespace

void TestTavola::aControlMissingFromTheDesignStopsAtOnce() {
    QFETCH(QString, superficie);
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--senza-controllo"), superficie});
    QVERIFY(p.waitForFinished(20000));
    QCOMPARE(p.exitStatus(), QProcess::CrashExit);
    QVERIFY2(p.readAllStandardError().contains("Il disegno della finestra non ha il controllo lblScore"),
             "the message does not name the control");
    QVERIFY(!p.readAllStandardOutput().contains("still running"));
}

int main(int argc, char* argv[]) {
    if (argc > 2 && qstrcmp(argv[1], "--senza-controllo") == 0)
        return senzaControllo(QString::fromLatin1(argv[2]), argc, argv);
    QApplication app(argc, argv);
    TestTavola prove;
    return QTest::qExec(&prove, argc, argv);
}
#include "tst_tavola.moc"
