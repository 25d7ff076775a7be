// vorbello.exe: the game on its native Windows window. The program loads the
// window Tavola through the game's flow, whose start-up sequence asks the
// player's name, and runs until the player confirms the exit.
//
// One test hook, read here and nowhere else: with VORBELLO_GUASTO_PROVA set
// to 1, the greeting fails with a run-time error, so that a test sees what a
// pupil would meet at any fatal error (a box naming it, then exit status 1).

#include <windows.h>
#include <commctrl.h>

#include <cstdlib>
#include <cstring>
#include <exception>

#include "records/scuola.h"
#include "runtime/errore.h"
#include "runtime/generatore.h"
#include "runtime/win32/dialoghi_win32.h"
#include "runtime/win32/forma_win32.h"
#include "runtime/win32/piattaforma_win32.h"
#include "runtime/win32/testo.h"
#include "window/gioco.h"

namespace {

using namespace vorbello;

// The test hook's dialogs: the first message box raises a run-time error.
class DialoghiGuasti : public Dialoghi {
public:
    explicit DialoghiGuasti(Dialoghi& veri) : veri_(veri) {}
    std::string InputBox(const std::string& prompt, const std::string& titolo) override {
        return veri_.InputBox(prompt, titolo);
    }
    int MsgBox(const std::string&, int, const std::string&) override {
        throw ErroreRuntime(5, "Chiamata di routine o argomento non validi");
    }

private:
    Dialoghi& veri_;
};

bool guastoDiProva() {
    const char* valore = std::getenv("VORBELLO_GUASTO_PROVA");
    return valore && std::strcmp(valore, "1") == 0;
}

} // namespace

int WINAPI wWinMain(HINSTANCE istanza, HINSTANCE, PWSTR, int) {
    INITCOMMONCONTROLSEX controlli{};
    controlli.dwSize = sizeof controlli;
    controlli.dwICC = ICC_STANDARD_CLASSES | ICC_BAR_CLASSES;
    InitCommonControlsEx(&controlli);

    win32::Dialoghi veri;
    DialoghiGuasti guasti(veri);
    Dialoghi& dialoghi = guastoDiProva() ? static_cast<Dialoghi&>(guasti) : veri;
    win32::Piattaforma piattaforma;
    Generatore generatore;
    try {
        // The school's menu texts, from %ProgramData%\Vorbello\vorbello.ini.
        win32::Sistema sistema(istanza, [] { return leggiTestiScuola(); });
        Gioco gioco(sistema, dialoghi, piattaforma, generatore);
        gioco.avvia();
        MSG m;
        while (GetMessageW(&m, nullptr, 0, 0) > 0) {
            TranslateMessage(&m);
            DispatchMessageW(&m);
        }
    } catch (const std::exception& e) {
        win32::fatale(L"Errore di run-time: " + win32::largo(e.what()));
    }
    return 0;
}
