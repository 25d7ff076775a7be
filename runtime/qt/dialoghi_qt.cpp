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
#include <vector>

#include "window/descrizione.h"

namespace vorbello {

namespace {

QString qtesto(const std::string& s) { return QString::fromStdString(s); }

QMessageBox::Icon iconaDa(descrizione::Icona icona) {
    switch (icona) {
    case descrizione::Icona::Critica: return QMessageBox::Critical;
    case descrizione::Icona::Domanda: return QMessageBox::Question;
    case descrizione::Icona::Avviso: return QMessageBox::Warning;
    case descrizione::Icona::Informazione: return QMessageBox::Information;
    case descrizione::Icona::Nessuna: break;
    }
    return QMessageBox::NoIcon;
}

// Room above and below a message's text for the title bar, the icon's
// margins and the buttons.
constexpr int kMargineVerticale = 180;

QRect areaDisponibile(const QWidget* genitore) {
    const QScreen* schermo = genitore ? genitore->screen() : QGuiApplication::primaryScreen();
    return schermo ? schermo->availableGeometry() : QRect(0, 0, 640, 480);
}

// The width a title needs, within the area: measured in the application's
// font, which the dialog has loaded anyway (loading the title bar's bold
// face would cost the prompt its time).
int larghezzaTitolo(const QString& titolo, const QRect& area) {
    const int serve = descrizione::larghezzaTitolo(QFontMetrics(QApplication::font()).horizontalAdvance(titolo));
    return std::min(serve, area.width() - 40);
}

} // namespace

QString testoCheSta(const QString& testo, const QFont& carattere, const QRect& area) {
    const QFontMetrics metrica(carattere);
    const int larghezza = descrizione::larghezzaRiga(area.width());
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
    const descrizione::Dialogo d = descrizione::inputBox(prompt, titolo);
    QInputDialog dialogo(genitoreDialogo());
    dialogo.setWindowTitle(qtesto(d.titolo));
    dialogo.setTextValue(QString());
    // QInputDialog's own two buttons: the default accepts, Escape refuses.
    for (const descrizione::PulsanteDialogo& b : d.pulsanti) {
        if (b.codice == msg::OK) dialogo.setOkButtonText(qtesto(b.testo));
        else dialogo.setCancelButtonText(qtesto(b.testo));
    }
    const QRect area = areaDisponibile(dialogo.parentWidget());
    dialogo.setLabelText(testoCheSta(qtesto(d.testo), dialogo.font(), area));
    dialogo.setMinimumWidth(larghezzaTitolo(dialogo.windowTitle(), area));
    return dialogo.exec() == QDialog::Accepted ? dialogo.textValue().toStdString() : std::string();
}

int QtDialoghi::MsgBox(const std::string& prompt, int pulsanti, const std::string& titolo) {
    const descrizione::Dialogo d = descrizione::msgBox(prompt, pulsanti, titolo);
    QMessageBox box(iconaDa(d.icona), qtesto(d.titolo), qtesto(d.testo), QMessageBox::NoButton, genitoreDialogo());
    box.setTextFormat(Qt::PlainText);
    std::vector<QPushButton*> bottoni;
    // Each button as Qt's own button of its answer, which places it as the
    // platform's dialogs place theirs, with the game's text.
    for (const descrizione::PulsanteDialogo& b : d.pulsanti) {
        const QMessageBox::StandardButton tipoQt = b.codice == msg::Yes  ? QMessageBox::Yes
                                                   : b.codice == msg::No ? QMessageBox::No
                                                                         : QMessageBox::Ok;
        QPushButton* p = box.addButton(tipoQt);
        p->setText(qtesto(b.testo));
        bottoni.push_back(p);
    }
    box.setDefaultButton(bottoni.at(std::size_t(d.predefinito)));
    const std::size_t fuga = std::size_t(d.fuga.value_or(d.predefinito));
    box.setEscapeButton(bottoni.at(fuga));
    adattaAlloSchermo(box);
    box.exec();
    for (std::size_t k = 0; k < bottoni.size(); ++k)
        if (box.clickedButton() == bottoni[k]) return d.pulsanti[k].codice;
    return d.pulsanti.at(fuga).codice;
}

} // namespace vorbello
