/*
 * Draws the line and the picture, two child windows made with the FinestraTavola as creation
 * parameter. Their procedures get it back through oggettoDi and test it before use. The picture's
 * brush, size and icon come from the current Aspetto, so a repaint after a DPI change follows the
 * new scale.
 */
#include "runtime/win32/forma_win32_interno.h"

#include "runtime/win32/classe.h"
#include "runtime/win32/risorse.h"

namespace vorbello::win32 {

using namespace disegno;

// ---- What the window paints itself ----

void FinestraTavola::dipingiImmagine(HWND hwnd) {
    const Dipinto p(hwnd);
    // WM_ERASEBKGND clears nothing, so the icon's transparent parts need this fill.
    FillRect(p.dc(), &p.area(), aspetto_->pennello(kSfondo));
    const int lato = aspetto_->px(kImmagineLato);
    if (HICON cronometro = aspetto_->figura(kImmagineFigura, lato))
        DrawIconEx(p.dc(), 0, 0, cronometro, lato, lato, 0, nullptr, DI_NORMAL);
}

LRESULT CALLBACK FinestraTavola::procLinea(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    auto* t = oggettoDi<FinestraTavola>(hwnd, msg, lp);
    switch (msg) {
    case WM_GETOBJECT:
        if (t)
            if (LRESULT o = t->accessibile_.oggetto(hwnd, wp, lp)) return o;
        return DefWindowProcW(hwnd, msg, wp, lp);
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        RECT r;
        GetClientRect(hwnd, &r);
        // The stock DC_BRUSH takes its colour from the DC: no brush to create or delete.
        SetDCBrushColor(dc, rgb(kTestoFinestra));
        FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_ERASEBKGND: return 1;
    // The mouse goes to whichever sibling or parent lies under the line.
    case WM_NCHITTEST: return HTTRANSPARENT;
    default: return DefWindowProcW(hwnd, msg, wp, lp);
    }
}

LRESULT CALLBACK FinestraTavola::procImmagine(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    auto* t = oggettoDi<FinestraTavola>(hwnd, msg, lp);
    switch (msg) {
    case WM_PAINT:
        if (t && t->aspetto_) {
            t->dipingiImmagine(hwnd);
            return 0;
        }
        // Without an Aspetto, DefWindowProcW validates the area, so WM_PAINT does not keep coming
        // back.
        break;
    case WM_ERASEBKGND: return 1;
    case WM_SETCURSOR:
        if (t && t->aspetto_) return t->puntatore(Puntatore::Finestra);
        break;
    case WM_GETOBJECT:
        if (t)
            if (LRESULT o = t->accessibile_.oggetto(hwnd, wp, lp)) return o;
        break;
    default: break;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

} // namespace vorbello::win32
