// vorbello.exe: the game on its native Windows window. The program loads the
// window Tavola through the game's flow, whose start-up sequence asks the
// player's name, and runs until the player confirms the exit.
//
// The program's edge (runtime/prove.h) gives the machine and the dialogs: in
// a build for development and testing they follow VORBELLO_DATI and
// VORBELLO_GUASTO_PROVA, in what ships only the system.

#include <windows.h>
#include <commctrl.h>

#include <exception>

#include "runtime/errore.h"
#include "runtime/generatore.h"
#include "runtime/macchina.h"
#include "runtime/prove.h"
#include "runtime/win32/dialoghi_win32.h"
#include "runtime/win32/forma_win32.h"
#include "runtime/win32/piattaforma_win32.h"
#include "runtime/win32/testo.h"
#include "window/gioco.h"

using namespace vorbello;

int WINAPI wWinMain(HINSTANCE istanza, HINSTANCE, PWSTR, int) {
    INITCOMMONCONTROLSEX controlli{};
    controlli.dwSize = sizeof controlli;
    controlli.dwICC = ICC_STANDARD_CLASSES | ICC_BAR_CLASSES;
    InitCommonControlsEx(&controlli);

    Macchina& macchina = macchinaDelProgramma(macchinaDelSistema());
    win32::Dialoghi veri;
    Dialoghi& dialoghi = dialoghiDelProgramma(macchinaDelSistema(), veri);
    win32::Piattaforma piattaforma;
    Generatore generatore;
    try {
        win32::Sistema sistema(istanza);
        Gioco gioco(sistema, dialoghi, piattaforma, generatore, macchina);
        gioco.avvia();
        MSG m;
        while (GetMessageW(&m, nullptr, 0, 0) > 0) {
            TranslateMessage(&m);
            DispatchMessageW(&m);
        }
    } catch (const std::exception& e) {
        win32::fatale(win32::largo(ErroreRuntime::messaggioErrore(0, e.what())));
    }
    return 0;
}
