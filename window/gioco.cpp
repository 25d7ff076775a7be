#include "window/gioco.h"

#include <QGuiApplication>
#include <QScreen>

namespace vorbello {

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
        tavola_->move(area.center() - tavola_->rect().center());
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
