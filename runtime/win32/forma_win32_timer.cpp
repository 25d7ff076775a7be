#include "runtime/win32/forma_win32_interno.h"

namespace vorbello::win32 {

using namespace disegno;

// ---- Timer ----

Timer::Timer(FinestraTavola& finestra, std::string nome, UINT_PTR id, UINT intervallo)
    : finestra_(finestra),
      nome_(std::move(nome)),
      id_(id),
      intervallo_(intervallo) {}

void Timer::setEnabled(bool abilitato) {
    if (abilitato == attivo_) return;
    attivo_ = abilitato;
    // Enabling restarts the interval, as a timer control does. Before the
    // window is made, it starts with it.
    if (!finestra_.hwnd()) return;
    if (abilitato) SetTimer(finestra_.hwnd(), id_, intervallo_, nullptr);
    else KillTimer(finestra_.hwnd(), id_);
}

void Timer::avvia() {
    if (attivo_) SetTimer(finestra_.hwnd(), id_, intervallo_, nullptr);
}

} // namespace vorbello::win32
