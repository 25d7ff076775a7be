#include "runtime/win32/pulsante.h"

#include <commctrl.h>

#include <algorithm>

#include "runtime/win32/forma_win32.h"
#include "runtime/win32/testo.h"

namespace vorbello::win32 {

namespace {
constexpr int kLatoImmagine = 32; // pixels at 96 DPI
constexpr int kSpazio = 2;
constexpr int kMargineFuoco = 3; // from the button's edge to the focus ring
constexpr int kSpessoreFuoco = 2;

COLORREF piuChiaro(COLORREF c) { // as light again as 170 % of its value, capped
    const auto su = [](int v) { return std::min(255, v * 170 / 100); };
    return RGB(su(GetRValue(c)), su(GetGValue(c)), su(GetBValue(c)));
}
COLORREF piuScuro(COLORREF c) { return RGB(GetRValue(c) / 2, GetGValue(c) / 2, GetBValue(c) / 2); }

void riempi(HDC dc, const RECT& r, COLORREF colore) {
    SetDCBrushColor(dc, colore);
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}
} // namespace

Pulsante::Pulsante(FinestraTavola& finestra, const disegno::Controllo& c, int id, Facce facce)
    : finestra_(finestra),
      c_(c),
      id_(id),
      facce_(facce),
      testo_(largo(c.testo)) {
    if (auto e = testo_.find(L'&'); e != std::wstring::npos && e + 1 < testo_.size())
        accesso_ = towupper(testo_[e + 1]);
}

// Made in its place.
void Pulsante::crea() {
    const RECT r = posto();
    hwnd_ = CreateWindowExW(0, WC_BUTTONW, testo_.c_str(),
                            WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS | BS_OWNERDRAW, r.left, r.top,
                            r.right - r.left, r.bottom - r.top, finestra_.hwnd(), reinterpret_cast<HMENU>(INT_PTR(id_)),
                            GetModuleHandleW(nullptr), nullptr);
    SetWindowSubclass(hwnd_, procPulsante, 0, reinterpret_cast<DWORD_PTR>(this));
    Accessibile& acc = finestra_.accessibile();
    acc.ruolo(hwnd_, ROLE_SYSTEM_PUSHBUTTON); // owner-drawn buttons would say "client"
    if (c_.nomeAccessibile) acc.nome(hwnd_, largo(c_.nomeAccessibile));
    if (c_.descrizione) acc.descrizione(hwnd_, largo(c_.descrizione));
}

Pulsante::~Pulsante() {
    if (!hwnd_) return;
    finestra_.accessibile().dimentica(hwnd_);
    RemoveWindowSubclass(hwnd_, procPulsante, 0);
    DestroyWindow(hwnd_);
}

bool Pulsante::Enabled() const {
    finestra_.prepara();
    return IsWindowEnabled(hwnd_) != FALSE;
}

void Pulsante::setEnabled(bool abilitato) {
    finestra_.prepara();
    EnableWindow(hwnd_, abilitato ? TRUE : FALSE);
}

void Pulsante::SetFocus() {
    finestra_.prepara();
    ::SetFocus(hwnd_);
}

bool Pulsante::HasFocus() const {
    finestra_.prepara();
    return GetFocus() == hwnd_;
}

void Pulsante::setDescrizione(const std::string& descrizione) {
    finestra_.prepara();
    finestra_.accessibile().descrizione(hwnd_, largo(descrizione));
}

RECT Pulsante::posto() const { return finestra_.aspetto().rettangolo(c_); }

void Pulsante::disponi() {
    const RECT r = posto();
    SetWindowPos(hwnd_, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(hwnd_, nullptr, FALSE);
}

void Pulsante::disegna(const DRAWITEMSTRUCT& d) {
    Aspetto& a = finestra_.aspetto();
    const RECT r = d.rcItem;
    HDC dc = d.hDC;
    const bool giu = (d.itemState & ODS_SELECTED) != 0;
    const bool spento = (d.itemState & ODS_DISABLED) != 0;
    const COLORREF faccia = rgb(*c_.sfondo);
    riempi(dc, r, faccia);

    // A black outline and a raised bevel inside it, sunken while pressed.
    const int u = a.scala(1);
    const COLORREF chiaro = piuChiaro(faccia), scuro = piuScuro(faccia);
    riempi(dc, {r.left, r.top, r.right, r.top + u}, RGB(0, 0, 0));
    riempi(dc, {r.left, r.bottom - u, r.right, r.bottom}, RGB(0, 0, 0));
    riempi(dc, {r.left, r.top, r.left + u, r.bottom}, RGB(0, 0, 0));
    riempi(dc, {r.right - u, r.top, r.right, r.bottom}, RGB(0, 0, 0));
    const RECT dentro{r.left + u, r.top + u, r.right - u, r.bottom - u};
    riempi(dc, {dentro.left, dentro.top, dentro.right, dentro.top + u}, giu ? scuro : chiaro);
    riempi(dc, {dentro.left, dentro.top, dentro.left + u, dentro.bottom}, giu ? scuro : chiaro);
    riempi(dc, {dentro.left, dentro.bottom - u, dentro.right, dentro.bottom}, giu ? chiaro : scuro);
    riempi(dc, {dentro.right - u, dentro.top, dentro.right, dentro.bottom}, giu ? chiaro : scuro);

    const Selezione font(dc, a.font(c_.carattere));
    TEXTMETRICW tm{};
    GetTextMetricsW(dc, &tm);
    const int lato = a.scala(kLatoImmagine);
    const int altezzaTesto = tm.tmHeight;
    const int blocco = lato + a.scala(kSpazio) + altezzaTesto;
    const int spostamento = giu ? u : 0;
    const int alto = r.top + (r.bottom - r.top - blocco) / 2 + spostamento;
    const int risorsa = spento ? facce_.disabilitata : giu ? facce_.premuta : facce_.normale;
    if (HICON immagine = a.immagine(risorsa))
        DrawIconEx(dc, r.left + (r.right - r.left - lato) / 2 + spostamento, alto, immagine, lato, lato, 0, nullptr,
                   DI_NORMAL);
    RECT testo{r.left + spostamento, alto + lato + a.scala(kSpazio), r.right + spostamento,
               alto + lato + a.scala(kSpazio) + altezzaTesto};
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, rgb(spento ? kTestoDisabilitato : kTestoFinestra));
    DrawTextW(dc, testo_.c_str(), int(testo_.size()), &testo, DT_CENTER | DT_TOP | DT_SINGLELINE);

    if (d.itemState & ODS_FOCUS) {
        const int m = a.scala(kMargineFuoco), s = a.scala(kSpessoreFuoco);
        const RECT anello{r.left + m, r.top + m, r.right - m, r.bottom - m};
        riempi(dc, {anello.left, anello.top, anello.right, anello.top + s}, RGB(0, 0, 0));
        riempi(dc, {anello.left, anello.bottom - s, anello.right, anello.bottom}, RGB(0, 0, 0));
        riempi(dc, {anello.left, anello.top, anello.left + s, anello.bottom}, RGB(0, 0, 0));
        riempi(dc, {anello.right - s, anello.top, anello.right, anello.bottom}, RGB(0, 0, 0));
    }
}

LRESULT CALLBACK Pulsante::procPulsante(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR dati) {
    auto* p = reinterpret_cast<Pulsante*>(dati);
    switch (msg) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        if (p->finestra_.tastiera(hwnd, msg, wp, lp)) return 0;
        break;
    case WM_CHAR:
    case WM_SYSCHAR:
        if (p->finestra_.scartaCarattere(wp)) return 0;
        break;
    case WM_GETDLGCODE: return DefSubclassProc(hwnd, msg, wp, lp) | DLGC_WANTALLKEYS;
    case WM_GETOBJECT:
        if (LRESULT o = p->finestra_.accessibile().oggetto(hwnd, wp, lp)) return o;
        break;
    case WM_SETCURSOR:
        if (p->finestra_.puntatore(p->c_.puntatore)) return TRUE;
        break;
    // The focus ring follows the focus, whatever the keyboard cues say.
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_UPDATEUISTATE: {
        const LRESULT esito = DefSubclassProc(hwnd, msg, wp, lp);
        InvalidateRect(hwnd, nullptr, FALSE);
        return esito;
    }
    default: break;
    }
    return DefSubclassProc(hwnd, msg, wp, lp);
}

} // namespace vorbello::win32
