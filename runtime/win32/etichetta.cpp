#include "runtime/win32/etichetta.h"

#include <algorithm>

#include "runtime/win32/classe.h"
#include "runtime/win32/forma_win32.h"
#include "runtime/win32/testo.h"
#include "window/vista.h"

namespace vorbello::win32 {

namespace {
constexpr const wchar_t* kClasse = L"VorbelloEtichetta";
}

void Etichetta::registra(HINSTANCE istanza) {
    registraClasse(istanza, kClasse, procEtichetta, CS_HREDRAW | CS_VREDRAW, LoadCursorW(nullptr, IDC_ARROW));
}

Etichetta::Etichetta(FinestraTavola& finestra, const disegno::Controllo& c, int id)
    : finestra_(finestra),
      c_(c),
      id_(id),
      testo_(largo(c.testo)),
      colore_(vista::coloreEtichetta(c)),
      // Only the labels that show a tooltip or their own pointer take the
      // mouse; the others let it through to the window, whose pointer shows.
      mouse_(c.suggerimento || c.puntatore != disegno::Puntatore::Finestra) {
    if (c.nomeAccessibile) nomeProprio_ = largo(c.nomeAccessibile);
    if (c.suggerimento) suggerimento_ = largo(c.suggerimento);
    mostrato_ = testo_;
}

void Etichetta::crea() {
    hwnd_ = CreateWindowExW(0, kClasse, testo_.c_str(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, posto_.left,
                            posto_.top, larghezza(), int(posto_.bottom - posto_.top), finestra_.hwnd(),
                            reinterpret_cast<HMENU>(INT_PTR(id_)), GetModuleHandleW(nullptr), this);
    finestra_.accessibile().ruolo(hwnd_, ROLE_SYSTEM_STATICTEXT);
    if (nomeProprio_) finestra_.accessibile().nome(hwnd_, *nomeProprio_);
    if (const char* d = vista::descrizioneDi(c_)) finestra_.accessibile().descrizione(hwnd_, largo(d));
}

Etichetta::~Etichetta() {
    if (!hwnd_) return;
    finestra_.accessibile().dimentica(hwnd_);
    DestroyWindow(hwnd_);
}

std::string Etichetta::Caption() const { return stretto(testo_); }

void Etichetta::setCaption(const std::string& testo) {
    finestra_.prepara();
    std::wstring nuovo = largo(testo);
    if (nuovo == testo_) return;
    testo_ = std::move(nuovo);
    SetWindowTextW(hwnd_, testo_.c_str());
    // A caption with an ampersand is still plain text to a screen reader,
    // which would take the ampersand for an access key.
    if (!nomeProprio_) {
        if (testo_.find(L'&') != std::wstring::npos) finestra_.accessibile().nome(hwnd_, testo_);
        else finestra_.accessibile().nomeDalTesto(hwnd_);
    }
    if (c_.adatta) {
        disponi();
        finestra_.misurata(*this);
    } else {
        nelRiquadro();
    }
    InvalidateRect(hwnd_, nullptr, FALSE);
}

void Etichetta::setForeColor(Colore colore) {
    finestra_.prepara();
    if (colore == colore_) return;
    colore_ = colore;
    InvalidateRect(hwnd_, nullptr, FALSE);
}

// Kept until the label's window is made.
void Etichetta::setNomeAccessibile(const std::string& nome) {
    nomeProprio_ = largo(nome);
    if (hwnd_) finestra_.accessibile().nome(hwnd_, *nomeProprio_);
}

UINT Etichetta::formato() const {
    UINT f = DT_NOPREFIX | DT_TOP | (c_.allinea == disegno::Allinea::Centro ? DT_CENTER : DT_LEFT);
    // A label that sizes to its caption breaks lines only where the caption
    // does, and ends with an ellipsis where it meets the next label; any
    // other breaks at blanks.
    f |= c_.adatta ? DT_END_ELLIPSIS : DT_WORDBREAK;
    return f;
}

// The border and, inside it, a one-pixel indent where the caption is not
// centred; the caption is measured in the label's own font, on a memory
// device context like the screen's, so that the label can be measured
// before its window is made.
void Etichetta::disponi() {
    Aspetto& a = finestra_.aspetto();
    int w = a.px(c_.W), h = a.px(c_.H);
    if (c_.adatta) {
        HDC dc = CreateCompatibleDC(nullptr);
        RECT misura{0, 0, 0, 0};
        {
            const Selezione font(dc, a.font(c_.carattere));
            if (!testo_.empty())
                DrawTextW(dc, testo_.c_str(), int(testo_.size()), &misura,
                          (formato() & ~DT_END_ELLIPSIS) | DT_CALCRECT);
        }
        DeleteDC(dc);
        const int bordo = c_.bordo ? a.scala(vista::kBordoEtichetta) : 0;
        const int rientro = c_.bordo ? a.scala(vista::kRientroEtichetta) : 0;
        w = std::max(w, int(misura.right) + 2 * bordo + (c_.allinea == disegno::Allinea::Centro ? 0 : rientro));
        h = std::max(h, int(misura.bottom) + 2 * bordo + rientro);
    }
    intera_ = w;
    posto_ = {a.px(c_.L), a.px(c_.T), a.px(c_.L) + w, a.px(c_.T) + h};
    if (c_.adatta) {
        mostrato_ = testo_;
        tagliata_ = false;
    } else {
        nelRiquadro();
    }
    colloca();
}

// The core's lines for the caption, measured in the label's font inside its
// border (and its indent, where the caption is not centred).
void Etichetta::nelRiquadro() {
    Aspetto& a = finestra_.aspetto();
    const int bordo = c_.bordo ? a.scala(vista::kBordoEtichetta) : 0;
    const int rientro = c_.bordo && c_.allinea != disegno::Allinea::Centro ? a.scala(vista::kRientroEtichetta) : 0;
    const int larghezza = int(posto_.right - posto_.left) - 2 * bordo - rientro;
    const int altezza = int(posto_.bottom - posto_.top) - 2 * bordo;
    HDC dc = CreateCompatibleDC(nullptr);
    vista::Righe righe;
    {
        const Selezione font(dc, a.font(c_.carattere));
        TEXTMETRICW tm{};
        GetTextMetricsW(dc, &tm);
        righe = vista::righeNelRiquadro(stretto(testo_), larghezza, altezza / std::max<int>(tm.tmHeight, 1),
                                        [dc](std::string_view t) {
                                            const std::wstring w = largo(std::string(t));
                                            SIZE s{};
                                            GetTextExtentPoint32W(dc, w.c_str(), int(w.size()), &s);
                                            return int(s.cx);
                                        });
    }
    DeleteDC(dc);
    mostrato_ = largo(vista::unite(righe));
    tagliata_ = righe.tagliata;
    if (hwnd_) InvalidateRect(hwnd_, nullptr, FALSE);
}

void Etichetta::limita(int larghezza) {
    if (!c_.adatta) return;
    const int w = std::min(larghezza, intera_);
    tagliata_ = w < intera_;
    if (w == this->larghezza()) return;
    posto_.right = posto_.left + w;
    colloca();
}

const std::wstring& Etichetta::suggerimento() const { return tagliata_ ? testo_ : suggerimento_; }

void Etichetta::sposta(int sinistra) {
    if (sinistra == posto_.left) return;
    OffsetRect(&posto_, sinistra - posto_.left, 0);
    colloca();
}

void Etichetta::colloca() {
    if (hwnd_)
        SetWindowPos(hwnd_, nullptr, posto_.left, posto_.top, larghezza(), int(posto_.bottom - posto_.top),
                     SWP_NOZORDER | SWP_NOACTIVATE);
}

void Etichetta::dipingi() {
    const Dipinto p(hwnd_);
    Aspetto& a = finestra_.aspetto();
    HDC dc = p.dc();
    RECT r = p.area();
    FillRect(dc, &r, a.pennello(disegno::kSfondo));
    if (c_.bordo) {
        const int b = a.scala(vista::kBordoEtichetta);
        HBRUSH tratto = a.pennello(colore_);
        const RECT lati[] = {{0, 0, r.right, b},
                             {0, r.bottom - b, r.right, r.bottom},
                             {0, 0, b, r.bottom},
                             {r.right - b, 0, r.right, r.bottom}};
        for (const RECT& lato : lati) FillRect(dc, &lato, tratto);
        InflateRect(&r, -b, -b);
        if (c_.allinea != disegno::Allinea::Centro) r.left += a.scala(vista::kRientroEtichetta);
    }
    const Selezione font(dc, a.font(c_.carattere));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, rgb(colore_));
    DrawTextW(dc, mostrato_.c_str(), int(mostrato_.size()), &r, formato());
}

LRESULT CALLBACK Etichetta::procEtichetta(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    auto* e = oggettoDi<Etichetta>(hwnd, msg, lp);
    if (!e) return DefWindowProcW(hwnd, msg, wp, lp);
    if (msg == WM_NCCREATE) e->hwnd_ = hwnd;
    switch (msg) {
    case WM_PAINT: e->dipingi(); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_NCHITTEST:
        if (!e->mouse_ && !e->tagliata_) return HTTRANSPARENT;
        break;
    case WM_GETOBJECT:
        if (LRESULT o = e->finestra_.accessibile().oggetto(hwnd, wp, lp)) return o;
        break;
    case WM_SETCURSOR:
        if (e->finestra_.puntatore(e->c_.puntatore)) return TRUE;
        break;
    default: break;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

} // namespace vorbello::win32
