// The window at device-pixel ratio 1 and 2: the ratio-2 window is the same
// window twice as large in device pixels, with every control in proportion,
// no text clipped and every picture drawn at the full resolution.
//
// The test measures the window in this process (ratio 1) and in a child
// process of its own started with QT_SCALE_FACTOR=2.

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "aiuto.h"
#include "runtime/qt/immagini.h"

using namespace prova;

namespace {

QJsonArray rettangolo(const QRect& r, qreal rapporto) {
    return {qRound(r.x() * rapporto), qRound(r.y() * rapporto), qRound(r.width() * rapporto),
            qRound(r.height() * rapporto)};
}

// Whether the label's text shows whole: a text on one line must have all
// its ink inside the label; a longer one, all its lines.
bool intero(const Etichetta* e) {
    const QRect dentro = e->contentsRect();
    const QFontMetrics m = e->fontMetrics();
    if (e->text().isEmpty()) return true;
    if (m.horizontalAdvance(e->text().trimmed()) <= dentro.width()) {
        const QRect inchiostro = m.tightBoundingRect(e->text().trimmed());
        return m.ascent() + inchiostro.top() >= 0 && m.ascent() + inchiostro.bottom() < dentro.height();
    }
    const QRect serve = m.boundingRect(dentro, int(e->alignment()) | Qt::TextWordWrap, e->text());
    return serve.height() <= dentro.height() && serve.width() <= dentro.width();
}

// What does not fit: the names of the controls whose text is clipped.
QStringList testiTagliati(const Vista& v) {
    QStringList tagliati;
    for (Etichetta* e : v.tavola.centralWidget()->findChildren<Etichetta*>())
        if (!intero(e)) tagliati << e->objectName();
    // The picture's side at the window's scale (32 at the design's).
    const int lato = qRound(32 * v.tavola.centralWidget()->width() / 952.0);
    for (Pulsante* b : {v.cmdNext, v.cmdExit}) {
        const int larghezza = b->fontMetrics().horizontalAdvance(QString(b->text()).remove(QLatin1Char('&')));
        if (larghezza > b->width() - 4 || lato + b->fontMetrics().height() > b->height()) tagliati << b->objectName();
    }
    if (v.txtAnswer->fontMetrics().horizontalAdvance(QStringLiteral("8888")) > v.txtAnswer->width())
        tagliati << v.txtAnswer->objectName();
    return tagliati;
}

// The window measured in device pixels.
QJsonObject misura() {
    preparaAspetto();
    Partita p;
    Finestra& t = p.t();
    const Vista v(t);
    // The longest texts the game shows.
    v.lblMessage->setCaption(QStringLiteral("Esatto, è incredibile!!!"));
    v.lblnum1->setCaption(QStringLiteral("180"));
    v.lblconto->setCaption(QStringLiteral("00:15:00"));
    const qreal r = t.devicePixelRatioF();
    QJsonObject controlli;
    for (QWidget* w : t.centralWidget()->findChildren<QWidget*>())
        if (!w->objectName().isEmpty()) controlli[w->objectName()] = rettangolo(w->geometry(), r);
    const QImage immagine = t.centralWidget()->grab().toImage();
    const QRect area = t.screen()->availableGeometry();
    const QPixmap cursore = t.centralWidget()->cursor().pixmap();
    return {
        {"rapporto", r},
        {"controlli", controlli},
        {"immagine", QJsonArray{immagine.width(), immagine.height()}},
        {"tagliati", QJsonArray::fromStringList(testiTagliati(v))},
        {"cursore", QJsonArray{cursore.width(), cursore.height()}},
        // Where the window stands from the top-left corner of the screen's
        // available area, and whether it is larger than the area.
        {"posizione", QJsonArray{t.frameGeometry().x() - area.x(), t.frameGeometry().y() - area.y()}},
        {"grande", t.frameGeometry().width() > area.width() || t.frameGeometry().height() > area.height()},
        {"cronometro", v.Image1->pixmap().width()},
        {"icona", t.windowIcon().pixmap(QSize(32, 32), r).width()},
        {"faccia", immagini::immagine(immagini::kSorride, 32, r).width()},
    };
}

// The rectangles at both ratios, in device pixels, for the Windows window's
// test to compare its own with: one line "ratio name x y w h" per control.
void scriviGeometria(std::initializer_list<const QJsonObject*> misure) {
    QFile file(QStringLiteral(VORBELLO_GEOMETRIA_QT));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        qWarning("cannot write %s", VORBELLO_GEOMETRIA_QT);
        return;
    }
    for (const QJsonObject* m : misure) {
        const QJsonObject controlli = (*m)["controlli"].toObject();
        for (const QString& nome : controlli.keys()) {
            const QJsonArray r = controlli[nome].toArray();
            file.write(QStringLiteral("%1 %2 %3 %4 %5 %6\n")
                           .arg((*m)["rapporto"].toDouble())
                           .arg(nome)
                           .arg(r[0].toInt())
                           .arg(r[1].toInt())
                           .arg(r[2].toInt())
                           .arg(r[3].toInt())
                           .toUtf8());
        }
    }
}

} // namespace

class TestHiDpi : public QObject {
    Q_OBJECT
private slots:
    void ratioTwoIsTheSameWindowTwiceAsLarge();
    void aSmallScreenGivesTheWindowASmallerScale_data();
    void aSmallScreenGivesTheWindowASmallerScale();
};

void TestHiDpi::aSmallScreenGivesTheWindowASmallerScale_data() {
    QTest::addColumn<int>("larghezza");
    QTest::addColumn<int>("altezza");
    QTest::addColumn<QString>("scala");
    QTest::newRow("a school laptop at 150 %, less its task bar and frame") << 1920 << 1000 << QStringLiteral("1.5");
    QTest::newRow("a small screen at 200 %") << 1366 << 768 << QStringLiteral("2");
    QTest::newRow("a small screen at 100 %") << 800 << 600 << QStringLiteral("1");
}

// On a screen whose available area is smaller than the window at the
// system's scale, the window takes the largest scale that fits: it stands
// whole within the area, in proportion, and no text is cut.
void TestHiDpi::aSmallScreenGivesTheWindowASmallerScale() {
    QFETCH(int, larghezza);
    QFETCH(int, altezza);
    QFETCH(QString, scala);
    QTemporaryDir cartella;
    QFile configurazione(cartella.filePath(QStringLiteral("schermo.json")));
    QVERIFY(configurazione.open(QIODevice::WriteOnly));
    configurazione.write(QStringLiteral("{\"screens\": [{\"name\": \"piccolo\", \"x\": 0, \"y\": 0, \"width\": %1, "
                                        "\"height\": %2, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}")
                             .arg(larghezza)
                             .arg(altezza)
                             .toUtf8());
    configurazione.close();
    QProcess figlio;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("QT_SCALE_FACTOR"), scala);
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"),
                    QStringLiteral("offscreen:configfile=") + configurazione.fileName());
    figlio.setProcessEnvironment(ambiente);
    figlio.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--misura")});
    QVERIFY(figlio.waitForFinished(60000));
    QCOMPARE(figlio.exitCode(), 0);
    const QJsonObject m = QJsonDocument::fromJson(figlio.readAllStandardOutput()).object();
    const double r = m["rapporto"].toDouble();
    QCOMPARE(r, scala.toDouble());
    QVERIFY2(!m["grande"].toBool(), "the window fits the available area");
    const QJsonArray dove = m["posizione"].toArray();
    QVERIFY(dove[0].toInt() >= 0 && dove[1].toInt() >= 0);
    const QJsonArray superficie = m["immagine"].toArray();
    const double quanto = superficie[0].toInt() / (952 * r);
    QVERIFY2(quanto < 1 && quanto > 0.5, qPrintable(QString::number(quanto)));
    QVERIFY(qAbs(superficie[1].toInt() - 667 * r * quanto) <= 2 * r);
    // As large as fits: the window reaches to within a pixel's scale of the
    // area's height or width.
    QCOMPARE(m["tagliati"].toArray(), QJsonArray());
    const QJsonObject c = m["controlli"].toObject();
    const QJsonArray esci = c["cmdExit"].toArray();
    QVERIFY(qAbs(esci[2].toInt() - 1935 / 15.0 * r * quanto) <= 2 * r);
}

void TestHiDpi::ratioTwoIsTheSameWindowTwiceAsLarge() {
    const QJsonObject uno = misura();
    QCOMPARE(uno["rapporto"].toDouble(), 1.0);

    QProcess figlio;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
    figlio.setProcessEnvironment(ambiente);
    figlio.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--misura")});
    QVERIFY(figlio.waitForFinished(60000));
    QCOMPARE(figlio.exitCode(), 0);
    const QJsonObject due = QJsonDocument::fromJson(figlio.readAllStandardOutput()).object();
    QCOMPARE(due["rapporto"].toDouble(), 2.0);

    QCOMPARE(uno["immagine"].toArray(), (QJsonArray{952, 667}));
    QCOMPARE(due["immagine"].toArray(), (QJsonArray{1904, 1334}));
    const QJsonObject c1 = uno["controlli"].toObject(), c2 = due["controlli"].toObject();
    QCOMPARE(c2.keys(), c1.keys());
    QVERIFY(c1.size() > 30);
    for (const QString& nome : c1.keys()) {
        const QJsonArray a = c1[nome].toArray(), b = c2[nome].toArray();
        for (int k = 0; k < 2; ++k) QCOMPARE(b[k].toInt(), 2 * a[k].toInt());                               // the place
        for (int k = 2; k < 4; ++k) QVERIFY2(qAbs(b[k].toInt() - 2 * a[k].toInt()) <= 2, qPrintable(nome)); // the size
    }
    scriviGeometria({&uno, &due});
    QCOMPARE(uno["tagliati"].toArray(), QJsonArray());
    QCOMPARE(due["tagliati"].toArray(), QJsonArray());
    // Pictures drawn at the full resolution, not enlarged.
    for (const char* chiave : {"cronometro", "icona", "faccia"}) {
        QCOMPARE(uno[chiave].toInt(), 32);
        QCOMPARE(due[chiave].toInt(), 64);
    }
    // The tests' screen holds the whole window at ratio 2.
    for (const QJsonObject& misurata : {uno, due}) {
        const QJsonArray dove = misurata["posizione"].toArray();
        QVERIFY(!misurata["grande"].toBool());
        QVERIFY2(dove[0].toInt() >= 0 && dove[1].toInt() >= 0,
                 qPrintable(QStringLiteral("the window stands at %1,%2").arg(dove[0].toInt()).arg(dove[1].toInt())));
    }
    QCOMPARE(uno["cursore"].toArray(), (QJsonArray{32, 32}));
    QCOMPARE(due["cursore"].toArray(), (QJsonArray{64, 64}));
}

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--misura") == 0) {
        std::fputs(QJsonDocument(misura()).toJson().constData(), stdout);
        return 0;
    }
    TestHiDpi prove;
    return QTest::qExec(&prove, argc, argv);
}

#include "tst_hidpi.moc"
