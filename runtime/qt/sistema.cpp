#include "runtime/qt/sistema.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace vorbello {

std::unique_ptr<forma::Forma> SistemaQt::nuovaForma() {
    auto finestra = std::make_unique<Finestra>();
    if (creata) creata(*finestra);
    return finestra;
}

void SistemaQt::poi(std::function<void()> passo) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(passo), Qt::QueuedConnection);
}

} // namespace vorbello
