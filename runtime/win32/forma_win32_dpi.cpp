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

// The window's icons at the system's DPI, for its caption and the task bar.
void FinestraTavola::icone() {
    Aspetto& a = *aspetto_;
    SendMessageW(hwnd_, WM_SETICON, ICON_BIG,
                 reinterpret_cast<LPARAM>(a.icona(IDI_VORBELLO, GetSystemMetricsForDpi(SM_CXICON, dpiSistema_))));
    SendMessageW(hwnd_, WM_SETICON, ICON_SMALL,
                 reinterpret_cast<LPARAM>(a.icona(IDI_VORBELLO, GetSystemMetricsForDpi(SM_CXSMICON, dpiSistema_))));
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

// The work area of the screen the window is on, or of the one the
// rectangle given is on.
RECT FinestraTavola::areaDiLavoro(const RECT* suggerito) const {
    MONITORINFO m{};
    m.cbSize = sizeof m;
    GetMonitorInfoW(suggerito ? MonitorFromRect(suggerito, MONITOR_DEFAULTTONEAREST)
                              : MonitorFromWindow(hwnd_, MONITOR_DEFAULTTOPRIMARY),
                    &m);
    return m.rcWork;
}

// The controls drawn at this DPI: everything placed again once the window
// has its controls (before, prepara() lays them out).
void FinestraTavola::scala(UINT dpi) {
    if (aspetto_ && aspetto_->dpi() == dpi) return;
    auto vecchio = std::move(aspetto_);
    aspetto_ = std::make_unique<Aspetto>(dpi);
    if (vecchio) disponi(); // every control takes the new fonts before the old ones go
}

// The window on its screen, by the core's rule: its controls at the largest
// DPI up to the system's at which the client area and the frame (caption,
// borders and menu bar at the system's DPI) fit the work area; the window
// centred there when new, else where it was or was suggested to go, moved
// back within the area as far as that needs.
void FinestraTavola::adattaAlloSchermo(const RECT* suggerito) {
    // A minimised window fits its screen again when it is restored.
    if (posta_ && IsIconic(hwnd_)) {
        daAdattare_ = true;
        return;
    }
    daAdattare_ = false;
    const RECT area = areaDiLavoro(suggerito);
    const int aw = area.right - area.left, ah = area.bottom - area.top;
    RECT cornice{0, 0, 0, 0};
    AdjustWindowRectExForDpi(&cornice, kStile, TRUE, 0, dpiSistema_);
    const int cw = cornice.right - cornice.left;
    int ch = cornice.bottom - cornice.top;
    // A menu bar of two lines makes the frame taller: measured once sized.
    for (int giro = 0; giro < 2; ++giro) {
        scala(UINT(vista::dpiFinestra(int(dpiSistema_), aw, ah, cw, ch)));
        const int altezzaCornice = dimensionaFinestra(suggerito, area);
        if (altezzaCornice <= ch) break;
        ch = altezzaCornice;
    }
    posta_ = true;
}

// The client area as the design has it at the controls' DPI, the frame
// around it; where the menu bar takes two lines, the window grows by the
// difference, which shows only once the window has its width. The frame's
// height, as measured.
int FinestraTavola::dimensionaFinestra(const RECT* suggerito, const RECT& area) {
    Aspetto& a = *aspetto_;
    const int cw = a.px(kLarghezza), ch = a.px(kAltezza);
    RECT r{0, 0, cw, ch};
    AdjustWindowRectExForDpi(&r, kStile, TRUE, 0, dpiSistema_);
    const int w = r.right - r.left;
    int h = r.bottom - r.top;
    const vista::Rettangolo lavoro{area.left, area.top, area.right - area.left, area.bottom - area.top};
    RECT ora{};
    GetWindowRect(hwnd_, &ora);
    const auto colloca = [&] {
        vista::Punto p;
        if (suggerito) p = vista::dentroArea(lavoro, {suggerito->left, suggerito->top, w, h});
        else if (posta_) p = vista::dentroArea(lavoro, {ora.left, ora.top, w, h});
        else p = vista::posizioneFinestra(lavoro, w, h);
        SetWindowPos(hwnd_, nullptr, p.x, p.y, w, h, SWP_NOZORDER | SWP_NOACTIVATE);
    };
    colloca();
    RECT cliente;
    GetClientRect(hwnd_, &cliente);
    if (cliente.bottom < ch) {
        h += ch - cliente.bottom;
        colloca();
    }
    return h - ch;
}

void FinestraTavola::cambiaDpi(UINT dpi, const RECT* suggerito) {
    dpiSistema_ = dpi;
    menu_->adatta(dpi);
    DrawMenuBar(hwnd_);
    icone();
    adattaAlloSchermo(suggerito);
}

} // namespace vorbello::win32
