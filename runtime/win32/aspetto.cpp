#include "runtime/win32/aspetto.h"

#include <cmath>

#include "runtime/win32/risorse.h"
#include "runtime/win32/testo.h"
#include "window/descrizione.h"

namespace vorbello::win32 {

COLORREF rgb(Colore colore) {
    return COLORREF(coloreStandard(colore) & 0x00FFFFFFu); // 0x00BBGGRR is a COLORREF already
}

Aspetto::Aspetto(UINT dpi) : dpi_(dpi ? dpi : 96) {}

std::wstring Aspetto::faccia(const char* nome) {
    // A bitmap face of a few sizes is drawn by its TrueType heir.
    const std::string_view erede = descrizione::sostitutiDi(nome).erede;
    return largo(erede.empty() ? std::string_view(nome) : erede);
}

HFONT Aspetto::font(const disegno::Carattere& c) {
    auto chiave = std::make_tuple(std::string(c.nome), c.punti, c.grassetto, c.corsivo);
    auto trovato = font_.find(chiave);
    if (trovato != font_.end()) return trovato->second.get();
    LOGFONTW lf{};
    // The em height in pixels, as the points say at this DPI.
    lf.lfHeight = -LONG(std::lround(c.punti * dpi_ / 72.0));
    lf.lfWeight = c.grassetto ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = c.corsivo ? TRUE : FALSE;
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfOutPrecision = OUT_TT_PRECIS;
    lf.lfQuality = CLEARTYPE_QUALITY;
    const std::wstring nome = faccia(c.nome);
    wcsncpy(lf.lfFaceName, nome.c_str(), LF_FACESIZE - 1);
    return font_.emplace(chiave, Font(CreateFontIndirectW(&lf))).first->second.get();
}

HBRUSH Aspetto::pennello(Colore colore) {
    auto trovato = pennelli_.find(colore);
    if (trovato != pennelli_.end()) return trovato->second.get();
    return pennelli_.emplace(colore, Pennello(CreateSolidBrush(rgb(colore)))).first->second.get();
}

HICON Aspetto::icona(int risorsa, int lato) {
    auto chiave = std::make_pair(risorsa, lato);
    auto trovata = immagini_.find(chiave);
    if (trovata != immagini_.end()) return trovata->second.get();
    auto* icona = static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(risorsa), IMAGE_ICON, lato, lato, LR_DEFAULTCOLOR));
    return immagini_.emplace(chiave, Icona(icona)).first->second.get();
}

HICON Aspetto::figura(disegno::Figura figura, int lato) {
    switch (figura) {
    case disegno::Figura::Sorride: return icona(IDI_SORRIDE, lato);
    case disegno::Figura::Seria: return icona(IDI_SERIA, lato);
    case disegno::Figura::Ride: return icona(IDI_RIDE, lato);
    case disegno::Figura::Divieto: return icona(IDI_DIVIETO, lato);
    case disegno::Figura::Cronometro: return icona(IDI_CRONOMETRO, lato);
    case disegno::Figura::Nessuna: break;
    }
    return nullptr;
}

HCURSOR Aspetto::puntatore(int risorsa) {
    auto trovato = puntatori_.find(risorsa);
    if (trovato != puntatori_.end()) return trovato->second.get();
    HCURSOR fatto = nullptr;
    ICONINFO info{};
    if (HICON icona = immagine(risorsa); icona && GetIconInfo(icona, &info)) {
        const int lato = scala(32);
        info.fIcon = FALSE;
        info.xHotspot = DWORD(lato / 2);
        info.yHotspot = DWORD(lato / 2);
        fatto = CreateIconIndirect(&info);
        if (info.hbmColor) DeleteObject(info.hbmColor);
        if (info.hbmMask) DeleteObject(info.hbmMask);
    }
    return puntatori_.emplace(risorsa, Cursore(fatto)).first->second.get();
}

} // namespace vorbello::win32
