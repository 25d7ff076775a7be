#pragma once
// The window system on Qt: a new window Tavola at each load, and the steps
// left for after the handler in progress, run by the event loop.

#include <functional>

#include "runtime/forma.h"
#include "runtime/qt/finestra.h"

namespace vorbello {

class SistemaQt : public forma::Sistema {
public:
    std::unique_ptr<forma::Forma> nuovaForma() override;
    void poi(std::function<void()> passo) override;

    // Called with each new window as it is made (tests watch it).
    std::function<void(Finestra&)> creata;
};

} // namespace vorbello
