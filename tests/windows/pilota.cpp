#include "tests/windows/pilota.h"

#include <cstring>
#include <vector>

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
    for (const wchar_t* e = GetEnvironmentStringsW(), *inizio = e; *e; e += wcslen(e) + 1) {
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
    return aspetta([&] {
        HWND f = fuoco();
        return f && (f == finestra || IsChild(finestra, f));
    }, 5000);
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

int pixelColorati(HWND finestra, COLORREF colore, int da, int a) {
    RECT r;
    GetWindowRect(finestra, &r);
    const int w = r.right - r.left, h = r.bottom - r.top;
    if (w <= 0 || h <= 0) return 0;
    HDC schermo = GetDC(nullptr);
    HDC memoria = CreateCompatibleDC(schermo);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = -h;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bit = nullptr;
    HBITMAP bitmap = CreateDIBSection(memoria, &info, DIB_RGB_COLORS, &bit, nullptr, 0);
    HGDIOBJ prima = SelectObject(memoria, bitmap);
    BitBlt(memoria, 0, 0, w, h, schermo, r.left, r.top, SRCCOPY);
    GdiFlush();
    int n = 0;
    const auto* pixel = static_cast<const DWORD*>(bit);
    const DWORD cercato = (GetRValue(colore) << 16) | (GetGValue(colore) << 8) | GetBValue(colore);
    for (int y = 0; y < h; ++y)
        for (int x = w * da / 100; x < w * a / 100; ++x)
            if ((pixel[y * w + x] & 0xFFFFFF) == cercato) ++n;
    SelectObject(memoria, prima);
    DeleteObject(bitmap);
    DeleteDC(memoria);
    ReleaseDC(nullptr, schermo);
    return n;
}

namespace {
std::wstring accessibile(HWND finestra, bool nome) {
    IAccessible* acc = nullptr;
    if (!finestra || FAILED(AccessibleObjectFromWindow(finestra, DWORD(OBJID_CLIENT), __uuidof(IAccessible),
                                                       reinterpret_cast<void**>(&acc))) || !acc)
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
