// What the game does not load to start and play: no image plugin and no
// Qt Svg, from the name prompt through a problem answered in the painted
// window (its pictures, its icon, its pointers, its menu bar); and the menu
// bar's overflow button still shows the platform's arrow once it is needed.
// Each image plugin costs a library loaded and its memory at every start.

#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

#include "aiuto.h"
#include "runtime/qt/stile.h"

using namespace prova;

namespace {

// The libraries of this process that a lean start does without.
QStringList caricateDiTroppo() {
    QFile mappe(QStringLiteral("/proc/self/maps"));
    if (!mappe.open(QIODevice::ReadOnly)) qFatal("cannot read /proc/self/maps");
    QStringList trovate;
    for (const QByteArray& riga : mappe.readAll().split('\n')) {
        const int inizio = riga.indexOf('/');
        if (inizio < 0) continue;
        const QString file = QString::fromLocal8Bit(riga.mid(inizio));
        if ((file.contains(QStringLiteral("/imageformats/")) || file.contains(QStringLiteral("libQt6Svg"))) &&
            !trovate.contains(file))
            trovate << file;
    }
    return trovate;
}

} // namespace

class TestLeggero : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparaAspetto(); }
    void aGameLoadsNoImagePlugin();
    void theOverflowButtonShowsThePlatformsArrow();
};

void TestLeggero::aGameLoadsNoImagePlugin() {
    QCOMPARE(caricateDiTroppo(), QStringList());
    PartitaVera vera;
    Risponditore r({tasti(QStringLiteral("Anna")), tasto(Qt::Key_Return)});
    vera.gioco.avvia();
    QVERIFY(r.finito());
    Finestra& t = vera.t();
    QVERIFY(QTest::qWaitForWindowExposed(&t));
    const Vista v(t);
    QVERIFY(QTest::qWaitFor([&] { return !v.Image1->pixmap().isNull(); }, 5000));
    QVERIFY(!t.grab().isNull());
    QVERIFY(!t.windowIcon().pixmap(32).isNull());
    QTest::keyClicks(QApplication::focusWidget(), QString::number(vera.flusso().stato().risultato));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!t.grab().isNull());
    QCOMPARE(caricateDiTroppo(), QStringList());
}

// A bar too narrow for its items: the button that opens the rest shows the
// very arrow the platform's style draws.
void TestLeggero::theOverflowButtonShowsThePlatformsArrow() {
    QMainWindow finestra;
    for (const char* voce : {"Uno lungo", "Due lungo", "Tre lungo", "Quattro lungo", "Cinque lungo"})
        finestra.menuBar()->addMenu(QString::fromLatin1(voce))->addAction(QStringLiteral("voce"));
    finestra.setCentralWidget(new QWidget);
    finestra.resize(120, 80);
    finestra.show();
    QVERIFY(QTest::qWaitForWindowExposed(&finestra));
    auto* altre = finestra.menuBar()->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    QVERIFY(altre);
    QTRY_VERIFY(altre->isVisible());
    auto* stile = qobject_cast<QProxyStyle*>(QApplication::style());
    QVERIFY(stile);
    const QImage attesa =
        stile->baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton).pixmap(16).toImage();
    QVERIFY(!attesa.isNull());
    QCOMPARE(altre->icon().pixmap(16).toImage(), attesa);
    QCOMPARE(altre->icon().actualSize(QSize(64, 64)),
             stile->baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton).actualSize(QSize(64, 64)));
}

QTEST_MAIN(TestLeggero)
#include "tst_leggero.moc"
