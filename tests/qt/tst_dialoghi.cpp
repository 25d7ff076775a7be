// The real Qt dialogs behind InputBox and MsgBox, answered by keys.

#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QProxyStyle>
#include <QStyle>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "aiuto.h"
#include "runtime/qt/stile.h"
#include "runtime/qt/dialoghi_qt.h"
#include "runtime/qt/piattaforma_qt.h"

using namespace prova;

namespace {
// The real dialogs, called with Qt's text as the tests write it.
struct DialoghiVeri {
    QtDialoghi veri;
    QString InputBox(const QString& prompt, const QString& titolo = {}) {
        return QString::fromStdString(veri.InputBox(prompt.toStdString(), titolo.toStdString()));
    }
    int MsgBox(const QString& prompt, int pulsanti = msg::OKOnly, const QString& titolo = {}) {
        return veri.MsgBox(prompt.toStdString(), pulsanti, titolo.toStdString());
    }
};
} // namespace

class TestDialoghi : public QObject {
    Q_OBJECT
private slots:
    void msgBox_data();
    void msgBox();
    void msgBoxShowsTextAsPlainText();
    void msgBoxButtonsSpeakItalian();
    void inputBox_data();
    void inputBox();
    void inputBoxButtonsSpeakItalian();
    void aDialogIsAsWideAsItsTitle_data();
    void aDialogIsAsWideAsItsTitle();
    void aDialogNeverOutgrowsTheScreen_data();
    void aDialogNeverOutgrowsTheScreen();
    void dialogButtonsCarryNoIcons_data();
    void dialogButtonsCarryNoIcons();
    void farewellDate_data();
    void farewellDate();
    void anUnhandledErrorIsToldAndEndsTheProgram();
    void aHandlerErrorReachesTheFatalError();
    void endEndsTheProcessAtOnce();
};

void TestDialoghi::msgBox_data() {
    QTest::addColumn<int>("pulsanti");
    QTest::addColumn<QString>("titolo");
    QTest::addColumn<int>("tasto");
    QTest::addColumn<int>("modificatori");
    QTest::addColumn<int>("atteso");
    QTest::addColumn<QString>("titoloVisto");

    const int sn = msg::YesNo + msg::Question + msg::DefaultButton2;
    const QString uscita = QStringLiteral("Uscire dal programma");
    QTest::newRow("Invio sceglie il No predefinito") << sn << uscita << int(Qt::Key_Return) << 0 << msg::No << uscita;
    QTest::newRow("S sceglie Sì") << sn << uscita << int(Qt::Key_S) << 0 << msg::Yes << uscita;
    QTest::newRow("Alt+S sceglie Sì") << sn << uscita << int(Qt::Key_S) << int(Qt::AltModifier) << msg::Yes << uscita;
    QTest::newRow("N sceglie No") << sn << uscita << int(Qt::Key_N) << 0 << msg::No << uscita;
    QTest::newRow("Esc vale No") << sn << uscita << int(Qt::Key_Escape) << 0 << msg::No << uscita;
    QTest::newRow("senza 256 Invio sceglie Sì")
        << msg::YesNo << QString() << int(Qt::Key_Return) << 0 << msg::Yes << QStringLiteral("Vorbello");
    QTest::newRow("solo OK con Invio") << msg::OKOnly << QString() << int(Qt::Key_Return) << 0 << msg::OK
                                       << QStringLiteral("Vorbello");
    QTest::newRow("solo OK con Esc") << msg::OKOnly << QStringLiteral("Data 18/12/26") << int(Qt::Key_Escape) << 0
                                     << msg::OK << QStringLiteral("Data 18/12/26");
}

void TestDialoghi::msgBox() {
    QFETCH(int, pulsanti);
    QFETCH(QString, titolo);
    QFETCH(int, tasto);
    QFETCH(int, modificatori);
    QFETCH(int, atteso);
    QFETCH(QString, titoloVisto);

    DialoghiVeri dialoghi;
    QMessageBox::Icon icona = QMessageBox::NoIcon;
    Risponditore r({[&](QWidget* w) {
        icona = qobject_cast<QMessageBox*>(w)->icon();
        QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key(tasto), Qt::KeyboardModifiers(modificatori));
    }});
    QCOMPARE(dialoghi.MsgBox(QStringLiteral("Vuoi veramente lasciarmi  ?"), pulsanti, titolo), atteso);
    QVERIFY(r.finito());
    QCOMPARE(r.titoli.value(0), titoloVisto);
    QCOMPARE(icona, (pulsanti & msg::Question) ? QMessageBox::Question : QMessageBox::NoIcon);
}

void TestDialoghi::msgBoxShowsTextAsPlainText() {
    DialoghiVeri dialoghi;
    QString visto;
    Qt::TextFormat formato = Qt::RichText;
    Risponditore r({[&](QWidget* w) {
        for (QLabel* l : w->findChildren<QLabel*>()) {
            if (l->text().contains(QLatin1String("vediamo"))) {
                visto = l->text();
                formato = l->textFormat();
            }
        }
        QTest::keyClick(w, Qt::Key_Return);
    }});
    const QString saluto = QStringLiteral(" <b>x</b> vediamo se sei un vero campione  ");
    dialoghi.MsgBox(saluto);
    QCOMPARE(visto, saluto);
    QCOMPARE(formato, Qt::PlainText);
}

void TestDialoghi::msgBoxButtonsSpeakItalian() {
    DialoghiVeri dialoghi;
    QStringList testi;
    QString predefinito;
    Risponditore r({[&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        for (QAbstractButton* b : box->buttons()) testi << b->text();
        predefinito = box->defaultButton()->text();
        QTest::keyClick(w, Qt::Key_Escape);
    }});
    dialoghi.MsgBox(QStringLiteral("?"), msg::YesNo + msg::Question + msg::DefaultButton2);
    testi.sort();
    QCOMPARE(testi, (QStringList{QStringLiteral("&No"), QStringLiteral("&Sì")}));
    QCOMPARE(predefinito, QStringLiteral("&No"));
}

void TestDialoghi::aDialogIsAsWideAsItsTitle_data() {
    QTest::addColumn<QString>("dialogo");
    QTest::addColumn<QString>("titolo");
    QTest::newRow("la conferma d'uscita") << "MsgBox sì/no"
                                          << "Uscire dal programma";
    QTest::newRow("il congedo") << "MsgBox"
                                << "Data 18/12/2026";
    QTest::newRow("il tempo scaduto") << "MsgBox"
                                      << "";
    QTest::newRow("il nome") << "InputBox"
                             << "";
}

// The window manager cuts a title that is wider than its dialog.
void TestDialoghi::aDialogIsAsWideAsItsTitle() {
    QFETCH(QString, dialogo);
    QFETCH(QString, titolo);
    DialoghiVeri dialoghi;
    int larghezza = 0;
    QString visto;
    Risponditore r({[&](QWidget* w) {
        larghezza = w->width();
        visto = w->windowTitle();
        QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Escape);
    }});
    if (dialogo == QLatin1String("InputBox")) dialoghi.InputBox(QStringLiteral("Come ti chiami?"), titolo);
    else if (dialogo == QLatin1String("MsgBox")) dialoghi.MsgBox(QStringLiteral("Tempo scaduto"), msg::OKOnly, titolo);
    else dialoghi.MsgBox(QStringLiteral("Vuoi veramente lasciarmi  ?"), msg::YesNo + msg::Question, titolo);
    QVERIFY(r.finito());
    QFont barra = QApplication::font();
    barra.setBold(true);
    // The title in the title bar's bold, and room for the frame's icon and
    // its three buttons.
    const int serve = QFontMetrics(barra).horizontalAdvance(visto) + 4 * 24;
    QVERIFY2(larghezza >= serve, qPrintable(QStringLiteral("%1 < %2 for %3").arg(larghezza).arg(serve).arg(visto)));
}

void TestDialoghi::aDialogNeverOutgrowsTheScreen_data() {
    QTest::addColumn<QString>("testo");
    QString nome;
    for (int k = 0; k < 1000; ++k) nome += QStringLiteral("Anna Mari ");
    QTest::newRow("un nome di diecimila caratteri con spazi")
        << QStringLiteral(" ") + nome + QStringLiteral(" vediamo se sei un vero campione  ");
    QTest::newRow("una parola di diecimila caratteri") << QString(10000, QLatin1Char('W'));
    QTest::newRow("cento righe") << QStringLiteral("riga\n").repeated(100);
}

void TestDialoghi::aDialogNeverOutgrowsTheScreen() {
    QFETCH(QString, testo);
    DialoghiVeri dialoghi;
    QRect dove, area;
    QString mostrato;
    Risponditore r({[&](QWidget* w) {
        dove = w->frameGeometry();
        area = w->screen()->availableGeometry();
        mostrato = qobject_cast<QMessageBox*>(w)->text();
        QTest::keyClick(w, Qt::Key_Return);
    }});
    dialoghi.MsgBox(testo);
    QVERIFY(r.finito());
    QVERIFY2(area.contains(dove), qPrintable(QStringLiteral("%1,%2 %3x%4 outside %5x%6")
                                                 .arg(dove.x())
                                                 .arg(dove.y())
                                                 .arg(dove.width())
                                                 .arg(dove.height())
                                                 .arg(area.width())
                                                 .arg(area.height())));
    QVERIFY(mostrato.endsWith(QChar(0x2026)));
    QVERIFY(testo.startsWith(mostrato.left(20).trimmed()) || testo.trimmed().startsWith(mostrato.left(20).trimmed()));
}

void TestDialoghi::inputBox_data() {
    QTest::addColumn<QString>("digitato");
    QTest::addColumn<int>("fine");
    QTest::addColumn<QString>("atteso");
    QTest::newRow("Anna e Invio") << QStringLiteral("Anna") << int(Qt::Key_Return) << QStringLiteral("Anna");
    QTest::newRow("Annulla con Esc") << QStringLiteral("Anna") << int(Qt::Key_Escape) << QString();
    QTest::newRow("nessun nome") << QString() << int(Qt::Key_Return) << QString();
    QTest::newRow("markup come testo") << QStringLiteral("<b>x</b>") << int(Qt::Key_Return)
                                       << QStringLiteral("<b>x</b>");
    QTest::newRow("spazi e accenti") << QStringLiteral("Niccolò Rossi ") << int(Qt::Key_Return)
                                     << QStringLiteral("Niccolò Rossi ");
}

void TestDialoghi::inputBox() {
    QFETCH(QString, digitato);
    QFETCH(int, fine);
    QFETCH(QString, atteso);
    DialoghiVeri dialoghi;
    QString etichetta;
    Risponditore r({[&](QWidget* w) {
        etichetta = w->findChild<QLabel*>()->text();
        tasti(digitato, Qt::Key(fine))(w);
    }});
    QCOMPARE(dialoghi.InputBox(QStringLiteral("Come ti chiami?")), atteso);
    QCOMPARE(r.titoli.value(0), QStringLiteral("Vorbello"));
    QCOMPARE(etichetta, QStringLiteral("Come ti chiami?"));
}

void TestDialoghi::inputBoxButtonsSpeakItalian() {
    DialoghiVeri dialoghi;
    QStringList testi;
    Risponditore r({[&](QWidget* w) {
        for (QPushButton* b : w->findChildren<QPushButton*>()) testi << b->text();
        // Alt+A is the access key of Annulla.
        QTest::keyClicks(w->focusWidget(), QStringLiteral("Bea"));
        QTest::keyClick(w->focusWidget(), Qt::Key_A, Qt::AltModifier);
    }});
    QCOMPARE(dialoghi.InputBox(QStringLiteral("Come ti chiami?")), QString());
    testi.sort();
    QCOMPARE(testi, (QStringList{QStringLiteral("&Annulla"), QStringLiteral("&OK")}));
}

namespace {
// A platform style whose dialog buttons carry the icon theme's icons, as
// several desktops' do.
class StileConIcone : public QProxyStyle {
public:
    int styleHint(StyleHint h, const QStyleOption* o, const QWidget* w, QStyleHintReturn* r) const override {
        return h == SH_DialogButtonBox_ButtonsHaveIcons ? 1 : QProxyStyle::styleHint(h, o, w, r);
    }
};
} // namespace

void TestDialoghi::dialogButtonsCarryNoIcons_data() {
    QTest::addColumn<bool>("stileDelGioco");
    QTest::addColumn<QString>("dialogo");
    for (const char* d : {"InputBox", "MsgBox", "MsgBox sì/no"}) {
        QTest::addRow("%s, lo stile del gioco", d) << true << d;
        QTest::addRow("%s, lo stile della piattaforma", d) << false << d;
    }
}

// The buttons show their texts and access keys only, whatever the platform's
// style would add.
void TestDialoghi::dialogButtonsCarryNoIcons() {
    QFETCH(bool, stileDelGioco);
    QFETCH(QString, dialogo);
    const QString prima = QApplication::style()->name();
    QApplication::setStyle(stileDelGioco ? static_cast<QStyle*>(new Stile(new StileConIcone))
                                         : static_cast<QStyle*>(new StileConIcone));
    DialoghiVeri dialoghi;
    QStringList conIcona, testi;
    Risponditore r({[&](QWidget* w) {
        for (QPushButton* b : w->findChildren<QPushButton*>()) {
            testi << b->text();
            if (!b->icon().isNull()) conIcona << b->text();
        }
        QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Escape);
    }});
    if (dialogo == QLatin1String("InputBox")) dialoghi.InputBox(QStringLiteral("Come ti chiami?"));
    else if (dialogo == QLatin1String("MsgBox")) dialoghi.MsgBox(QStringLiteral("Tempo scaduto"));
    else dialoghi.MsgBox(QStringLiteral("Vuoi veramente lasciarmi  ?"), msg::YesNo + msg::Question);
    QApplication::setStyle(prima);
    QVERIFY(r.finito());
    QVERIFY(!testi.isEmpty());
    for (const QString& t : testi) QVERIFY2(t.contains(QLatin1Char('&')), qPrintable(t)); // the access keys stay
    if (stileDelGioco) QCOMPARE(conIcona, QStringList());
    else QVERIFY2(!conIcona.isEmpty(), "the platform's style shows no icons: this row proves nothing");
}

void TestDialoghi::farewellDate_data() {
    QTest::addColumn<QString>("sistema");
    QTest::addColumn<QString>("atteso");
    QTest::newRow("C") << "C"
                       << "18/12/26";
    QTest::newRow("POSIX") << "POSIX"
                           << "18/12/26";
    QTest::newRow("it_IT") << "it_IT"
                           << "18/12/26";
    QTest::newRow("de_DE") << "de_DE"
                           << "18.12.26";
    QTest::newRow("en_US") << "en_US"
                           << "12/18/26";
}

// The farewell's title names the date as the system writes it; a system
// that names no language gets the Italian short date, never an English month.
void TestDialoghi::farewellDate() {
    QFETCH(QString, sistema);
    QFETCH(QString, atteso);
    QCOMPARE(dataBreve(QLocale(sistema), QDate(2026, 12, 18)), atteso);
}

namespace {
// The child processes of the tests below.
int figlio(const QString& cosa, int argc, char* argv[]) {
    QApplication app(argc, argv);
    QtPiattaforma piattaforma;
    if (cosa == QLatin1String("--fatale")) {
        Risponditore r({tasto(Qt::Key_Return)});
        piattaforma.erroreFatale("Errore di run-time 6: Overflow");
    } else {
        piattaforma.End();
    }
    std::puts("still running");
    return 3;
}
} // namespace

void TestDialoghi::anUnhandledErrorIsToldAndEndsTheProgram() {
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--fatale")});
    QVERIFY(p.waitForFinished(20000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 1);
    QVERIFY(p.readAllStandardError().contains("Errore di run-time 6: Overflow"));
    QVERIFY(!p.readAllStandardOutput().contains("still running"));
}

void TestDialoghi::aHandlerErrorReachesTheFatalError() {
    Partita partita;
    partita.dialoghi.guasto = true;
    partita.v().cmdExit->click();
    QCOMPARE(partita.piattaforma.fatali,
             QStringList{QStringLiteral("Errore di run-time 5: Chiamata di routine o argomento non validi")});
}

void TestDialoghi::endEndsTheProcessAtOnce() {
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--fine")});
    QVERIFY(p.waitForFinished(20000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
    QVERIFY(!p.readAllStandardOutput().contains("still running"));
}

int main(int argc, char* argv[]) {
    if (argc > 1 && (qstrcmp(argv[1], "--fatale") == 0 || qstrcmp(argv[1], "--fine") == 0))
        return figlio(QString::fromLatin1(argv[1]), argc, argv);
    QApplication app(argc, argv);
    TestDialoghi prove;
    return QTest::qExec(&prove, argc, argv);
}
#include "tst_dialoghi.moc"
