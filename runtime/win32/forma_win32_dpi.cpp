#include "runtime/win32/forma_win32_interno.h"

#include <commctrl.h>

#include <algorithm>

#include "runtime/win32/identificativi.h"
#include "runtime/win32/risorse.h"
#include "window/vista.h"

namespace vorbello::win32 {

using namespace disegno;

// ---- The layout at the window's DPI ----

void FinestraTavola::misurata(const Etichetta& e) {
    for (const MembroRiga& m : kRigaRecord)
        if (std::string_view(m.nome) == e.controllo().nome) {
            disponiRigaRecord();
            return;
        }
}

// The record line by the core's rule: a label that grows pushes those after
// it right, and where the window ends the name and the points give way.
void FinestraTavola::disponiRigaRecord() {
    std::vector<Etichetta*> riga;
    std::vector<int> intere;
    for (const MembroRiga& m : kRigaRecord) {
        riga.push_back(&trova(etichette_, m.nome, "l'etichetta"));
        intere.push_back(riga.back()->larghezzaIntera());
    }
    const std::vector<PostoRiga> posti =
        vista::disponiRigaRecord(aspetto_->misure(), intere, [&riga](std::size_t k, int larghezza) {
            riga[k]->limita(larghezza);
            return riga[k]->larghezza();
        });
    for (std::size_t k = 0; k < riga.size(); ++k) riga[k]->sposta(posti[k].sinistra);
}

// The labels, measured in the design's fonts, and the record line: their
// windows move where they are made, and only their rectangles change before.
void FinestraTavola::disponiEtichette() {
    for (const auto& e : etichette_) e->disponi();
    disponiRigaRecord();
}

RECT FinestraTavola::postoLinea() const {
    const Aspetto& a = *aspetto_;
    const int spessore = a.scala(kLineaSpessore);
    const int x = a.px(kLineaDa), y = a.px(kLineaY) - spessore / 2;
    return {x, y, x + a.px(kLineaA - kLineaDa), y + spessore};
}

RECT FinestraTavola::postoImmagine() const {
    const Aspetto& a = *aspetto_;
    const int x = a.px(kImmagineL), y = a.px(kImmagineT);
    return {x, y, x + a.px(kImmagineLato), y + a.px(kImmagineLato)};
}

// The window's icons at its DPI, for its caption and the task bar.
void FinestraTavola::icone() {
    Aspetto& a = *aspetto_;
    SendMessageW(hwnd_, WM_SETICON, ICON_BIG,
                 reinterpret_cast<LPARAM>(a.icona(IDI_VORBELLO, GetSystemMetricsForDpi(SM_CXICON, a.dpi()))));
    SendMessageW(hwnd_, WM_SETICON, ICON_SMALL,
                 reinterpret_cast<LPARAM>(a.icona(IDI_VORBELLO, GetSystemMetricsForDpi(SM_CXSMICON, a.dpi()))));
}

// Everything placed again at a new DPI.
void FinestraTavola::disponi() {
    for (const auto& b : barre_) b->disponi();
    disponiEtichette();
    txtAnswer_->disponi();
    for (const auto& p : pulsanti_) p->disponi();
    for (const auto& [h, r] : {std::pair{linea_, postoLinea()}, std::pair{immagine_, postoImmagine()}})
        SetWindowPos(h, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
    icone();
    if (suggerimenti_) SendMessageW(suggerimenti_, TTM_SETMAXTIPWIDTH, 0, aspetto_->scala(400));
    InvalidateRect(hwnd_, nullptr, TRUE);
}

// The client area as the design has it, the frame around it; where the
// menu bar takes two lines, the window grows by the difference, which shows
// only once the window has its width. A new window stands in the middle of
// its screen's work area, or at its top-left corner where it is larger.
void FinestraTavola::dimensionaFinestra(const RECT* suggerito) {
    Aspetto& a = *aspetto_;
    const int cw = a.px(kLarghezza), ch = a.px(kAltezza);
    RECT r{0, 0, cw, ch};
    AdjustWindowRectExForDpi(&r, kStile, TRUE, 0, a.dpi());
    const int w = r.right - r.left;
    int h = r.bottom - r.top;
    RECT area{};
    if (!suggerito) {
        MONITORINFO m{};
        m.cbSize = sizeof m;
        GetMonitorInfoW(MonitorFromWindow(hwnd_, MONITOR_DEFAULTTOPRIMARY), &m);
        area = m.rcWork;
    }
    const auto colloca = [&] {
        const int x =
            suggerito ? suggerito->left : std::max<int>(area.left, area.left + (area.right - area.left - w) / 2);
        const int y = suggerito ? suggerito->top : std::max<int>(area.top, area.top + (area.bottom - area.top - h) / 2);
        SetWindowPos(hwnd_, nullptr, x, y, w, h, SWP_NOZORDER | SWP_NOACTIVATE);
    };
    colloca();
    RECT cliente;
    GetClientRect(hwnd_, &cliente);
    if (cliente.bottom < ch) {
        h += ch - cliente.bottom;
        colloca();
    }
}

void FinestraTavola::cambiaDpi(UINT dpi, const RECT* suggerito) {
    if (dpi == aspetto_->dpi()) return;
    auto vecchio = std::move(aspetto_);
    aspetto_ = std::make_unique<Aspetto>(dpi);
    disponi(); // every control takes the new fonts before the old ones go
    menu_->adatta(dpi);
    DrawMenuBar(hwnd_);
    dimensionaFinestra(suggerito);
    vecchio.reset();
}

} // namespace vorbello::win32
