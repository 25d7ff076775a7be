// Vorbello in a page: the game loads the window Tavola, whose start-up
// sequence asks the player's name, and runs until the player confirms the
// exit. The page reports its events to the functions below.

#include <emscripten.h>

#include "runtime/generatore.h"
#include "runtime/prove.h"
#include "runtime/web/dialoghi_web.h"
#include "runtime/web/forma_web.h"
#include "runtime/web/piattaforma_web.h"
#include "window/gioco.h"

using namespace vorbello;

namespace {

web::FinestraWeb* finestra() { return web::sistema().attuale(); }

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void vb_click(const char* controllo) {
    if (auto* f = finestra()) f->click(controllo);
}

EMSCRIPTEN_KEEPALIVE int vb_tasto(const char* controllo, const char* chiave, int ctrl, int alt, int meta,
                                  int ripetuto) {
    auto* f = finestra();
    return f && f->tasto(controllo, chiave, ctrl != 0, alt != 0, meta != 0, ripetuto != 0) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void vb_invio(int ctrl, int alt, int ripetuto) {
    if (auto* f = finestra()) f->invio(ctrl != 0, alt != 0, ripetuto != 0);
}

EMSCRIPTEN_KEEPALIVE void vb_cambiato(const char* controllo) {
    if (auto* f = finestra()) f->cambiato(controllo);
}

EMSCRIPTEN_KEEPALIVE void vb_tick() {
    if (auto* f = finestra()) f->tick();
}

EMSCRIPTEN_KEEPALIVE void vb_visibilita() {
    if (auto* f = finestra()) f->visibilita();
}

EMSCRIPTEN_KEEPALIVE void vb_tempo() {
    if (auto* f = finestra()) f->chiestoTempo();
}

EMSCRIPTEN_KEEPALIVE void vb_prepara() {
    if (auto* f = finestra()) f->prepara();
}

EMSCRIPTEN_KEEPALIVE void vb_poi() { web::sistema().eseguiPassi(); }

} // extern "C"

int main() {
    // The page is what ships: its edge (runtime/prove.h) is the machine and
    // the dialogs themselves; a page has no environment to read anyway.
    static web::WebDialoghi veri;
    static Macchina& macchina = macchinaDelProgramma(web::macchina());
    static Dialoghi& dialoghi = dialoghiDelProgramma(macchina, veri);
    static web::WebPiattaforma piattaforma;
    static Generatore generatore;
    static Gioco gioco(web::sistema(), dialoghi, piattaforma, generatore, macchina);
    gioco.avvia();
    return 0;
}
