#include "runtime/qt/dialoghi_qt.h"

#include <QApplication>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTextLayout>
#include <QtMath>
#include <algorithm>

#include "window/disegno.h"

namespace vorbello {

namespace {

QString titoloO(const std::string& titolo) {
    return QString::fromUtf8(titolo.empty() ? disegno::kTitoloApplicazione : titolo.c_str());
}

QMessageBox::Icon iconaDa(int pulsanti) {
    switch (pulsanti & msg::kIcona) {
    case msg::Critical: return QMessageBox::Critical;
    case msg::Question: return QMessageBox::Question;
    case msg::Exclamation: return QMessageBox::Warning;
    case msg::Information: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// Room beside a title for the window manager's icon and frame buttons, and
// above and below a message's text for the title bar, the icon's margins and
// the buttons.
constexpr int kCorniceTitolo = 120;
constexpr int kMargineVerticale = 180;

QRect areaDisponibile(const QWidget* genitore) {
    const QScreen* schermo = genitore ? genitore->screen() : QGuiApplication::primaryScreen();
    return schermo ? schermo->availableGeometry() : QRect(0, 0, 640, 480);
}

// The width a title needs in a title bar, whose font is bold, within the
// area: measured in the application's font, which the dialog has loaded
// anyway, and widened as a bold face is (loading the bold face would cost the
// prompt its time).
constexpr double kLarghezzaGrassetto = 1.15;
int larghezzaTitolo(const QString& titolo, const QRect& area) {
    const int serve =
        qCeil(QFontMetrics(QApplication::font()).horizontalAdvance(titolo) * kLarghezzaGrassetto) + kCorniceTitolo;
    return std::min(serve, area.width() - 40);
}

} // namespace

QString testoCheSta(const QString& testo, const QFont& carattere, const QRect& area) {
    const QFontMetrics metrica(carattere);
    const int larghezza = std::max(200, std::min(area.width() / 2, 500) - 20);
    const int righeMassime = std::max(1, (area.height() - kMargineVerticale) / metrica.lineSpacing());
    QTextOption opzione;
    opzione.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QStringList righe;
    bool spezzata = false; // a word wider than a line was broken inside
    for (const QString& paragrafo : testo.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragrafo, carattere);
        layout.setTextOption(opzione);
        layout.beginLayout();
        for (QTextLine riga = layout.createLine(); riga.isValid(); riga = layout.createLine()) {
            riga.setLineWidth(larghezza);
            const int fine = riga.textStart() + riga.textLength();
            if (fine < paragrafo.size() && !paragrafo.at(fine - 1).isSpace()) spezzata = true;
            righe << paragrafo.mid(riga.textStart(), riga.textLength());
        }
        layout.endLayout();
        if (paragrafo.isEmpty()) righe << QString();
    }
    if (!spezzata && righe.size() <= righeMassime) return testo;
    if (righe.size() > righeMassime) {
        righe.resize(righeMassime);
        righe.last() = metrica.elidedText(righe.last() + QStringLiteral(" …"), Qt::ElideRight, larghezza);
        if (!righe.last().endsWith(QChar(0x2026))) righe.last() += QChar(0x2026);
    }
    for (QString& r : righe) r = r.trimmed();
    return righe.join(QLatin1Char('\n'));
}

void adattaAlloSchermo(QMessageBox& box) {
    const QRect area = areaDisponibile(box.parentWidget());
    box.setText(testoCheSta(box.text(), box.font(), area));
    if (auto* griglia = qobject_cast<QGridLayout*>(box.layout())) {
        auto* spazio =
            new QSpacerItem(larghezzaTitolo(box.windowTitle(), area), 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
        griglia->addItem(spazio, griglia->rowCount(), 0, 1, griglia->columnCount());
    }
}

QWidget* genitoreDialogo() { return QApplication::activeWindow(); }

std::string QtDialoghi::InputBox(const std::string& prompt, const std::string& titolo) {
    QInputDialog dialogo(genitoreDialogo());
    dialogo.setWindowTitle(titoloO(titolo));
    dialogo.setTextValue(QString());
    dialogo.setOkButtonText(QStringLiteral("&OK"));
    dialogo.setCancelButtonText(QStringLiteral("&Annulla"));
    const QRect area = areaDisponibile(dialogo.parentWidget());
    dialogo.setLabelText(testoCheSta(QString::fromStdString(prompt), dialogo.font(), area));
    dialogo.setMinimumWidth(larghezzaTitolo(dialogo.windowTitle(), area));
    return dialogo.exec() == QDialog::Accepted ? dialogo.textValue().toStdString() : std::string();
}

int QtDialoghi::MsgBox(const std::string& prompt, int pulsanti, const std::string& titolo) {
    QMessageBox box(iconaDa(pulsanti), titoloO(titolo), QString::fromStdString(prompt), QMessageBox::NoButton,
                    genitoreDialogo());
    box.setTextFormat(Qt::PlainText);
    if ((pulsanti & msg::kPulsanti) == msg::YesNo) {
        QPushButton* si = box.addButton(QMessageBox::Yes);
        QPushButton* no = box.addButton(QMessageBox::No);
        si->setText(QStringLiteral("&Sì"));
        no->setText(QStringLiteral("&No"));
        box.setDefaultButton((pulsanti & msg::DefaultButton2) ? no : si);
        box.setEscapeButton(no);
        adattaAlloSchermo(box);
        box.exec();
        return box.clickedButton() == si ? msg::Yes : msg::No;
    }
    QPushButton* ok = box.addButton(QMessageBox::Ok);
    ok->setText(QStringLiteral("&OK"));
    box.setEscapeButton(ok);
    adattaAlloSchermo(box);
    box.exec();
    return msg::OK;
}

} // namespace vorbello
