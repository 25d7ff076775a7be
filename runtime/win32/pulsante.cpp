#include "runtime/win32/pulsante.h"

#include <commctrl.h>

#include <algorithm>

#include "runtime/win32/forma_win32.h"
#include "runtime/win32/testo.h"

namespace vorbello::win32 {

namespace {
void riempi(HDC dc, const RECT& r, COLORREF colore) {
    SetDCBrushColor(dc, colore);
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}
// A rectangle within the button, in the button's item rectangle.
RECT dentro(const RECT& r, const vista::Rettangolo& v) {
    return {r.left + v.L, r.top + v.T, r.left + v.L + v.W, r.top + v.T + v.H};
}
} // namespace

Pulsante::Pulsante(FinestraTavola& finestra, const disegno::Controllo& c, int id)
    : finestra_(finestra),
      c_(c),
      id_(id),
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
    if (const char* d = vista::descrizioneDi(c_)) acc.descrizione(hwnd_, largo(d));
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
    riempi(dc, r, rgb(*c_.sfondo));

    const Selezione font(dc, a.font(c_.carattere));
    TEXTMETRICW tm{};
    GetTextMetricsW(dc, &tm);
    const vista::PostiPulsante posti = vista::postiPulsante(c_, r.right - r.left, r.bottom - r.top, tm.tmHeight, giu,
                                                            (d.itemState & ODS_FOCUS) != 0, a.misure());
    for (const vista::Tratto& t : posti.cornice) riempi(dc, dentro(r, t.posto), rgb(t.colore));
    const RECT immagine = dentro(r, posti.immagine);
    if (HICON figura = a.figura(vista::figuraPulsante(c_, !spento, giu), posti.immagine.W))
        DrawIconEx(dc, immagine.left, immagine.top, figura, posti.immagine.W, posti.immagine.H, 0, nullptr, DI_NORMAL);
    RECT testo = dentro(r, posti.testo);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, rgb(spento ? vista::kAspettoPulsante.coloreDisabilitato : vista::kAspettoPulsante.coloreTesto));
    DrawTextW(dc, testo_.c_str(), int(testo_.size()), &testo, DT_CENTER | DT_TOP | DT_SINGLELINE);
    for (const vista::Tratto& t : posti.fuoco) riempi(dc, dentro(r, t.posto), rgb(t.colore));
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
