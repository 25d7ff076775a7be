#include "runtime/win32/dialoghi_win32.h"

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "runtime/win32/gdi.h"
#include "runtime/win32/testo.h"
#include "window/descrizione.h"

namespace vorbello::win32 {

namespace {

constexpr int kIdTesto = 100, kIdCampo = 101, kIdIcona = 102;
constexpr DWORD kStile = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

struct Bottone {
    int id;
    std::wstring testo;
    int risposta;
};

// What one dialog shows and, once closed, what it gave.
struct Richiesta {
    std::wstring titolo, testo;
    bool campo = false; // the input box's edit field
    std::vector<Bottone> bottoni;
    int predefinito = 0;
    int annulla = 0; // what Escape and the close button mean
    LPCWSTR icona = nullptr;
    std::wstring risposta;    // the edit field's text at OK
    Font font;                // the message font at the dialog's DPI
    HICON immagine = nullptr; // shared by the system: never destroyed
};

UINT dpiDi(HWND hwnd) {
    const UINT d = GetDpiForWindow(hwnd);
    return d ? d : 96;
}

int scala(int px, UINT dpi) { return MulDiv(px, int(dpi), 96); }

// How a dialog's text is broken into lines: as its static control does.
constexpr UINT kFormatoTesto = DT_WORDBREAK | DT_EXPANDTABS | DT_EDITCONTROL | DT_NOPREFIX;

// The largest part of the text that fits the box, closed by an ellipsis
// where the text had to be cut.
std::wstring testoCheSta(HDC dc, const std::wstring& testo, int larghezza, int altezza, int& alto) {
    const UINT formato = kFormatoTesto | DT_CALCRECT;
    const auto misura = [&](const std::wstring& t) {
        RECT r{0, 0, larghezza, 0};
        DrawTextW(dc, t.c_str(), int(t.size()), &r, formato);
        return int(r.bottom);
    };
    alto = misura(testo);
    if (alto <= altezza) return testo;
    std::size_t dentro = 0, fuori = testo.size();
    while (fuori - dentro > 1) {
        const std::size_t met = (dentro + fuori) / 2;
        if (misura(testo.substr(0, met) + L"…") <= altezza) dentro = met;
        else fuori = met;
    }
    std::wstring tagliato = testo.substr(0, dentro);
    while (!tagliato.empty() && iswspace(tagliato.back())) tagliato.pop_back();
    tagliato += L"…";
    alto = misura(tagliato);
    return tagliato;
}

// How far right the text's letters reach as the system draws it broken into
// lines of that width, unclipped, in the font selected. A system that places
// its letters at other advances than it measures (wine 8 with a face its
// hinting keeps black and white, the message font at 96 DPI) draws a line
// past the width it measured, and a control that wide would clip its end.
int doveArriva(HDC dc, const std::wstring& testo, int larghezza, int altezza) {
    const int w = 2 * larghezza + 64, h = std::max(altezza, 1);
    const BITMAPINFO info = righe32(w, h);
    void* bit = nullptr;
    const Bitmap bitmap(CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bit, nullptr, 0));
    if (!bitmap) return larghezza;
    HDC memoria = CreateCompatibleDC(dc);
    int destra = 0;
    {
        const Selezione b(memoria, bitmap.get());
        const Selezione f(memoria, GetCurrentObject(dc, OBJ_FONT));
        const RECT tutto{0, 0, w, h};
        FillRect(memoria, &tutto, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        SetTextColor(memoria, RGB(0, 0, 0));
        SetBkMode(memoria, TRANSPARENT);
        RECT dove{0, 0, larghezza, h};
        DrawTextW(memoria, testo.c_str(), int(testo.size()), &dove, kFormatoTesto | DT_NOCLIP);
        GdiFlush();
        destra = finoAlNonBianco(bit, w, h);
    }
    DeleteDC(memoria);
    return destra;
}

void disponi(HWND d, Richiesta& r) {
    const UINT dpi = dpiDi(d);
    NONCLIENTMETRICSW metriche{};
    metriche.cbSize = sizeof metriche;
    SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metriche, &metriche, 0, dpi);
    r.font.reset(CreateFontIndirectW(&metriche.lfMessageFont));
    Font titolo(CreateFontIndirectW(&metriche.lfCaptionFont));

    MONITORINFO m{};

    m.cbSize = sizeof m;
    GetMonitorInfoW(MonitorFromWindow(GetWindow(d, GW_OWNER) ? GetWindow(d, GW_OWNER) : d, MONITOR_DEFAULTTOPRIMARY),
                    &m);
    const RECT area = m.rcWork;
    RECT cornice{0, 0, 0, 0};
    AdjustWindowRectExForDpi(&cornice, kStile, FALSE, WS_EX_DLGMODALFRAME, dpi);
    const int larghezzaCornice = cornice.right - cornice.left, altezzaCornice = cornice.bottom - cornice.top;
    const int massimaW = int(area.right - area.left) - larghezzaCornice;
    const int massimaH = int(area.bottom - area.top) - altezzaCornice;

    const int margine = scala(11, dpi), spazio = scala(7, dpi);
    const int bottoneW = scala(75, dpi), bottoneH = scala(23, dpi), campoH = scala(23, dpi);
    const int latoIcona = r.icona ? GetSystemMetricsForDpi(SM_CXICON, dpi) : 0;
    if (r.icona)
        r.immagine = static_cast<HICON>(LoadImageW(nullptr, r.icona, IMAGE_ICON, latoIcona, latoIcona, LR_SHARED));

    HDC dc = GetDC(d);
    int larghezzaTitolo = 0;
    {
        const Selezione s(dc, titolo.get());
        SIZE t{};
        GetTextExtentPoint32W(dc, r.titolo.c_str(), int(r.titolo.size()), &t);
        // The title, and room beside it for the icon, the caption buttons
        // and the frame, as wide as a window manager's that draws its own
        // (a bolder face, three buttons).
        larghezzaTitolo = descrizione::larghezzaTitolo(int(t.cx), dpi / 96.0);
    }
    const Selezione s(dc, r.font.get());
    // The text's lines as wide as the game's rule lets them, as tall as the
    // screen leaves.
    const int rigaMassima = descrizione::larghezzaRiga(massimaW, dpi / 96.0);
    int bottoni = int(r.bottoni.size()) * bottoneW + (int(r.bottoni.size()) - 1) * spazio;
    const int restoH = 2 * margine + spazio + bottoneH + (r.campo ? campoH + spazio : 0);
    int testoH = 0;
    const std::wstring testo =
        testoCheSta(dc, r.testo, rigaMassima, std::max(massimaH - restoH, scala(16, dpi)), testoH);
    RECT misurato{0, 0, rigaMassima, 0};
    DrawTextW(dc, testo.c_str(), int(testo.size()), &misurato, kFormatoTesto | DT_CALCRECT);
    // The text's control as wide as its lines are drawn, so that every line
    // shows whole; a wider control may take another word on a line, so the
    // lines are measured again at the new width.
    int testoW = int(misurato.right);
    for (int volta = 0; volta < 4; ++volta) {
        const int arriva = doveArriva(dc, testo, testoW, testoH);
        if (arriva <= testoW) break;
        testoW = arriva;
        RECT di{0, 0, testoW, 0};
        DrawTextW(dc, testo.c_str(), int(testo.size()), &di, kFormatoTesto | DT_CALCRECT);
        testoH = int(di.bottom);
    }
    ReleaseDC(d, dc);

    const int sinistraTesto = margine + (r.icona ? latoIcona + margine : 0);
    int w = std::max({sinistraTesto + testoW + margine, 2 * margine + bottoni, larghezzaTitolo - larghezzaCornice,
                      r.campo ? scala(300, dpi) : 0});
    w = std::min(w, massimaW);
    const int corpoH = std::max(testoH, latoIcona);
    int y = margine;
    if (HWND icona = GetDlgItem(d, kIdIcona)) {
        SetWindowPos(icona, nullptr, margine, y, latoIcona, latoIcona, SWP_NOZORDER);
        SendMessageW(icona, STM_SETICON, reinterpret_cast<WPARAM>(r.immagine), 0);
    }
    HWND etichetta = GetDlgItem(d, kIdTesto);
    SetWindowTextW(etichetta, testo.c_str());
    SetWindowPos(etichetta, nullptr, sinistraTesto, y + (corpoH - testoH) / 2, w - sinistraTesto - margine, testoH,
                 SWP_NOZORDER);
    y += corpoH + spazio;
    if (HWND campo = GetDlgItem(d, kIdCampo)) {
        SetWindowPos(campo, nullptr, margine, y, w - 2 * margine, campoH, SWP_NOZORDER);
        y += campoH + spazio;
    }
    int x = w - margine - bottoni;
    for (const Bottone& b : r.bottoni) {
        SetWindowPos(GetDlgItem(d, b.id), nullptr, x, y, bottoneW, bottoneH, SWP_NOZORDER);
        x += bottoneW + spazio;
    }
    const int h = y + bottoneH + margine;
    for (HWND figlio = GetWindow(d, GW_CHILD); figlio; figlio = GetWindow(figlio, GW_HWNDNEXT))
        SendMessageW(figlio, WM_SETFONT, reinterpret_cast<WPARAM>(r.font.get()), TRUE);

    // In the middle of the owner, or of the screen; always within the screen.
    RECT su = area;
    if (HWND proprietario = GetWindow(d, GW_OWNER);
        proprietario && IsWindowVisible(proprietario) && !IsIconic(proprietario))
        GetWindowRect(proprietario, &su);
    const int fw = w + larghezzaCornice, fh = h + altezzaCornice;
    int fx = su.left + (su.right - su.left - fw) / 2, fy = su.top + (su.bottom - su.top - fh) / 2;
    fx = std::clamp<int>(fx, area.left, std::max<int>(area.left, area.right - fw));
    fy = std::clamp<int>(fy, area.top, std::max<int>(area.top, area.bottom - fh));
    SetWindowPos(d, nullptr, fx, fy, fw, fh, SWP_NOZORDER | SWP_NOACTIVATE);
}

void costruisci(HWND d, Richiesta& r) {
    const HINSTANCE istanza = GetModuleHandleW(nullptr);
    SetWindowTextW(d, r.titolo.c_str());
    if (r.icona)
        CreateWindowExW(0, WC_STATICW, nullptr, WS_CHILD | WS_VISIBLE | SS_ICON, 0, 0, 0, 0, d,
                        reinterpret_cast<HMENU>(INT_PTR(kIdIcona)), istanza, nullptr);
    CreateWindowExW(0, WC_STATICW, L"", WS_CHILD | WS_VISIBLE | SS_NOPREFIX | SS_EDITCONTROL, 0, 0, 0, 0, d,
                    reinterpret_cast<HMENU>(INT_PTR(kIdTesto)), istanza, nullptr);
    if (r.campo)
        CreateWindowExW(WS_EX_CLIENTEDGE, WC_EDITW, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, 0, 0, 0,
                        0, d, reinterpret_cast<HMENU>(INT_PTR(kIdCampo)), istanza, nullptr);
    for (const Bottone& b : r.bottoni) {
        const DWORD tipo = b.id == r.predefinito ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
        CreateWindowExW(0, WC_BUTTONW, b.testo.c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP | tipo, 0, 0, 0, 0, d,
                        reinterpret_cast<HMENU>(INT_PTR(b.id)), istanza, nullptr);
    }
    SendMessageW(d, DM_SETDEFID, WPARAM(r.predefinito), 0);
    disponi(d, r);
}

INT_PTR CALLBACK procDialogo(HWND d, UINT msg, WPARAM wp, LPARAM lp) {
    auto* r = reinterpret_cast<Richiesta*>(GetWindowLongPtrW(d, DWLP_USER));
    switch (msg) {
    case WM_INITDIALOG: {
        r = reinterpret_cast<Richiesta*>(lp);
        SetWindowLongPtrW(d, DWLP_USER, lp);
        costruisci(d, *r);
        // The edit field takes the keyboard; otherwise the default button.
        SetFocus(GetDlgItem(d, r->campo ? kIdCampo : r->predefinito));
        SetForegroundWindow(d);
        return FALSE;
    }
    case WM_DPICHANGED:
        if (r) disponi(d, *r);
        return TRUE;
    case WM_COMMAND: {
        if (!r || HIWORD(wp) != BN_CLICKED) break;
        int id = LOWORD(wp);
        if (id == IDCANCEL) id = r->annulla;
        const bool nostro =
            std::any_of(r->bottoni.begin(), r->bottoni.end(), [id](const Bottone& b) { return b.id == id; });
        if (!nostro) break;
        if (r->campo && id == IDOK) { // the input box's answer is read as it closes
            HWND campo = GetDlgItem(d, kIdCampo);
            std::wstring t(std::size_t(GetWindowTextLengthW(campo)) + 1, L'\0');
            t.resize(std::size_t(GetWindowTextW(campo, t.data(), int(t.size()))));
            r->risposta = std::move(t);
        }
        EndDialog(d, id);
        return TRUE;
    }
    default: break;
    }
    return FALSE;
}

int mostra(Richiesta& r) {
    // The template holds the frame alone: the controls are made and placed
    // when the dialog knows its DPI.
    alignas(DWORD) WORD modello[16] = {};
    auto* t = reinterpret_cast<DLGTEMPLATE*>(modello);
    t->style = kStile;
    t->dwExtendedStyle = WS_EX_DLGMODALFRAME;
    t->cdit = 0;
    t->cx = 200;
    t->cy = 60; // menu, class and title follow, all empty
    HWND proprietario = GetActiveWindow();
    const INT_PTR esito =
        DialogBoxIndirectParamW(GetModuleHandleW(nullptr), t, proprietario, procDialogo, reinterpret_cast<LPARAM>(&r));
    return esito <= 0 ? r.annulla : int(esito);
}

LPCWSTR iconaDa(descrizione::Icona icona) {
    switch (icona) {
    case descrizione::Icona::Critica: return IDI_ERROR;
    case descrizione::Icona::Domanda: return IDI_QUESTION;
    case descrizione::Icona::Avviso: return IDI_WARNING;
    case descrizione::Icona::Informazione: return IDI_INFORMATION;
    case descrizione::Icona::Nessuna: break;
    }
    return nullptr;
}

// The dialog as the game describes it: its buttons, each with the
// identifier Windows gives its answer.
Richiesta richiesta(const descrizione::Dialogo& d) {
    Richiesta r;
    r.titolo = largo(d.titolo);
    r.testo = largo(d.testo);
    r.campo = d.campo;
    r.icona = iconaDa(d.icona);
    for (std::size_t k = 0; k < d.pulsanti.size(); ++k) {
        const descrizione::PulsanteDialogo& b = d.pulsanti[k];
        const int id = b.codice == msg::Yes                ? IDYES
                       : b.codice == msg::No               ? IDNO
                       : b.codice == descrizione::kAnnulla ? IDCANCEL
                                                           : IDOK;
        r.bottoni.push_back({id, largo(b.testo), b.codice});
        if (int(k) == d.predefinito) r.predefinito = id;
        if (d.fuga && int(k) == *d.fuga) r.annulla = id;
    }
    return r;
}

// The answer of the button closed with; anything else answers as Escape.
int risposta(const Richiesta& r, int id) {
    for (const Bottone& b : r.bottoni)
        if (b.id == id) return b.risposta;
    for (const Bottone& b : r.bottoni)
        if (b.id == r.annulla) return b.risposta;
    return msg::OK;
}

} // namespace

std::string Dialoghi::InputBox(const std::string& prompt, const std::string& titolo) {
    Richiesta r = richiesta(descrizione::inputBox(prompt, titolo));
    return risposta(r, mostra(r)) == msg::OK ? stretto(r.risposta) : std::string();
}

int Dialoghi::MsgBox(const std::string& prompt, int pulsanti, const std::string& titolo) {
    Richiesta r = richiesta(descrizione::msgBox(prompt, pulsanti, titolo));
    return risposta(r, mostra(r));
}

void fatale(const std::wstring& messaggio) {
    std::fprintf(stderr, "vorbello: %s\n", stretto(messaggio).c_str());
    std::fflush(stderr);
    Dialoghi().MsgBox(stretto(messaggio), msg::Critical);
    ExitProcess(1);
}

} // namespace vorbello::win32
