// The school's own menu texts, from the system-wide settings file: each
// item as the school wrote it, as plain text and one line, cut when too long;
// the game's own texts where the file, the key or its value is missing or
// the file cannot be read.

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "aiuto.h"
#include "window/scuola.h"

using namespace prova;

namespace {
QTemporaryDir* sistema = nullptr; // stands for /etc/xdg
QString file() { return sistema->filePath(QStringLiteral("vorbello.ini")); }
} // namespace

class TestScuola : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        preparaAspetto();
        QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, sistema->path());
    }
    void cleanup() {
        QFile::remove(file());
        QDir(file()).removeRecursively();
    }
    void theMenuShowsTheSchoolsTexts_data();
    void theMenuShowsTheSchoolsTexts();
};

void TestScuola::theMenuShowsTheSchoolsTexts_data() {
    QTest::addColumn<QByteArray>("contenuto"); // the settings file; empty: no file
    QTest::addColumn<QStringList>("voci");     // recapito, scuola, sito, insegnante as the pupil reads them
    const TestiScuola nostri;
    const QStringList predefinite{nostri.recapito, nostri.scuola, nostri.sito, nostri.insegnante};
    QTest::newRow("nessun file") << QByteArray() << predefinite;
    QTest::newRow("tutte le voci")
        << QByteArray("[menu]\nrecapito=Segreteria: 055 123456\nscuola=Scuola Primaria Collodi, Firenze\n"
                      "sito=www.collodi.example.it\ninsegnante=maestra.rossi@collodi.example.it\n")
        << QStringList{"Segreteria: 055 123456", "Scuola Primaria Collodi, Firenze", "www.collodi.example.it",
                       "maestra.rossi@collodi.example.it"};
    QTest::newRow("una sola voce, le altre vuote o assenti")
        << QByteArray("[menu]\nsito=www.collodi.example.it\nscuola=\ninsegnante=   \n")
        << QStringList{nostri.recapito, nostri.scuola, "www.collodi.example.it", nostri.insegnante};
    QTest::newRow("accenti in UTF-8") << QByteArray("[menu]\nscuola=Scuola \xC3\xA8 citt\xC3\xA0\n")
                                      << QStringList{nostri.recapito, "Scuola è città", nostri.sito,
                                                     nostri.insegnante};
    QTest::newRow("markup e e commerciale come testo")
        << QByteArray("[menu]\nscuola=\"<b>Rossi & Bianchi</b>\"\n")
        << QStringList{nostri.recapito, "<b>Rossi & Bianchi</b>", nostri.sito, nostri.insegnante};
    QTest::newRow("troppo lunga") << QByteArray("[menu]\nsito=" + QByteArray(200, 'w') + "\n")
                                  << QStringList{nostri.recapito, nostri.scuola,
                                                 QString(kLunghezzaVoce, QLatin1Char('w')) + QChar(0x2026),
                                                 nostri.insegnante};
    QTest::newRow("tabulazione e a capo") << QByteArray("[menu]\nrecapito=\"Via Roma 1\\tFirenze\\nTel. 055\"\n")
                                          << QStringList{"Via Roma 1 Firenze Tel. 055", nostri.scuola, nostri.sito,
                                                         nostri.insegnante};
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

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QTemporaryDir cartella;
    sistema = &cartella;
    TestScuola prove;
    return QTest::qExec(&prove, argc, argv);
}
#include "tst_scuola.moc"
