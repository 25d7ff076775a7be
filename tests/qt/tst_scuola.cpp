// The school's own menu texts, from the machine's menu file found where the
// program looks for it (XDG_CONFIG_DIRS): each item as the school wrote it,
// as plain text and one line, cut when too long; the game's own texts where
// the file, the key or its value is missing or the file cannot be read. The
// reader's own cases are in the core's tests; here the menu is read as a
// screen reader reads it.

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

#include "aiuto.h"
#include "records/scuola.h"

using namespace prova;

namespace {
QTemporaryDir* sistema = nullptr; // stands for /etc/xdg
QString file() { return sistema->filePath(QString::fromUtf8(vorbello::kFileScuola)); }
QString q(const std::string& s) { return QString::fromStdString(s); }
} // namespace

class TestScuola : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        preparaAspetto();
        // The second directory holds no file: the first one is read.
        qputenv("XDG_CONFIG_DIRS", (sistema->path() + QStringLiteral(":/nonexistent-vorbello")).toLocal8Bit());
    }
    void cleanup() {
        QFile::remove(file());
        QDir(file()).removeRecursively();
    }
    void theMenuShowsTheSchoolsTexts_data();
    void theMenuShowsTheSchoolsTexts();
    void longTextsAllShowOnTheBar();
};

void TestScuola::theMenuShowsTheSchoolsTexts_data() {
    QTest::addColumn<QByteArray>("contenuto"); // the menu file; empty: no file
    QTest::addColumn<QStringList>("voci");     // recapito, scuola, sito, insegnante as the pupil reads them
    const TestiScuola nostri;
    const QString recapito = q(nostri.recapito), scuola = q(nostri.scuola), sito = q(nostri.sito),
                  insegnante = q(nostri.insegnante);
    const QStringList predefinite{recapito, scuola, sito, insegnante};
    QTest::newRow("nessun file") << QByteArray() << predefinite;
    QTest::newRow("tutte le voci, con punto e virgola e virgolette")
        << QByteArray("[menu]\nrecapito=Segreteria: 055 123456; fax 055 654321\n"
                      "scuola=Scuola \"Carlo Collodi\", Firenze\n"
                      "sito=www.collodi.example.it # sito nuovo\n"
                      "insegnante=maestra.rossi@collodi.example.it\n")
        << QStringList{"Segreteria: 055 123456; fax 055 654321", "Scuola \"Carlo Collodi\", Firenze",
                       "www.collodi.example.it # sito nuovo", "maestra.rossi@collodi.example.it"};
    QTest::newRow("una sola voce, le altre vuote o assenti")
        << QByteArray("[menu]\nsito=www.collodi.example.it\nscuola=\ninsegnante=   \n")
        << QStringList{recapito, scuola, "www.collodi.example.it", insegnante};
    QTest::newRow("accenti in UTF-8") << QByteArray("[menu]\nscuola=Scuola \xC3\xA8 citt\xC3\xA0\n")
                                      << QStringList{recapito, "Scuola è città", sito, insegnante};
    static const char utf16[] = "\xFF\xFE[\0m\0e\0n\0u\0]\0\r\0\n\0s\0c\0u\0o\0l\0a\0=\0C\0i\0t\0t\0\xE0\0\r\0\n\0";
    QTest::newRow("Blocco note, Unicode: UTF-16 con a capo di Windows")
        << QByteArray(utf16, sizeof utf16 - 1) << QStringList{recapito, "Città", sito, insegnante};
    QTest::newRow("markup e e commerciale come testo")
        << QByteArray("[menu]\nscuola=\"<b>Rossi & Bianchi</b>\"\n")
        << QStringList{recapito, "\"<b>Rossi & Bianchi</b>\"", sito, insegnante};
    QTest::newRow("troppo lunga") << QByteArray("[menu]\nsito=" + QByteArray(200, 'w') + "\n")
                                  << QStringList{recapito, scuola,
                                                 QString(kLunghezzaVoce, QLatin1Char('w')) + QChar(0x2026), insegnante};
    QTest::newRow("barre rovesciate e tabulazione")
        << QByteArray("[menu]\nrecapito=Via Roma 1\\tFirenze\tTel. 055\n")
        << QStringList{"Via Roma 1\\tFirenze Tel. 055", scuola, sito, insegnante};
    QTest::newRow("un'altra sezione") << QByteArray("[altro]\nscuola=Collodi\n") << predefinite;
    QTest::newRow("non leggibile: una cartella") << QByteArray("cartella") << predefinite;
}

void TestScuola::theMenuShowsTheSchoolsTexts() {
    QFETCH(QByteArray, contenuto);
    QFETCH(QStringList, voci);
    if (contenuto == "cartella") {
        QVERIFY(QDir().mkpath(file()));
    } else if (!contenuto.isEmpty()) {
        QFile f(file());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contenuto);
    }
    Partita p;
    QMenuBar* barra = p.t().menuBar();
    const QList<QAction*> azioni = barra->actions();
    QCOMPARE(azioni.size(), 5);
    // What a pupil reads, and hears: the accessible names of the items, with
    // no access key taken from the text.
    const auto letto = [](QAccessibleInterface* contenitore, QAction* a, int indice) {
        QAccessibleInterface* voce = contenitore->child(indice);
        return voce ? voce->text(QAccessible::Name) : a->text();
    };
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(barra);
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(azioni[0]->menu());
    QVERIFY(i && menu);
    const QStringList viste{letto(menu, azioni[0]->menu()->actions().value(0), 0), letto(i, azioni[2], 2),
                            letto(i, azioni[3], 3), letto(i, azioni[4], 4)};
    QCOMPARE(viste, voci);
    QCOMPARE(azioni[1]->text(), QStringLiteral("Nuovo gioco"));
    for (QAction* a : azioni) QVERIFY(a->shortcut().isEmpty());
}

// Three ordinary long texts, each under the limit: every item stands on the
// bar, none behind the bar's extension, the shortened ones whole as their
// tooltip and for a screen reader; the keyboard reaches the last one.
void TestScuola::longTextsAllShowOnTheBar() {
    const QStringList lunghi{QStringLiteral("Istituto Comprensivo Statale \"Carlo Collodi\" di Firenze"),
                             QStringLiteral("https://www.istitutocomprensivocollodi.example.edu.it/"),
                             QStringLiteral("maestra.annamaria.rossi@istitutocollodi.example.edu.it")};
    for (const QString& t : lunghi) QVERIFY(t.size() <= int(kLunghezzaVoce));
    {
        QFile f(file());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[menu]\nscuola=" + lunghi[0].toUtf8() + "\nsito=" + lunghi[1].toUtf8() +
                "\ninsegnante=" + lunghi[2].toUtf8() + "\n");
    }
    Partita p;
    QMenuBar* barra = p.t().menuBar();
    const QList<QAction*> azioni = barra->actions();
    QCOMPARE(azioni.size(), 5);
    if (auto* estensione = barra->findChild<QWidget*>(QStringLiteral("qt_menubar_ext_button")))
        QVERIFY2(!estensione->isVisible(), "an item hides behind the bar's extension");
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(barra);
    QVERIFY(i);
    for (int k = 0; k < azioni.size(); ++k) {
        const QRect r = barra->actionGeometry(azioni[k]);
        QVERIFY2(!r.isEmpty() && barra->rect().contains(r), qPrintable(azioni[k]->text()));
        if (k >= 2) {
            QCOMPARE(i->child(k)->text(QAccessible::Name), lunghi[k - 2]);
            QCOMPARE(azioni[k]->toolTip(), lunghi[k - 2]);
        }
    }
    // F10, then right to the last item: the keyboard stands on what shows.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    for (int k = 0; k < 4; ++k) QTest::keyClick(barra, Qt::Key_Right);
    QCOMPARE(barra->activeAction(), azioni[4]);
    QVERIFY(barra->rect().contains(barra->actionGeometry(azioni[4])));
    QTest::keyClick(barra, Qt::Key_Escape);
}

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QTemporaryDir cartella;
    sistema = &cartella;
    TestScuola prove;
    return QTest::qExec(&prove, argc, argv);
}
#include "tst_scuola.moc"
