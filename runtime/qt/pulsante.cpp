#include "runtime/qt/pulsante.h"

#include <QPainter>

#include "runtime/qt/colori.h"
#include "runtime/qt/immagini.h"

namespace vorbello {

namespace {
QRect qrett(const vista::Rettangolo& r) { return QRect(r.L, r.T, r.W, r.H); }
} // namespace

Pulsante::Pulsante(const disegno::Controllo& c, QWidget* parent)
    : QAbstractButton(parent),
      c_(c),
      faccia_(qcolore(*c.sfondo)) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Pulsante::setScala(const vista::Scala& scala) {
    scala_ = scala;
    update();
}

QString Pulsante::immagineAttuale() const {
    return immagini::risorsa(vista::figuraPulsante(c_, isEnabled(), isDown()));
}

void Pulsante::preparaImmagini() const {
    const int lato = scala_.pixel(vista::kAspettoPulsante.latoImmagine);
    for (disegno::Figura f : {c_.facce.normale, c_.facce.disabilitata, c_.facce.premuta})
        if (const QString r = immagini::risorsa(f); !r.isEmpty()) immagini::immagine(r, lato, devicePixelRatioF());
}

void Pulsante::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), faccia_);
    const QFontMetrics metrica(font());
    const vista::PostiPulsante posti =
        vista::postiPulsante(c_, width(), height(), metrica.height(), isDown(), hasFocus(), scala_);
    for (const vista::Tratto& t : posti.cornice) p.fillRect(qrett(t.posto), qcolore(t.colore));
    if (const QString risorsa = immagineAttuale(); !risorsa.isEmpty())
        p.drawPixmap(posti.immagine.L, posti.immagine.T,
                     immagini::immagine(risorsa, posti.immagine.W, devicePixelRatioF()));
    p.setPen(isEnabled() ? palette().color(QPalette::ButtonText)
                         : palette().color(QPalette::Disabled, QPalette::ButtonText));
    p.drawText(qrett(posti.testo), Qt::AlignHCenter | Qt::AlignTop | Qt::TextShowMnemonic, text());
    for (const vista::Tratto& t : posti.fuoco) p.fillRect(qrett(t.posto), qcolore(t.colore));
}

} // namespace vorbello
