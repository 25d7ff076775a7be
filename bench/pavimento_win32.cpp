// The Windows floor of the start-up benchmark: a bare Win32 program that
// shows the same two dialogs as the game, the name prompt as an input dialog
// (a prompt, an edit field, OK and Annulla) and the greeting as a message
// box, then a window with a menu bar and as many controls as the game's.
// What vorbello.exe costs beyond it is the game's own.

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// An in-memory dialog template: the header, then each item, DWORD-aligned.
class Modello {
public:
    Modello(const wchar_t* titolo, short cx, short cy) {
        parola(DS_MODALFRAME | DS_CENTER | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0);
        dati_.push_back(0); // the number of items, counted below
        for (short v : {short(0), short(0), cx, cy}) dati_.push_back(static_cast<WORD>(v));
        dati_.push_back(0); // no menu
        dati_.push_back(0); // the default class
        testo(titolo);
        dati_.push_back(8);
        testo(L"MS Shell Dlg");
    }
    void voce(DWORD stile, short x, short y, short cx, short cy, WORD id, WORD classe, const wchar_t* scritta) {
        while (dati_.size() % 2) dati_.push_back(0);
        parola(stile | WS_CHILD | WS_VISIBLE, 0);
        for (short v : {x, y, cx, cy}) dati_.push_back(static_cast<WORD>(v));
        dati_.push_back(id);
        dati_.push_back(0xFFFF);
        dati_.push_back(classe);
        testo(scritta);
        dati_.push_back(0); // no creation data
        ++dati_[4];
    }
    const DLGTEMPLATE* modello() const { return reinterpret_cast<const DLGTEMPLATE*>(dati_.data()); }

private:
    void parola(DWORD stile, DWORD esteso) {
        for (DWORD d : {stile, esteso}) {
            dati_.push_back(LOWORD(d));
            dati_.push_back(HIWORD(d));
        }
    }
    void testo(const wchar_t* s) {
        for (; *s; ++s) dati_.push_back(*s);
        dati_.push_back(0);
    }
    std::vector<WORD> dati_;
};

std::wstring nome;

INT_PTR CALLBACK richiesta(HWND dialogo, UINT messaggio, WPARAM w, LPARAM) {
    if (messaggio == WM_INITDIALOG) return TRUE;
    if (messaggio == WM_COMMAND && (LOWORD(w) == IDOK || LOWORD(w) == IDCANCEL)) {
        wchar_t testo[256] = L"";
        if (LOWORD(w) == IDOK) GetDlgItemTextW(dialogo, 100, testo, 256);
        nome = testo;
        EndDialog(dialogo, LOWORD(w));
        return TRUE;
    }
    return FALSE;
}

LRESULT CALLBACK finestra(HWND w, UINT messaggio, WPARAM a, LPARAM b) {
    if (messaggio == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(w, messaggio, a, b);
}

} // namespace

int WINAPI wWinMain(HINSTANCE istanza, HINSTANCE, PWSTR, int) {
    Modello m(L"Vorbello", 240, 70);
    m.voce(SS_LEFT, 7, 7, 160, 40, 0xFFFF, 0x0082, L"Come ti chiami?");
    m.voce(ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 7, 50, 226, 14, 100, 0x0081, L"");
    m.voce(BS_DEFPUSHBUTTON | WS_TABSTOP, 183, 7, 50, 14, IDOK, 0x0080, L"OK");
    m.voce(BS_PUSHBUTTON | WS_TABSTOP, 183, 24, 50, 14, IDCANCEL, 0x0080, L"Annulla");
    DialogBoxIndirectParamW(istanza, m.modello(), nullptr, richiesta, 0);
    MessageBoxW(nullptr, (L" " + nome).c_str(), L"Vorbello", MB_OK);

    WNDCLASSW classe{};
    classe.lpfnWndProc = finestra;
    classe.hInstance = istanza;
    classe.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    classe.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    classe.lpszClassName = L"Pavimento";
    RegisterClassW(&classe);
    HMENU barra = CreateMenu();
    const wchar_t* voci[] = {L"Uno", L"Nuovo gioco", L"Tre", L"Quattro", L"Cinque"};
    for (int k = 0; k < 5; ++k) AppendMenuW(barra, MF_STRING, 1000 + k, voci[k]);
    const DWORD stile = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    RECT r{0, 0, 952, 667};
    AdjustWindowRect(&r, stile, TRUE);
    HWND w = CreateWindowW(L"Pavimento", L"Vorbellare", stile, CW_USEDEFAULT, CW_USEDEFAULT, r.right - r.left,
                           r.bottom - r.top, nullptr, barra, istanza, nullptr);
    for (int k = 0; k < 24; ++k)
        CreateWindowW(L"STATIC", std::to_wstring(k).c_str(), WS_CHILD | WS_VISIBLE, 10 + 30 * k, 10, 28, 20, w, nullptr,
                      istanza, nullptr);
    for (int k = 0; k < 11; ++k)
        CreateWindowW(L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_BLACKFRAME, 10 + 40 * k, 200, 30, 30, w, nullptr,
                      istanza, nullptr);
    CreateWindowW(L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, 600, 10, 100, 24, w, nullptr,
                  istanza, nullptr);
    CreateWindowW(L"BUTTON", L"&Nuovo calcolo", WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON, 40, 470, 140, 40, w, nullptr,
                  istanza, nullptr);
    CreateWindowW(L"BUTTON", L"E&xit", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 470, 480, 100, 40, w, nullptr, istanza,
                  nullptr);
    ShowWindow(w, SW_SHOWNORMAL);
    UpdateWindow(w);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (IsDialogMessageW(w, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}
