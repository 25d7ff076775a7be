#include "tests/windows/pilota.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

#include "runtime/win32/gdi.h"

namespace prova {

bool aspetta(const std::function<bool()>& condizione, int millisecondi) {
    const auto fine = std::chrono::steady_clock::now() + std::chrono::milliseconds(millisecondi);
    while (!condizione()) {
        if (std::chrono::steady_clock::now() > fine) return false;
        Sleep(20);
    }
    return true;
}

Gioco::Gioco(const std::wstring& programma, std::initializer_list<std::wstring> ambiente) {
    // The environment: this process's own, with the variables given.
    std::vector<wchar_t> blocco;
    for (const wchar_t *e = GetEnvironmentStringsW(), *inizio = e; *e; e += wcslen(e) + 1) {
        (void)inizio;
        blocco.insert(blocco.end(), e, e + wcslen(e) + 1);
    }
    for (const std::wstring& v : ambiente) blocco.insert(blocco.end(), v.c_str(), v.c_str() + v.size() + 1);
    blocco.push_back(L'\0');
    STARTUPINFOW avvio{};
    avvio.cb = sizeof avvio;
    std::wstring riga = L"\"" + programma + L"\"";
    if (!CreateProcessW(programma.c_str(), riga.data(), nullptr, nullptr, FALSE, CREATE_UNICODE_ENVIRONMENT,
                        blocco.data(), nullptr, &avvio, &processo_)) {
        std::printf("NON VA - the program %s does not start (%lu)\n", stretto(programma).c_str(), GetLastError());
        std::exit(2);
    }
}

Gioco::~Gioco() {
    if (WaitForSingleObject(processo_.hProcess, 0) == WAIT_TIMEOUT) termina();
    CloseHandle(processo_.hThread);
    CloseHandle(processo_.hProcess);
}

void Gioco::termina() const {
    TerminateProcess(processo_.hProcess, 99);
    WaitForSingleObject(processo_.hProcess, 5000);
}

long Gioco::aspettaFine(int millisecondi) const {
    if (WaitForSingleObject(processo_.hProcess, DWORD(millisecondi)) != WAIT_OBJECT_0) return -1;
    DWORD stato = 0;
    GetExitCodeProcess(processo_.hProcess, &stato);
    return long(stato);
}

namespace {
struct Ricerca {
    DWORD pid;
    const wchar_t* classe;
    std::wstring titolo;
    HWND trovata = nullptr;
};

BOOL CALLBACK cerca(HWND h, LPARAM lp) {
    auto* r = reinterpret_cast<Ricerca*>(lp);
    DWORD pid = 0;
    GetWindowThreadProcessId(h, &pid);
    if (pid != r->pid || !IsWindowVisible(h)) return TRUE;
    wchar_t classe[64] = {};
    GetClassNameW(h, classe, 64);
    if (wcscmp(classe, r->classe) != 0) return TRUE;
    if (testo(h).rfind(r->titolo, 0) != 0) return TRUE;
    r->trovata = h;
    return FALSE;
}
} // namespace

HWND Gioco::finestra(const wchar_t* classe, const std::wstring& titolo) const {
    Ricerca r{processo_.dwProcessId, classe, titolo};
    EnumWindows(cerca, reinterpret_cast<LPARAM>(&r));
    return r.trovata;
}

HWND Gioco::aspettaFinestra(const wchar_t* classe, const std::wstring& titolo, int millisecondi) const {
    HWND h = nullptr;
    aspetta([&] { return (h = finestra(classe, titolo)) != nullptr; }, millisecondi);
    // A window found may still be making its children.
    if (h) Sleep(150);
    return h;
}

HWND Gioco::fuoco() const {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(processo_.dwThreadId, &info)) return nullptr;
    return info.hwndFocus;
}

bool Gioco::aspettaFuocoIn(HWND finestra) const {
    return aspetta(
        [&] {
            HWND f = fuoco();
            return f && (f == finestra || IsChild(finestra, f));
        },
        5000);
}

std::wstring testo(HWND finestra) {
    if (!finestra) return L"(nessuna finestra)";
    DWORD_PTR n = 0;
    SendMessageTimeoutW(finestra, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &n);
    std::wstring buffer(n + 1, L'\0');
    SendMessageTimeoutW(finestra, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()), SMTO_ABORTIFHUNG,
                        5000, &n);
    buffer.resize(n);
    return buffer;
}

HWND controllo(HWND tavola, const char* nome) { return GetDlgItem(tavola, vorbello::win32::idControllo(nome)); }

namespace {
// The screen's pixels in a rectangle of it, 0x00RRGGBB, row by row.
std::vector<DWORD> pixelSchermo(const RECT& r) {
    const int w = r.right - r.left, h = r.bottom - r.top;
    if (w <= 0 || h <= 0) return {};
    HDC schermo = GetDC(nullptr);
    HDC memoria = CreateCompatibleDC(schermo);
    const BITMAPINFO info = vorbello::win32::righe32(w, h);
    void* bit = nullptr;
    HBITMAP bitmap = CreateDIBSection(memoria, &info, DIB_RGB_COLORS, &bit, nullptr, 0);
    HGDIOBJ prima = SelectObject(memoria, bitmap);
    BitBlt(memoria, 0, 0, w, h, schermo, r.left, r.top, SRCCOPY);
    GdiFlush();
    std::vector<DWORD> pixel(static_cast<const DWORD*>(bit), static_cast<const DWORD*>(bit) + std::size_t(w) * h);
    for (DWORD& p : pixel) p &= 0xFFFFFF;
    SelectObject(memoria, prima);
    DeleteObject(bitmap);
    DeleteDC(memoria);
    ReleaseDC(nullptr, schermo);
    return pixel;
}

// Drawn ink: a pixel far from the background in some channel.
bool inchiostro(DWORD pixel, DWORD fondo) {
    for (int s = 0; s < 24; s += 8)
        if (std::abs(int((pixel >> s) & 0xFF) - int((fondo >> s) & 0xFF)) > 64) return true;
    return false;
}

// The columns of a picture w wide where some row shows ink, each row against
// its own most common colour (a row that is a line across is background).
std::vector<bool> colonneInchiostro(const std::vector<DWORD>& pixel, int w) {
    std::vector<bool> colonne(std::size_t(w), false);
    const int h = w ? int(pixel.size()) / w : 0;
    for (int y = 0; y < h; ++y) {
        std::map<DWORD, int> conta;
        for (int x = 0; x < w; ++x) ++conta[pixel[std::size_t(y) * w + x]];
        DWORD fondo = 0;
        int piu = -1;
        for (const auto& [colore, n] : conta)
            if (n > piu) fondo = colore, piu = n;
        for (int x = 0; x < w; ++x)
            if (inchiostro(pixel[std::size_t(y) * w + x], fondo)) colonne[std::size_t(x)] = true;
    }
    return colonne;
}

// The menu font at a DPI, and the average width of its letters as the menu
// bar pads its items with it.
HFONT fontMenu(UINT dpi, int* mediaLettere = nullptr) {
    NONCLIENTMETRICSW m{};
    m.cbSize = sizeof m;
    SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof m, &m, 0, dpi);
    HFONT f = CreateFontIndirectW(&m.lfMenuFont);
    if (mediaLettere) {
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ prima = SelectObject(dc, f);
        SIZE s{};
        GetTextExtentPoint32W(dc, L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 52, &s);
        *mediaLettere = (s.cx / 26 + 1) / 2;
        SelectObject(dc, prima);
        DeleteDC(dc);
    }
    return f;
}

} // namespace

int pixelColorati(HWND finestra, COLORREF colore, int da, int a) {
    RECT r;
    GetWindowRect(finestra, &r);
    const int w = r.right - r.left;
    const std::vector<DWORD> pixel = pixelSchermo(r);
    int n = 0;
    const DWORD cercato = (GetRValue(colore) << 16) | (GetGValue(colore) << 8) | GetBValue(colore);
    for (std::size_t i = 0; i < pixel.size(); ++i) {
        const int x = int(i % std::size_t(w));
        if (x >= w * da / 100 && x < w * a / 100 && pixel[i] == cercato) ++n;
    }
    return n;
}

int pixelColoratiInAltezza(HWND finestra, COLORREF colore, int da, int a) {
    RECT r;
    GetWindowRect(finestra, &r);
    const int w = r.right - r.left, h = r.bottom - r.top;
    const std::vector<DWORD> pixel = pixelSchermo(r);
    int n = 0;
    const DWORD cercato = (GetRValue(colore) << 16) | (GetGValue(colore) << 8) | GetBValue(colore);
    for (std::size_t i = 0; i < pixel.size(); ++i) {
        const int y = int(i / std::size_t(w));
        if (y >= h * da / 100 && y < h * a / 100 && pixel[i] == cercato) ++n;
    }
    return n;
}

std::vector<int> vociMenuMostrate(HWND finestra) {
    // The menu bar's one line, just above the client area.
    const UINT dpi = GetDpiForWindow(finestra);
    POINT o{0, 0};
    ClientToScreen(finestra, &o);
    RECT cliente;
    GetClientRect(finestra, &cliente);
    const RECT barra{o.x, o.y - GetSystemMetricsForDpi(SM_CYMENU, dpi), o.x + cliente.right, o.y};
    const std::vector<bool> colonne = colonneInchiostro(pixelSchermo(barra), barra.right - barra.left);
    // Items stand twice the letters' average width apart, words within an
    // item less than one.
    int media = 0;
    DeleteObject(fontMenu(dpi, &media));
    std::vector<int> voci;
    int inizio = -1, fine = -1;
    for (int x = 0; x <= int(colonne.size()); ++x) {
        const bool c = x < int(colonne.size()) && colonne[std::size_t(x)];
        if (c && inizio >= 0 && x - fine - 1 > media) {
            voci.push_back(fine - inizio + 1);
            inizio = -1;
        }
        if (c) {
            if (inizio < 0) inizio = x;
            fine = x;
        }
    }
    if (inizio >= 0) voci.push_back(fine - inizio + 1);
    return voci;
}

int larghezzaVoceIntera(const std::wstring& testo, UINT dpi) {
    // The menu bar's colours.
    BOOL piatti = FALSE;
    SystemParametersInfoW(SPI_GETFLATMENU, 0, &piatti, 0);
    const COLORREF fondoRgb = GetSysColor(piatti ? COLOR_MENUBAR : COLOR_MENU);
    const DWORD fondo = (DWORD(GetRValue(fondoRgb)) << 16) | (DWORD(GetGValue(fondoRgb)) << 8) | GetBValue(fondoRgb);
    HFONT f = fontMenu(dpi);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ primoFont = SelectObject(dc, f);
    SIZE s{};
    GetTextExtentPoint32W(dc, testo.c_str(), int(testo.size()), &s);
    // Room for glyphs drawn past the text's advance or before its start.
    const int margine = int(s.cy) * 2, w = int(s.cx) * 2 + 2 * margine, h = int(s.cy) + 2 * margine;
    const BITMAPINFO info = vorbello::win32::righe32(w, h);
    void* bit = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bit, nullptr, 0);
    HGDIOBJ primaBitmap = SelectObject(dc, bitmap);
    HBRUSH pennello = CreateSolidBrush(fondoRgb);
    const RECT tutto{0, 0, w, h};
    FillRect(dc, &tutto, pennello);
    DeleteObject(pennello);
    SetTextColor(dc, GetSysColor(COLOR_MENUTEXT));
    SetBkMode(dc, TRANSPARENT);
    ExtTextOutW(dc, margine, margine, 0, nullptr, testo.c_str(), UINT(testo.size()), nullptr);
    GdiFlush();
    int inizio = -1, fine = -1;
    const auto* pixel = static_cast<const DWORD*>(bit);
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y)
            if (inchiostro(pixel[std::size_t(y) * w + x] & 0xFFFFFF, fondo)) {
                if (inizio < 0) inizio = x;
                fine = x;
                break;
            }
    SelectObject(dc, primaBitmap);
    SelectObject(dc, primoFont);
    DeleteObject(bitmap);
    DeleteObject(f);
    DeleteDC(dc);
    return inizio < 0 ? 0 : fine - inizio + 1;
}

namespace {
std::wstring accessibile(HWND finestra, bool nome) {
    IAccessible* acc = nullptr;
    if (!finestra ||
        FAILED(AccessibleObjectFromWindow(finestra, DWORD(OBJID_CLIENT), __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&acc))) ||
        !acc)
        return L"(nessun oggetto accessibile)";
    VARIANT io;
    VariantInit(&io);
    io.vt = VT_I4;
    io.lVal = CHILDID_SELF;
    BSTR b = nullptr;
    const HRESULT esito = nome ? acc->get_accName(io, &b) : acc->get_accDescription(io, &b);
    std::wstring t = SUCCEEDED(esito) && b ? std::wstring(b, SysStringLen(b)) : L"";
    SysFreeString(b);
    acc->Release();
    return t;
}
} // namespace

std::wstring nomeAccessibile(HWND finestra) { return accessibile(finestra, true); }
std::wstring descrizioneAccessibile(HWND finestra) { return accessibile(finestra, false); }

namespace {
INPUT chiave(WORD vk, bool su) {
    INPUT i{};
    i.type = INPUT_KEYBOARD;
    i.ki.wVk = vk;
    i.ki.wScan = WORD(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
    i.ki.dwFlags = su ? KEYEVENTF_KEYUP : 0;
    return i;
}
} // namespace

void tasto(WORD vk, std::initializer_list<WORD> modificatori) {
    std::vector<INPUT> seq;
    for (WORD m : modificatori) seq.push_back(chiave(m, false));
    seq.push_back(chiave(vk, false));
    seq.push_back(chiave(vk, true));
    for (auto m = std::rbegin(modificatori); m != std::rend(modificatori); ++m) seq.push_back(chiave(*m, true));
    SendInput(UINT(seq.size()), seq.data(), sizeof(INPUT));
    Sleep(120);
}

void tenuto(WORD vk, int ripetizioni) {
    // As a held key's auto-repeat reaches a program: key-downs without a
    // key-up between them, which the system marks as repeats.
    for (int k = 0; k <= ripetizioni; ++k) {
        INPUT giu = chiave(vk, false);
        SendInput(1, &giu, sizeof(INPUT));
        Sleep(20);
    }
    INPUT su = chiave(vk, true);
    SendInput(1, &su, sizeof(INPUT));
    Sleep(200);
}

bool righeIntere(HWND dialogo, int idTesto, std::string& come) {
    HWND etichetta = GetDlgItem(dialogo, idTesto);
    if (!etichetta) return false;
    const UINT dpi = GetDpiForWindow(dialogo) ? GetDpiForWindow(dialogo) : 96;
    NONCLIENTMETRICSW metriche{};
    metriche.cbSize = sizeof metriche;
    SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metriche, &metriche, 0, dpi);
    HFONT font = CreateFontIndirectW(&metriche.lfMessageFont);
    const std::wstring t = testo(etichetta);
    RECT cliente;
    GetClientRect(etichetta, &cliente);
    const UINT formato = DT_WORDBREAK | DT_EXPANDTABS | DT_EDITCONTROL | DT_NOPREFIX;
    HDC schermo = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(schermo);
    ReleaseDC(nullptr, schermo);
    HGDIOBJ primoFont = SelectObject(dc, font);
    RECT serve{0, 0, cliente.right, 0};
    DrawTextW(dc, t.c_str(), int(t.size()), &serve, formato | DT_CALCRECT);
    // Where the letters reach as the system draws them in the control's
    // width, unclipped: a line that reaches past the control loses its end.
    const int w = 2 * int(cliente.right) + 64, h = std::max<int>(serve.bottom, 1);
    BITMAPINFO info = vorbello::win32::righe32(w, h);
    void* bit = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bit, nullptr, 0);
    HGDIOBJ primaBitmap = SelectObject(dc, bitmap);
    const RECT tutto{0, 0, w, h};
    FillRect(dc, &tutto, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkMode(dc, TRANSPARENT);
    RECT dove{0, 0, cliente.right, h};
    DrawTextW(dc, t.c_str(), int(t.size()), &dove, formato | DT_NOCLIP);
    GdiFlush();
    int destra = 0;
    const auto* pixel = static_cast<const DWORD*>(bit);
    for (int x = w - 1; x >= 0 && !destra; --x)
        for (int y = 0; y < h; ++y)
            if ((pixel[std::size_t(y) * std::size_t(w) + std::size_t(x)] & 0xFFFFFF) != 0xFFFFFF) {
                destra = x + 1;
                break;
            }
    SelectObject(dc, primaBitmap);
    DeleteObject(bitmap);
    SelectObject(dc, primoFont);
    DeleteDC(dc);
    DeleteObject(font);
    come = std::to_string(cliente.right) + "x" + std::to_string(cliente.bottom) + " shown, the lines need " +
           std::to_string(destra) + "x" + std::to_string(serve.bottom) + " at " + std::to_string(dpi) + " DPI";
    return serve.bottom <= cliente.bottom && destra <= cliente.right;
}

void scrivi(const std::wstring& t) {
    for (wchar_t c : t) {
        INPUT seq[2] = {};
        for (int k = 0; k < 2; ++k) {
            seq[k].type = INPUT_KEYBOARD;
            seq[k].ki.wScan = c;
            seq[k].ki.dwFlags = KEYEVENTF_UNICODE | (k ? KEYEVENTF_KEYUP : 0);
        }
        SendInput(2, seq, sizeof(INPUT));
        Sleep(60);
    }
    Sleep(100);
}

void appunti(const std::wstring& t) {
    if (!OpenClipboard(nullptr)) return;
    EmptyClipboard();
    HGLOBAL memoria = GlobalAlloc(GMEM_MOVEABLE, (t.size() + 1) * sizeof(wchar_t));
    std::memcpy(GlobalLock(memoria), t.c_str(), (t.size() + 1) * sizeof(wchar_t));
    GlobalUnlock(memoria);
    SetClipboardData(CF_UNICODETEXT, memoria);
    CloseClipboard();
}

} // namespace prova
