#include "runtime/win32/casella.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <cstdint>

#include "exercises/giudizio.h"
#include "window/descrizione.h"
#include "runtime/win32/forma_win32.h"
#include "runtime/win32/testo.h"
#include "window/vista.h"

namespace vorbello::win32 {

namespace {

std::wstring testoDi(HWND hwnd) {
    std::wstring t(std::size_t(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    t.resize(std::size_t(GetWindowTextW(hwnd, t.data(), int(t.size()))));
    return t;
}

// The context menu's commands, in Italian whatever the system's language.
enum Comando : UINT { kAnnulla = 1, kTaglia, kCopia, kIncolla, kElimina, kSelezionaTutto };

} // namespace

Casella::Casella(FinestraTavola& finestra, const disegno::Controllo& c, int id) : finestra_(finestra), c_(c), id_(id) {}

void Casella::crea() {
    const RECT r = posto();
    hwnd_ = CreateWindowExW(
        0, WC_EDITW, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | WS_CLIPSIBLINGS | ES_CENTER | ES_AUTOHSCROLL,
        r.left, r.top, r.right - r.left, r.bottom - r.top, finestra_.hwnd(), reinterpret_cast<HMENU>(INT_PTR(id_)),
        GetModuleHandleW(nullptr), nullptr);
    SendMessageW(hwnd_, EM_SETLIMITTEXT, kCifreRisposta, 0);
    impostaCarattere();
    SetWindowSubclass(hwnd_, procCasella, 0, reinterpret_cast<DWORD_PTR>(this));
    if (c_.nomeAccessibile) finestra_.accessibile().nome(hwnd_, largo(c_.nomeAccessibile));
    if (const char* d = vista::descrizioneDi(c_)) finestra_.accessibile().descrizione(hwnd_, largo(d));
}

Casella::~Casella() {
    if (!hwnd_) return;
    finestra_.accessibile().dimentica(hwnd_);
    RemoveWindowSubclass(hwnd_, procCasella, 0);
    DestroyWindow(hwnd_);
}

std::string Casella::Text() const {
    finestra_.prepara();
    return stretto(testoDi(hwnd_));
}

void Casella::setText(const std::string& testo) {
    finestra_.prepara();
    SetWindowTextW(hwnd_, largo(testo).c_str());
}

void Casella::SetFocus() {
    finestra_.prepara();
    ::SetFocus(hwnd_);
}

bool Casella::HasFocus() const {
    finestra_.prepara();
    return GetFocus() == hwnd_;
}

void Casella::setDescrizione(const std::string& descrizione) {
    finestra_.prepara();
    finestra_.accessibile().descrizione(hwnd_, largo(descrizione));
}

RECT Casella::posto() const { return finestra_.aspetto().rettangolo(c_); }

void Casella::impostaCarattere() {
    Aspetto& a = finestra_.aspetto();
    SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(a.font(c_.carattere)), FALSE);
    SendMessageW(hwnd_, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(a.scala(2), a.scala(2)));
}

void Casella::disponi() {
    const RECT r = posto();
    SetWindowPos(hwnd_, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
    impostaCarattere();
    InvalidateRect(hwnd_, nullptr, TRUE);
}

Intero16 Casella::codice(WPARAM carattere) {
    // Enter is 13 (10 with Ctrl), Backspace 8, Ctrl+A to Ctrl+Z 1 to 26, as
    // Windows gives them.
    return Intero16(descrizione::codiceCarattere(char32_t(carattere)));
}

// The messages after which the box may hold another text.
static bool cambiaTesto(UINT msg) {
    switch (msg) {
    case WM_KEYDOWN: // Delete, Shift+Insert, Ctrl+V
    case WM_PASTE:
    case WM_CUT:
    case WM_CLEAR:
    case WM_UNDO:
    case EM_UNDO:
    case EM_REPLACESEL:
    case WM_SETTEXT:
    case WM_IME_CHAR:
    case WM_IME_COMPOSITION:
    case WM_IME_ENDCOMPOSITION: return true;
    default: return false;
    }
}

void Casella::controlla() {
    if (controllando_) return;
    controllando_ = true;
    std::wstring ora = testoDi(hwnd_);
    if (ora == ammesso_ || testoAmmesso(stretto(ora))) {
        ammesso_ = std::move(ora);
        controllando_ = false;
        return;
    }
    DWORD inizio = 0, fine = 0;
    SendMessageW(hwnd_, EM_GETSEL, reinterpret_cast<WPARAM>(&inizio), reinterpret_cast<LPARAM>(&fine));
    DefSubclassProc(hwnd_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(ammesso_.c_str()));
    const DWORD dove = std::min<DWORD>(inizio, DWORD(ammesso_.size()));
    SendMessageW(hwnd_, EM_SETSEL, dove, dove);
    controllando_ = false;
}

// A character: Enter taken by the flow before (the key's own message) is
// dropped here; any other goes to KeyPress first, which may cancel it.
LRESULT Casella::carattere(UINT msg, WPARAM wp, LPARAM lp) {
    if (finestra_.scartaCarattere(wp)) return 0;
    const Intero16 codiceTasto = codice(wp);
    Intero16 KeyAscii = codiceTasto;
    finestra_.tastoPremuto(c_.nome, KeyAscii, ripetizione(lp));
    if (KeyAscii == 0) {
        // An editing key's character is cancelled; its command is the box's,
        // as from Shift+Insert or the context menu.
        switch (descrizione::modificaDi(codiceTasto)) {
        case descrizione::Modifica::Incolla: SendMessageW(hwnd_, WM_PASTE, 0, 0); break;
        case descrizione::Modifica::Annulla: SendMessageW(hwnd_, WM_UNDO, 0, 0); break;
        case descrizione::Modifica::Taglia: SendMessageW(hwnd_, WM_CUT, 0, 0); break;
        case descrizione::Modifica::Copia: SendMessageW(hwnd_, WM_COPY, 0, 0); break;
        case descrizione::Modifica::Nessuna: break;
        }
        return 0;
    }
    // Enter, judged or not, adds nothing to a single-line box.
    if (KeyAscii == kInvio || KeyAscii == descrizione::codiceInvio(true, false)) return 0;
    return DefSubclassProc(hwnd_, msg, WPARAM(KeyAscii), lp);
}

void Casella::menuContestuale(LPARAM lp) {
    POINT dove{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
    if (dove.x == -1 && dove.y == -1) { // from the keyboard: at the box
        RECT r;
        GetWindowRect(hwnd_, &r);
        dove = {r.left + (r.right - r.left) / 2, r.top + (r.bottom - r.top) / 2};
    }
    DWORD inizio = 0, fine = 0;
    SendMessageW(hwnd_, EM_GETSEL, reinterpret_cast<WPARAM>(&inizio), reinterpret_cast<LPARAM>(&fine));
    const bool selezione = fine > inizio;
    const bool vuota = GetWindowTextLengthW(hwnd_) == 0;
    HMENU menu = CreatePopupMenu();
    const auto voce = [menu](UINT id, const wchar_t* testo, bool attiva) {
        AppendMenuW(menu, MF_STRING | (attiva ? 0 : MF_GRAYED), id, testo);
    };
    voce(kAnnulla, L"&Annulla", SendMessageW(hwnd_, EM_CANUNDO, 0, 0) != 0);
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    voce(kTaglia, L"&Taglia", selezione);
    voce(kCopia, L"&Copia", selezione);
    voce(kIncolla, L"&Incolla", IsClipboardFormatAvailable(CF_UNICODETEXT) != 0);
    voce(kElimina, L"&Elimina", selezione);
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    voce(kSelezionaTutto, L"Seleziona &tutto", !vuota);
    const UINT scelto = UINT(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, dove.x, dove.y, 0, hwnd_, nullptr));
    DestroyMenu(menu);
    switch (scelto) {
    case kAnnulla: SendMessageW(hwnd_, WM_UNDO, 0, 0); break;
    case kTaglia: SendMessageW(hwnd_, WM_CUT, 0, 0); break;
    case kCopia: SendMessageW(hwnd_, WM_COPY, 0, 0); break;
    case kIncolla: SendMessageW(hwnd_, WM_PASTE, 0, 0); break;
    case kElimina: SendMessageW(hwnd_, WM_CLEAR, 0, 0); break;
    case kSelezionaTutto: SendMessageW(hwnd_, EM_SETSEL, 0, -1); break;
    default: break;
    }
}

LRESULT CALLBACK Casella::procCasella(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR dati) {
    auto* c = reinterpret_cast<Casella*>(dati);
    switch (msg) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        if (c->finestra_.tastiera(hwnd, msg, wp, lp)) return 0;
        break;
    case WM_CHAR: {
        const LRESULT esito = c->carattere(msg, wp, lp);
        c->controlla();
        return esito;
    }
    case WM_SYSCHAR:
        if (c->finestra_.scartaCarattere(wp)) return 0;
        break;
    case WM_GETDLGCODE:
        // Every key, Enter included, comes to the box even inside a dialog
        // manager's loop; the window decides where Enter goes.
        return DefSubclassProc(hwnd, msg, wp, lp) | DLGC_WANTALLKEYS;
    case WM_GETOBJECT:
        if (LRESULT o = c->finestra_.accessibile().oggetto(hwnd, wp, lp)) return o;
        break;
    case WM_CONTEXTMENU: c->menuContestuale(lp); return 0;
    case WM_SETTEXT:
        // From the game or from outside: only what the box may hold.
        if (!c->controllando_) {
            const auto* nuovo = reinterpret_cast<const wchar_t*>(lp);
            if (!testoAmmesso(stretto(nuovo ? nuovo : L""))) return FALSE;
        }
        break;
    default: break;
    }
    const LRESULT esito = DefSubclassProc(hwnd, msg, wp, lp);
    if (cambiaTesto(msg)) c->controlla();
    return esito;
}

} // namespace vorbello::win32
