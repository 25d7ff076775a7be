#include "runtime/win32/barra.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/win32/classe.h"
#include "runtime/win32/forma_win32.h"
#include "runtime/win32/testo.h"

namespace vorbello::win32 {

namespace {
constexpr const wchar_t* kClasse = L"VorbelloBarra";
}

void Barra::registra(HINSTANCE istanza) { registraClasse(istanza, kClasse, procBarra); }

Barra::Barra(FinestraTavola& finestra, const disegno::RigaBarra& riga, int id)
    : finestra_(finestra),
      riga_(riga),
      id_(id) {
    for (const vista::Segmento& d : vista::segmenti(riga)) segmenti_.push_back({d.posto, true, d.riempimento, d.bordo});
}

void Barra::crea() {
    const RECT r = posto();
    hwnd_ = CreateWindowExW(0, kClasse, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, r.left, r.top, r.right - r.left,
                            r.bottom - r.top, finestra_.hwnd(), reinterpret_cast<HMENU>(INT_PTR(id_)),
                            GetModuleHandleW(nullptr), this);
    finestra_.accessibile().nome(hwnd_, largo(descrizione::kNomeBarra));
}

Barra::~Barra() {
    if (!hwnd_) return;
    finestra_.accessibile().dimentica(hwnd_);
    DestroyWindow(hwnd_);
}

const Barra::Segmento& Barra::segmento(int i) const {
    if (i < 1 || i > Count()) throw std::out_of_range("segmento della barra");
    return segmenti_[std::size_t(i - 1)];
}

Barra::Segmento& Barra::segmento(int i) { return const_cast<Segmento&>(std::as_const(*this).segmento(i)); }

void Barra::setVisible(int i, bool visibile) {
    finestra_.prepara();
    if (std::exchange(segmento(i).visibile, visibile) != visibile) cambiato();
}

void Barra::setFillColor(int i, Colore colore) {
    finestra_.prepara();
    if (std::exchange(segmento(i).riempimento, colore) != colore) cambiato();
}

void Barra::setBorderColor(int i, Colore colore) {
    finestra_.prepara();
    if (std::exchange(segmento(i).bordo, colore) != colore) cambiato();
}

void Barra::setDescrizione(const std::string& descrizione) {
    finestra_.prepara();
    finestra_.accessibile().descrizione(hwnd_, largo(descrizione));
}

void Barra::cambiato() {
    const bool qualcuno = std::any_of(segmenti_.begin(), segmenti_.end(), [](const Segmento& s) { return s.visibile; });
    if (qualcuno != (IsWindowVisible(hwnd_) != FALSE)) ShowWindow(hwnd_, qualcuno ? SW_SHOWNA : SW_HIDE);
    InvalidateRect(hwnd_, nullptr, FALSE);
}

RECT Barra::posto() const { return finestra_.aspetto().rettangolo(vista::contornoBarra(riga_)); }

void Barra::disponi() {
    const RECT r = posto();
    SetWindowPos(hwnd_, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void Barra::dipingi() {
    const Dipinto p(hwnd_);
    Aspetto& a = finestra_.aspetto();
    HDC dc = p.dc();
    FillRect(dc, &p.area(), a.pennello(disegno::kSfondo));
    const int bordo = a.scala(vista::kBordoSegmento);
    const vista::Rettangolo contorno = vista::contornoBarra(riga_);
    for (const Segmento& s : segmenti_) {
        if (!s.visibile) continue;
        const vista::Rettangolo t = s.posto;
        const RECT r{a.px(t.L - contorno.L), a.px(t.T - contorno.T), a.px(t.L - contorno.L + t.W),
                     a.px(t.T - contorno.T + t.H)};
        FillRect(dc, &r, a.pennello(s.bordo));
        const RECT dentro{r.left + bordo, r.top + bordo, r.right - bordo, r.bottom - bordo};
        FillRect(dc, &dentro, a.pennello(s.riempimento));
    }
}

LRESULT CALLBACK Barra::procBarra(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    auto* b = oggettoDi<Barra>(hwnd, msg, lp);
    switch (msg) {
    case WM_PAINT:
        if (b) {
            b->dipingi();
            return 0;
        }
        break;
    case WM_ERASEBKGND: return 1;
    case WM_NCHITTEST: return HTTRANSPARENT;
    case WM_GETOBJECT:
        if (b)
            if (LRESULT o = b->finestra_.accessibile().oggetto(hwnd, wp, lp)) return o;
        break;
    default: break;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

} // namespace vorbello::win32
