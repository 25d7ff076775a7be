// The window under the desktop's themes: light, dark and high contrast, each
// palette as Qt 6.4 takes it from the platform theme, applied before the
// game starts or while it runs, as the platform applies it. Every text that
// the design leaves to a system colour reads at 4.5:1 or more on its fixed
// background in the grabbed window, the whole surface looks as it does under
// the light theme, and the menu bar and the dialogs follow the theme.

#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <map>

#include "aiuto.h"
#include "runtime/qt/colori.h"
#include "window/disegno.h"

using namespace prova;

namespace {

// A palette as a platform theme gives it: the colours of the active (and
// inactive) group and of the disabled group, in QPalette's order of roles
// from WindowText to PlaceholderText (NoRole left out).
QPalette tavolozza(const char* attivi, const char* disabilitati) {
    QPalette p;
    const auto gruppo = [&p](QPalette::ColorGroup g, const char* colori) {
        const QStringList c = QString::fromLatin1(colori).split(QLatin1Char(' '));
        int k = 0;
        for (int r = QPalette::WindowText; r < QPalette::NColorRoles; ++r) {
            if (r == QPalette::NoRole) continue;
            p.setColor(g, QPalette::ColorRole(r), QColor(QLatin1Char('#') + c.at(k++)));
        }
    };
    gruppo(QPalette::Active, attivi);
    gruppo(QPalette::Inactive, attivi);
    gruppo(QPalette::Disabled, disabilitati);
    return p;
}

// What Qt 6.4 gave the programs of this machine: the light row is Fusion's
// palette (Qt's GTK theme gives the same for Adwaita and, not knowing it
// for a dark one, for GTK's HighContrastInverse); the GTK row is
// QT_QPA_PLATFORMTHEME=gtk3 with GTK_THEME=Adwaita:dark; the KDE rows are
// Qt's KDE theme reading a kdeglobals with a Breeze-like dark scheme and
// with a high-contrast one (white on black, cyan selection).
const std::map<QString, QPalette>& temi() {
    static const std::map<QString, QPalette> t{
        {QStringLiteral("chiaro"),
         tavolozza("000000 efefef ffffff cacaca 9f9f9f b8b8b8 000000 ffffff 000000 ffffff efefef 767676 308cc6 ffffff "
                   "0000ff ff00ff f7f7f7 ffffdc 000000 000000",
                   "bebebe efefef ffffff cacaca bebebe b8b8b8 bebebe ffffff bebebe efefef efefef b1b1b1 919191 ffffff "
                   "0000ff ff00ff f7f7f7 ffffdc 000000 000000")},
        {QStringLiteral("GTK Adwaita scuro"),
         tavolozza("f0f0f0 323232 4b4b4b 2a2a2a 212121 262626 f0f0f0 4b4b4b f0f0f0 242424 323232 191919 308cc6 f0f0f0 "
                   "308cc6 ff00ff 2b2b2b ffffdc 000000 f0f0f0",
                   "828282 323232 4b4b4b 2a2a2a bebebe 262626 828282 4b4b4b 828282 323232 323232 252525 919191 f0f0f0 "
                   "308cc6 ff00ff 2b2b2b ffffdc 000000 f0f0f0")},
        {QStringLiteral("KDE scuro"),
         tavolozza("fcfcfc 31363b 181b1d 25292c 626c76 41484e fcfcfc ffffff fcfcfc 1b1e20 2a2e32 767676 3daee9 fcfcfc "
                   "1d99f3 9b59b6 232629 31363b fcfcfc 000000",
                   "626c76 31363b 181b1d 25292c 626c76 41484e 626c76 ffffff 626c76 31363b 31363b b1b1b1 41484e 25292c "
                   "1d99f3 9b59b6 232629 31363b fcfcfc 000000")},
        {QStringLiteral("KDE alto contrasto"),
         tavolozza("ffffff 000000 000000 000000 000000 000000 ffffff ffffff ffffff 000000 000000 767676 1aebff 000000 "
                   "ffff00 ff00ff 000000 000000 ffffff 000000",
                   "000000 000000 000000 000000 000000 000000 000000 ffffff 000000 000000 000000 b1b1b1 000000 000000 "
                   "ffff00 ff00ff 000000 000000 ffffff 000000")},
    };
    return t;
}

// A text in a rectangle of the grabbed image: its background is the colour
// most of the rectangle's pixels have, its text the pixel that stands out
// most from that background.
struct Colori {
    QColor sfondo, testo;
    double rapporto = 1;
};

Colori leggi(const QImage& immagine, const QRect& r) {
    std::map<QRgb, int> quanti;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) ++quanti[immagine.pixel(x, y)];
    Colori l;
    if (quanti.empty()) return l;
    l.sfondo = QColor(std::max_element(quanti.begin(), quanti.end(), [](const auto& a, const auto& b) {
                          return a.second < b.second;
                      })->first);
    l.testo = l.sfondo;
    for (const auto& [colore, n] : quanti) {
        const double c = contrasto(QColor(colore), l.sfondo);
        if (c > l.rapporto) {
            l.rapporto = c;
            l.testo = QColor(colore);
        }
    }
    return l;
}

// Where a label draws its caption, on the window's surface.
QRect testoDi(const Etichetta* e) {
    const int a = int(e->alignment()) | (e->wordWrap() ? int(Qt::TextWordWrap) : 0);
    return e->fontMetrics().boundingRect(e->contentsRect(), a, e->text()).intersected(e->rect()).translated(e->pos());
}

// Where a button draws its caption: under its 32-pixel picture, the block of
// both centred; clear of the focus ring.
QRect didascaliaDi(const Pulsante* b) {
    const int altezza = b->fontMetrics().height();
    const int alto = (b->height() - (32 + 2 + altezza)) / 2 + 32 + 2;
    return QRect(8, alto, b->width() - 16, altezza).translated(b->pos());
}

// The answer box inside its frame.
QRect dentroDi(const QWidget* w) { return w->geometry().adjusted(4, 4, -4, -4); }

} // namespace

class TestTemi : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup() { QApplication::setPalette(originale_); }

    void designTextsReadUnderEveryTheme_data();
    void designTextsReadUnderEveryTheme();
    void theMenuBarAndTheDialogsKeepTheTheme_data();
    void theMenuBarAndTheDialogsKeepTheTheme();

private:
    // The surface at each step of a short game: the problem posed, two
    // digits typed, the digits selected, the verdict given.
    void gioca(const std::function<void()>& dopoAvvio, QStringList* deboli, QList<QImage>& passi);

    QPalette originale_;
    QList<QImage> chiaro_; // the steps under the light theme
};

void TestTemi::initTestCase() {
    preparaAspetto();
    originale_ = QApplication::palette();
    // The caret shows, steadily, in every grab.
    QApplication::setCursorFlashTime(0);
    QApplication::setPalette(temi().at(QStringLiteral("chiaro")));
    gioca({}, nullptr, chiaro_);
    QApplication::setPalette(originale_);
}

void TestTemi::gioca(const std::function<void()>& dopoAvvio, QStringList* deboli, QList<QImage>& passi) {
    Partita p;
    if (dopoAvvio) dopoAvvio();
    const Vista v = p.v();
    v.Timer1->stop();
    v.lblconto->setCaption(QStringLiteral("00:15:00")); // the same clock in every grab
    QWidget* superficie = p.t().centralWidget();
    const auto leggibile = [&](const QImage& immagine, const QString& cosa, const QRect& dove) {
        const Colori l = leggi(immagine, dove);
        if (deboli && l.rapporto < 4.5)
            *deboli << QStringLiteral("%1: %2 on %3, %4:1")
                           .arg(cosa, l.testo.name(), l.sfondo.name())
                           .arg(l.rapporto, 0, 'f', 2);
    };

    // The problem: every label the design leaves to the window-text colour
    // (the verdict's colour is the game's), the empty box with its caret,
    // the disabled cmdNext, cmdExit, the fraction's line.
    QCOMPARE(QApplication::focusWidget(), v.txtAnswer);
    passi << superficie->grab().toImage();
    for (const disegno::Controllo& c : disegno::kControlli) {
        if (c.tipo != disegno::TipoControllo::Etichetta || c.colore || qstrcmp(c.nome, "lblMessage") == 0) continue;
        const Etichetta* e = v.controllo<Etichetta>(QLatin1String(c.nome));
        QVERIFY(!e->text().isEmpty());
        leggibile(passi.last(), QLatin1String(c.nome), testoDi(e));
    }
    leggibile(passi.last(), QStringLiteral("caret of txtAnswer"), dentroDi(v.txtAnswer));
    QVERIFY(!v.cmdNext->isEnabled());
    leggibile(passi.last(), QStringLiteral("cmdNext disabled"), didascaliaDi(v.cmdNext));
    leggibile(passi.last(), QStringLiteral("cmdExit"), didascaliaDi(v.cmdExit));
    const QColor linea = passi.last().pixelColor(v.Line2->geometry().center());
    if (deboli && contrasto(linea, qcolore(disegno::kSfondo)) < 4.5)
        *deboli << QStringLiteral("Line2: ") + linea.name();

    // Two digits in the box, then selected.
    p.digita(QStringLiteral("11"));
    passi << superficie->grab().toImage();
    leggibile(passi.last(), QStringLiteral("text of txtAnswer"), dentroDi(v.txtAnswer));
    v.txtAnswer->selectAll();
    passi << superficie->grab().toImage();
    const QFontMetrics m = v.txtAnswer->fontMetrics();
    QRect selezione(0, 0, m.horizontalAdvance(QStringLiteral("11")) / 2, m.ascent() / 2);
    selezione.moveCenter(v.txtAnswer->geometry().center());
    leggibile(passi.last(), QStringLiteral("selection in txtAnswer"), selezione);

    // The verdict: cmdNext enabled, with the focus.
    p.invio();
    QCOMPARE(QApplication::focusWidget(), v.cmdNext);
    passi << superficie->grab().toImage();
    leggibile(passi.last(), QStringLiteral("cmdNext"), didascaliaDi(v.cmdNext));

    // A bar whose border the design leaves to the window-text colour.
    Tavola& t = p.flusso();
    while (t.stato().caso != 3) t.cmdNext_Click();
    const QImage barra = superficie->grab().toImage();
    const QColor bordo = barra.pixelColor(v.barra(3).geometry().topLeft());
    if (deboli && contrasto(bordo, qcolore(disegno::kSfondo)) < 4.5)
        *deboli << QStringLiteral("Shape3: ") + bordo.name();
}

void TestTemi::designTextsReadUnderEveryTheme_data() {
    QTest::addColumn<QString>("tema");
    QTest::addColumn<bool>("durante"); // the theme changes while the game runs
    for (const auto& [nome, tavolozza] : temi()) {
        QTest::newRow(qPrintable(nome + QStringLiteral(", dall'avvio"))) << nome << false;
        QTest::newRow(qPrintable(nome + QStringLiteral(", durante il gioco"))) << nome << true;
    }
}

void TestTemi::designTextsReadUnderEveryTheme() {
    QFETCH(QString, tema);
    QFETCH(bool, durante);
    const QPalette& tavolozza = temi().at(tema);
    if (!durante) QApplication::setPalette(tavolozza);
    QStringList deboli;
    QList<QImage> passi;
    gioca(
        [&] {
            if (durante) QApplication::setPalette(tavolozza);
        },
        &deboli, passi);
    if (QTest::currentTestFailed()) return;
    QVERIFY2(deboli.isEmpty(), qPrintable(deboli.join(QStringLiteral("; "))));
    // Nothing on the surface follows the theme.
    QCOMPARE(passi.size(), chiaro_.size());
    for (int k = 0; k < passi.size(); ++k) {
        const QImage &a = passi[k], &b = chiaro_[k];
        QCOMPARE(a.size(), b.size());
        int diversi = 0;
        QPoint primo;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y) && diversi++ == 0) primo = QPoint(x, y);
        QVERIFY2(diversi == 0,
                 qPrintable(QStringLiteral("step %1: %2 pixels differ from the light theme, first at %3,%4")
                                .arg(k)
                                .arg(diversi)
                                .arg(primo.x())
                                .arg(primo.y())));
    }
}

void TestTemi::theMenuBarAndTheDialogsKeepTheTheme_data() {
    QTest::addColumn<QString>("tema");
    for (const auto& [nome, tavolozza] : temi()) QTest::newRow(qPrintable(nome)) << nome;
}

void TestTemi::theMenuBarAndTheDialogsKeepTheTheme() {
    QFETCH(QString, tema);
    const QPalette& tavolozza = temi().at(tema);
    QApplication::setPalette(tavolozza);
    Partita p;
    QMenuBar* barra = p.t().menuBar();
    QCOMPARE(barra->palette().color(QPalette::Window), tavolozza.color(QPalette::Window));
    QCOMPARE(barra->palette().color(QPalette::ButtonText), tavolozza.color(QPalette::ButtonText));
    // A message box of the game, over its window.
    QColor sfondo, testo;
    Risponditore r({[&](QWidget* w) {
        sfondo = w->palette().color(QPalette::Window);
        for (QLabel* l : w->findChildren<QLabel*>())
            if (l->text() == QLatin1String("Tempo scaduto")) testo = l->palette().color(QPalette::WindowText);
        QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Return);
    }});
    QtDialoghi().MsgBox("Tempo scaduto", msg::OKOnly);
    QVERIFY(r.finito());
    QCOMPARE(sfondo, tavolozza.color(QPalette::Window));
    QCOMPARE(testo, tavolozza.color(QPalette::WindowText));
}

QTEST_MAIN(TestTemi)
#include "tst_temi.moc"
