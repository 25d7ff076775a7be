// What the start settles before Qt reads its environment: the window system
// chosen from what the desktop offers, and scale factors below 1 made 1 as Qt
// would read them.

#include <QTest>

#include "runtime/qt/avvio.h"

using vorbello::fattoriAlmenoUno;
using vorbello::piattaformaDa;
using vorbello::sottoUno;

class TestAmbiente : public QObject {
    Q_OBJECT
private slots:
    void platformFromTheDesktop_data();
    void platformFromTheDesktop();
    void factorBelowOne_data();
    void factorBelowOne();
    void screenFactorsAtLeastOne_data();
    void screenFactorsAtLeastOne();
};

void TestAmbiente::platformFromTheDesktop_data() {
    QTest::addColumn<QByteArray>("scelta");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("wayland");
    QTest::addColumn<QByteArray>("attesa");
    QTest::newRow("X11 alone") << QByteArray() << QByteArray(":0") << QByteArray() << QByteArray("xcb");
    QTest::newRow("Wayland with Xwayland")
        << QByteArray() << QByteArray(":0") << QByteArray("wayland-0") << QByteArray("xcb");
    QTest::newRow("Wayland alone") << QByteArray() << QByteArray() << QByteArray("wayland-0") << QByteArray("wayland");
    QTest::newRow("the user's Wayland on a desktop with both")
        << QByteArray("wayland") << QByteArray(":0") << QByteArray("wayland-0") << QByteArray("wayland");
    QTest::newRow("the user's offscreen")
        << QByteArray("offscreen") << QByteArray() << QByteArray() << QByteArray("offscreen");
    QTest::newRow("nothing offered: Qt's own choice") << QByteArray() << QByteArray() << QByteArray() << QByteArray();
}

void TestAmbiente::platformFromTheDesktop() {
    QFETCH(QByteArray, scelta);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, wayland);
    QFETCH(QByteArray, attesa);
    QCOMPARE(piattaformaDa(scelta, display, wayland), attesa);
}

void TestAmbiente::factorBelowOne_data() {
    QTest::addColumn<QByteArray>("fattore");
    QTest::addColumn<bool>("sotto");
    QTest::newRow("a half") << QByteArray("0.5") << true;
    QTest::newRow("just below 1") << QByteArray("0.99") << true;
    QTest::newRow("zero") << QByteArray("0") << true;
    QTest::newRow("negative") << QByteArray("-2") << true;
    QTest::newRow("blanks around") << QByteArray(" 0.5 ") << true;
    QTest::newRow("one") << QByteArray("1") << false;
    QTest::newRow("two") << QByteArray("2") << false;
    QTest::newRow("a fraction above 1") << QByteArray("1.25") << false;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("a decimal comma, which Qt does not read") << QByteArray("0,5") << false;
    QTest::newRow("not a number") << QByteArray("piccolo") << false;
}

void TestAmbiente::factorBelowOne() {
    QFETCH(QByteArray, fattore);
    QFETCH(bool, sotto);
    QCOMPARE(sottoUno(fattore), sotto);
}

void TestAmbiente::screenFactorsAtLeastOne_data() {
    QTest::addColumn<QByteArray>("fattori");
    QTest::addColumn<QByteArray>("attesi");
    QTest::newRow("one screen") << QByteArray("0.5") << QByteArray("1");
    QTest::newRow("by position") << QByteArray("2;0.5;1.5") << QByteArray("2;1;1.5");
    QTest::newRow("by name") << QByteArray("HDMI-1=0.5;DP-1=2") << QByteArray("HDMI-1=1;DP-1=2");
    QTest::newRow("a name holding =") << QByteArray("a=b=0.75") << QByteArray("a=b=1");
    QTest::newRow("nothing below 1 is left alone") << QByteArray("HDMI-1=1.5;2") << QByteArray("HDMI-1=1.5;2");
    QTest::newRow("entries Qt ignores are kept") << QByteArray("x;;HDMI-1=") << QByteArray("x;;HDMI-1=");
}

void TestAmbiente::screenFactorsAtLeastOne() {
    QFETCH(QByteArray, fattori);
    QFETCH(QByteArray, attesi);
    QCOMPARE(fattoriAlmenoUno(fattori), attesi);
}

QTEST_APPLESS_MAIN(TestAmbiente)
#include "tst_ambiente.moc"
