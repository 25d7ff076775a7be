/* The Windows floor of the start-up benchmark: the least a Win32 program
 * can do to show what vorbello.exe shows up to its first frame, in C with
 * no C run time at all (its own entry point, only Windows' DLLs): the name
 * prompt as an input dialog from a template in memory (a prompt, an edit
 * field, OK and Annulla), the greeting as a message box, then a window with
 * a five-item menu bar and 33 controls (25 labels in four fonts, 5 bordered
 * boxes, an edit box, two buttons) and a one-second timer that counts a
 * label down. It carries the manifest a Windows program of ours carries
 * (common controls 6, per-monitor DPI awareness). What vorbello.exe costs
 * beyond it is the game's own. */
#include <windows.h>

static WORD modello[256] __attribute__((aligned(4)));
static int usate;
static wchar_t nome[64];
static HWND orologio;
static int restanti = 900;

static void parola(DWORD d) {
    modello[usate++] = LOWORD(d);
    modello[usate++] = HIWORD(d);
}

static void testo(const wchar_t* s) {
    while (*s) modello[usate++] = (WORD)*s++;
    modello[usate++] = 0;
}

/* One item of the template, DWORD-aligned. */
static void voce(DWORD stile, short x, short y, short cx, short cy, WORD id, WORD classe, const wchar_t* scritta) {
    if (usate % 2) modello[usate++] = 0;
    parola(stile | WS_CHILD | WS_VISIBLE);
    parola(0);
    modello[usate++] = (WORD)x;
    modello[usate++] = (WORD)y;
    modello[usate++] = (WORD)cx;
    modello[usate++] = (WORD)cy;
    modello[usate++] = id;
    modello[usate++] = 0xFFFF;
    modello[usate++] = classe;
    testo(scritta);
    modello[usate++] = 0; /* no creation data */
    ++modello[4];
}

static INT_PTR CALLBACK richiesta(HWND dialogo, UINT messaggio, WPARAM w, LPARAM l) {
    (void)l;
    if (messaggio == WM_INITDIALOG) return TRUE;
    if (messaggio == WM_COMMAND && (LOWORD(w) == IDOK || LOWORD(w) == IDCANCEL)) {
        nome[0] = 0;
        if (LOWORD(w) == IDOK) GetDlgItemTextW(dialogo, 100, nome, 64);
        EndDialog(dialogo, LOWORD(w));
        return TRUE;
    }
    return FALSE;
}

static LRESULT CALLBACK finestra(HWND w, UINT messaggio, WPARAM a, LPARAM b) {
    if (messaggio == WM_TIMER) {
        wchar_t t[16];
        wsprintfW(t, L"%d", --restanti);
        SetWindowTextW(orologio, t);
        return 0;
    }
    if (messaggio == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(w, messaggio, a, b);
}

static HWND controllo(const wchar_t* classe, const wchar_t* scritta, DWORD stile, int x, int y, int cx, int cy,
                      HWND padre, HFONT carattere) {
    HWND c = CreateWindowExW(0, classe, scritta, stile | WS_CHILD | WS_VISIBLE, x, y, cx, cy, padre, NULL,
                             GetModuleHandleW(NULL), NULL);
    if (carattere) SendMessageW(c, WM_SETFONT, (WPARAM)carattere, FALSE);
    return c;
}

void avvio(void) {
    HINSTANCE istanza = GetModuleHandleW(NULL);
    parola(DS_MODALFRAME | DS_CENTER | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU);
    parola(0);
    modello[usate++] = 0; /* the number of items, counted by voce */
    modello[usate++] = 0;
    modello[usate++] = 0;
    modello[usate++] = 240;
    modello[usate++] = 70;
    modello[usate++] = 0; /* no menu */
    modello[usate++] = 0; /* the default class */
    testo(L"Vorbello");
    modello[usate++] = 8;
    testo(L"MS Shell Dlg");
    voce(SS_LEFT, 7, 7, 160, 40, 0xFFFF, 0x0082, L"Come ti chiami?");
    voce(ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 7, 50, 226, 14, 100, 0x0081, L"");
    voce(BS_DEFPUSHBUTTON | WS_TABSTOP, 183, 7, 50, 14, IDOK, 0x0080, L"OK");
    voce(BS_PUSHBUTTON | WS_TABSTOP, 183, 24, 50, 14, IDCANCEL, 0x0080, L"Annulla");
    DialogBoxIndirectParamW(istanza, (const DLGTEMPLATE*)modello, NULL, richiesta, 0);

    wchar_t saluto[80] = L" ";
    lstrcatW(saluto, nome);
    MessageBoxW(NULL, saluto, L"Vorbello", MB_OK);

    WNDCLASSW classe = {0};
    classe.lpfnWndProc = finestra;
    classe.hInstance = istanza;
    classe.hCursor = LoadCursorW(NULL, (LPCWSTR)IDC_ARROW);
    classe.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
    classe.lpszClassName = L"Pavimento";
    RegisterClassW(&classe);
    HMENU barra = CreateMenu();
    static const wchar_t* const voci[] = {L"Uno", L"Nuovo gioco", L"Tre", L"Quattro", L"Cinque"};
    for (int k = 0; k < 5; ++k) AppendMenuW(barra, MF_STRING, 1000 + k, voci[k]);
    const DWORD stile = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
    RECT r = {0, 0, 952, 667};
    AdjustWindowRect(&r, stile, TRUE);
    HWND w = CreateWindowExW(0, L"Pavimento", L"Vorbellare", stile, CW_USEDEFAULT, CW_USEDEFAULT, r.right - r.left,
                             r.bottom - r.top, NULL, barra, istanza, NULL);
    static const int altezze[4] = {-13, -16, -21, -27};
    HFONT caratteri[4];
    for (int k = 0; k < 4; ++k)
        caratteri[k] = CreateFontW(altezze[k], 0, 0, 0, k % 2 ? FW_BOLD : FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0,
                                   0, k < 2 ? L"MS Sans Serif" : L"Arial");
    for (int k = 0; k < 25; ++k) {
        wchar_t t[16];
        wsprintfW(t, L"Etichetta %d", k);
        orologio =
            controllo(L"STATIC", t, SS_LEFT, 10 + 180 * (k % 5), 10 + 50 * (k / 5), 170, 40, w, caratteri[k % 4]);
    }
    for (int k = 0; k < 5; ++k) controllo(L"STATIC", L"", WS_BORDER, 10 + 180 * k, 300, 170, 40, w, NULL);
    controllo(L"EDIT", L"", WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP, 600, 400, 100, 30, w, caratteri[2]);
    controllo(L"BUTTON", L"&Nuovo calcolo", BS_DEFPUSHBUTTON | WS_TABSTOP, 40, 470, 140, 60, w, caratteri[0]);
    controllo(L"BUTTON", L"E&xit", BS_PUSHBUTTON | WS_TABSTOP, 470, 480, 100, 60, w, caratteri[0]);
    SetTimer(w, 1, 1000, NULL);
    ShowWindow(w, SW_SHOWNORMAL);
    UpdateWindow(w);
    MSG msg;
    while (GetMessageW(&msg, NULL, 0, 0) > 0) {
        if (IsDialogMessageW(w, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    ExitProcess(0);
}
