#pragma once
// What the window draws with at one DPI: the design's fonts, the brushes of
// its colours, its pictures and pointers at the size this DPI needs. Made
// when the window is made and again when its DPI changes, never per paint.

#include <windows.h>

#include <map>
#include <string>
#include <tuple>

#include "runtime/colore.h"
#include "runtime/win32/gdi.h"
#include "window/disegno.h"
#include "window/vista.h"

namespace vorbello::win32 {

// A design colour as Windows draws it: a system colour as the standard light
// scheme has it (coloreStandard), whatever the desktop's theme, since the
// design's backgrounds are fixed.
COLORREF rgb(Colore colore);

class Aspetto {
public:
    explicit Aspetto(UINT dpi);

    UINT dpi() const { return dpi_; }
    vista::Scala misure() const { return {double(dpi_)}; }
    // Twips (1440 to the inch) to pixels at this DPI, rounded.
    int px(int twip) const { return misure().twip(twip); }
    // Pixels at 96 DPI to pixels at this DPI.
    int scala(int pixel96) const { return misure().pixel(pixel96); }
    // A rectangle in twips, as pixels at this DPI in the window's client area.
    RECT rettangolo(const vista::Rettangolo& twip) const {
        const vista::Rettangolo r = vista::rettangolo(twip, misure());
        return {r.L, r.T, r.L + r.W, r.T + r.H};
    }
    // A control's design rectangle in the window's client area, in pixels.
    RECT rettangolo(const disegno::Controllo& c) const { return rettangolo(vista::Rettangolo{c.L, c.T, c.W, c.H}); }

    HFONT font(const disegno::Carattere& c);
    HBRUSH pennello(Colore colore);
    // A picture of the resources at its logical size in pixels at 96 DPI.
    HICON immagine(int risorsa, int lato96 = 32) { return icona(risorsa, scala(lato96)); }
    // One of the design's pictures at a size in pixels; null for none.
    HICON figura(disegno::Figura figura, int lato);
    // A picture of the resources at a size in pixels.
    HICON icona(int risorsa, int lato);
    // A pointer made from a picture, its hot spot in the middle.
    HCURSOR puntatore(int risorsa);

    // The face that Windows offers for a face the design names.
    static std::wstring faccia(const char* nome);

private:
    UINT dpi_;
    std::map<std::tuple<std::string, double, bool, bool>, Font> font_;
    std::map<Colore, Pennello> pennelli_;
    std::map<std::pair<int, int>, Icona> immagini_;
    std::map<int, Cursore> puntatori_;
};

} // namespace vorbello::win32
