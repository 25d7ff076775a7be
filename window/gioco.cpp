#include "window/gioco.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace vorbello {

namespace {

// Centred on the screen's available area; a window larger than the area is
// placed at its top-left corner instead, so that its title bar and its menu
// stay on screen (a top-level window's position is that of its frame).
QPoint posizioneIniziale(const QSize& finestra, const QRect& area) {
    const QPoint centrata = area.center() - QRect(QPoint(0, 0), finestra).center();
    return {std::max(centrata.x(), area.left()), std::max(centrata.y(), area.top())};
}

} // namespace

Gioco::Gioco(Dialoghi& dialoghi, Piattaforma& piattaforma, Generatore& generatore,
             std::function<std::string()> cartella)
    : dialoghi_(dialoghi), piattaforma_(piattaforma), generatore_(generatore), cartella_(std::move(cartella)) {}

Gioco::~Gioco() = default;

void Gioco::avvia() {
    tavola_ = std::make_unique<Tavola>(Servizi{dialoghi_, piattaforma_, generatore_, [this] { ricarica(); }, cartella_});
    tavola_->Load();
    tavola_->adjustSize();
    if (const QScreen* schermo = QGuiApplication::primaryScreen()) {
        const QRect area = schermo->availableGeometry();
        tavola_->move(posizioneIniziale(tavola_->size(), area));
    }
    tavola_->show();
    emit caricata(tavola_.get());
}

void Gioco::ricarica() {
    // The old window is still running the menu's handler: it is hidden now
    // and destroyed once that handler has returned.
    tavola_->Unload();
    scaricata_ = std::move(tavola_);
    QMetaObject::invokeMethod(
        this,
        [this] {
            scaricata_.reset();
            avvia();
        },
        Qt::QueuedConnection);
}

} // namespace vorbello
