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

#include "window/dialogo.h"

namespace vorbello {

namespace {

QString qtesto(const std::string& s) { return QString::fromStdString(s); }

QString titoloO(const std::string& titolo) { return qtesto(dialogo::titolo(titolo)); }

QMessageBox::Icon iconaDa(dialogo::Icona icona) {
    switch (icona) {
    case dialogo::Icona::Errore: return QMessageBox::Critical;
    case dialogo::Icona::Domanda: return QMessageBox::Question;
    case dialogo::Icona::Avviso: return QMessageBox::Warning;
    case dialogo::Icona::Informazione: return QMessageBox::Information;
    case dialogo::Icona::Nessuna: break;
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
    const int serve = dialogo::larghezzaTitolo(QFontMetrics(QApplication::font()).horizontalAdvance(titolo));
    return std::min(serve, area.width() - 40);
}

} // namespace

QString testoCheSta(const QString& testo, const QFont& carattere, const QRect& area) {
    const QFontMetrics metrica(carattere);
    const int larghezza = dialogo::larghezzaRiga(area.width());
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
    const dialogo::Tipo tipo = dialogo::inputBox();
    QInputDialog dialogo(genitoreDialogo());
    dialogo.setWindowTitle(titoloO(titolo));
    dialogo.setTextValue(QString());
    // QInputDialog's own two buttons: the default accepts, Escape refuses.
    for (const dialogo::Bottone& b : tipo.bottoni) {
        if (b.risposta == dialogo::kAccetta) dialogo.setOkButtonText(qtesto(b.testo));
        else dialogo.setCancelButtonText(qtesto(b.testo));
    }
    const QRect area = areaDisponibile(dialogo.parentWidget());
    dialogo.setLabelText(testoCheSta(qtesto(prompt), dialogo.font(), area));
    dialogo.setMinimumWidth(larghezzaTitolo(dialogo.windowTitle(), area));
    return dialogo.exec() == QDialog::Accepted ? dialogo.textValue().toStdString() : std::string();
}

int QtDialoghi::MsgBox(const std::string& prompt, int pulsanti, const std::string& titolo) {
    const dialogo::Tipo tipo = dialogo::msgBox(pulsanti);
    QMessageBox box(iconaDa(tipo.icona), titoloO(titolo), qtesto(prompt), QMessageBox::NoButton, genitoreDialogo());
    box.setTextFormat(Qt::PlainText);
    std::vector<QPushButton*> bottoni;
    // Each button as Qt's own button of its answer, which places it as the
    // platform's dialogs place theirs, with the game's text.
    for (const dialogo::Bottone& b : tipo.bottoni) {
        const QMessageBox::StandardButton tipoQt = b.risposta == msg::Yes  ? QMessageBox::Yes
                                                   : b.risposta == msg::No ? QMessageBox::No
                                                                           : QMessageBox::Ok;
        QPushButton* p = box.addButton(tipoQt);
        p->setText(qtesto(b.testo));
        bottoni.push_back(p);
    }
    box.setDefaultButton(bottoni.at(tipo.predefinito));
    box.setEscapeButton(bottoni.at(tipo.escape));
    adattaAlloSchermo(box);
    box.exec();
    for (std::size_t k = 0; k < bottoni.size(); ++k)
        if (box.clickedButton() == bottoni[k]) return tipo.bottoni[k].risposta;
    return tipo.bottoneEscape().risposta;
}

} // namespace vorbello
