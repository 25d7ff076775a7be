#include "runtime/win32/menu.h"

#include <string_view>

#include "runtime/win32/identificativi.h"
#include "runtime/win32/testo.h"
#include "window/disegno.h"

namespace vorbello::win32 {

namespace {

// A menu text is plain text: an ampersand is shown, never an access key.
std::wstring stringaMenu(const std::wstring& testo) {
    std::wstring s;
    for (wchar_t c : testo) {
        if (c == L'&') s += L'&';
        s += c;
    }
    return s;
}

// How far right a text drawn at x 0 reaches, in pixels: to the end of its
// last drawn column. With spacing, each letter is placed that far after the
// one before; without, the system places them.
int doveFinisce(HDC dc, const std::wstring& testo, const std::vector<INT>* spaziatura) {
    TEXTMETRICW tm{};
    GetTextMetricsW(dc, &tm);
    SIZE s{};
    GetTextExtentPoint32W(dc, testo.c_str(), int(testo.size()), &s);
    // Room for letters drawn before x 0 and well past the text's advance.
    const int margine = int(tm.tmHeight), w = 2 * int(s.cx) + 2 * margine, h = int(tm.tmHeight) + 2;
    const BITMAPINFO info = righe32(w, h);
    void* bit = nullptr;
    const Bitmap bitmap(CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bit, nullptr, 0));
    if (!bitmap) return int(s.cx);
    const Selezione sel(dc, bitmap.get());
    const RECT tutto{0, 0, w, h};
    FillRect(dc, &tutto, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkMode(dc, TRANSPARENT);
    ExtTextOutW(dc, margine, 1, 0, nullptr, testo.c_str(), UINT(testo.size()),
                spaziatura ? spaziatura->data() : nullptr);
    GdiFlush();
    const auto* pixel = static_cast<const DWORD*>(bit);
    for (int x = w - 1; x >= 0; --x)
        for (int y = 0; y < h; ++y)
            if ((pixel[std::size_t(y) * std::size_t(w) + std::size_t(x)] & 0xFFFFFF) != 0xFFFFFF)
                return x + 1 - margine;
    return 0;
}

// The width the window draws a text in, where the system's menu bar would
// cut it; 0 where the system draws it whole: where its letters, placed by
// the system, reach past the text's measured advance, and further than
// placed at the advances it measures (a letter that overhangs its advance
// is the system's own look, and stays it).
int larghezzaDaDisegnare(HDC dc, const std::wstring& testo) {
    if (testo.empty()) return 0;
    std::vector<INT> fine(testo.size());
    SIZE s{};
    GetTextExtentExPointW(dc, testo.c_str(), int(testo.size()), 0, nullptr, fine.data(), &s);
    std::vector<INT> spaziatura(testo.size());
    for (std::size_t k = 0; k < testo.size(); ++k) spaziatura[k] = fine[k] - (k ? fine[k - 1] : 0);
    const int sistema = doveFinisce(dc, testo, nullptr);
    return sistema > s.cx && sistema > doveFinisce(dc, testo, &spaziatura) ? sistema : 0;
}

} // namespace

BarraMenu::BarraMenu(const TestiScuola& testi) : barra_(CreateMenu()) {
    HMENU autore = CreatePopupMenu();
    AppendMenuW(autore, MF_STRING, kIdVoceMenu, stringaMenu(largo(testi.recapito)).c_str());
    const struct {
        std::string_view testo;
        UINT tipo;
        UINT_PTR id;
    } barra[] = {
        {disegno::kMenuCredito.testo, MF_POPUP, reinterpret_cast<UINT_PTR>(autore)},
        {disegno::kMenuNuovo.testo, MF_STRING, kIdNuovoGioco},
        {testi.scuola, MF_STRING, kIdVoceMenu + 1},
        {testi.sito, MF_STRING, kIdVoceMenu + 2},
        {testi.insegnante, MF_STRING, kIdVoceMenu + 3},
    };
    for (const auto& b : barra) {
        auto v = std::make_unique<Voce>();
        v->testo = largo(b.testo);
        v->stringa = stringaMenu(v->testo);
        v->msaa.dwMSAASignature = MSAA_MENU_SIG;
        v->msaa.cchWText = DWORD(v->testo.size());
        v->msaa.pszWText = v->testo.data();
        AppendMenuW(barra_, b.tipo, b.id, v->stringa.c_str());
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_DATA;
        info.dwItemData = reinterpret_cast<ULONG_PTR>(v.get());
        SetMenuItemInfoW(barra_, UINT(voci_.size()), TRUE, &info);
        voci_.push_back(std::move(v));
    }
}

void BarraMenu::adatta(UINT dpi) {
    dpi_ = dpi ? dpi : 96;
    NONCLIENTMETRICSW metriche{};
    metriche.cbSize = sizeof metriche;
    SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metriche, &metriche, 0, dpi_);
    font_.reset(CreateFontIndirectW(&metriche.lfMenuFont));
    HDC dc = CreateCompatibleDC(nullptr);
    {
        const Selezione sel(dc, font_.get());
        for (std::size_t k = 0; k < voci_.size(); ++k) {
            Voce& v = *voci_[k];
            v.larghezza = larghezzaDaDisegnare(dc, v.testo);
            MENUITEMINFOW info{};
            info.cbSize = sizeof info;
            info.fMask = MIIM_FTYPE | MIIM_STRING;
            info.fType = v.larghezza ? MFT_OWNERDRAW : MFT_STRING;
            info.dwTypeData = v.stringa.data();
            SetMenuItemInfoW(barra_, UINT(k), TRUE, &info);
        }
    }
    DeleteDC(dc);
}

const BarraMenu::Voce* BarraMenu::voce(ULONG_PTR dati) const {
    for (const auto& v : voci_)
        if (reinterpret_cast<ULONG_PTR>(v.get()) == dati) return v.get();
    return nullptr;
}

bool BarraMenu::misura(MEASUREITEMSTRUCT& m) const {
    const Voce* v = m.CtlType == ODT_MENU ? voce(m.itemData) : nullptr;
    if (!v) return false;
    m.itemWidth = UINT(v->larghezza);
    m.itemHeight = UINT(GetSystemMetricsForDpi(SM_CYMENU, dpi_));
    return true;
}

// As the system draws a bar's item: its text in the middle, on the bar's
// colour; the item the keyboard or the mouse is on, highlighted (flat menus)
// or sunken.
bool BarraMenu::disegna(const DRAWITEMSTRUCT& d) const {
    const Voce* v = d.CtlType == ODT_MENU ? voce(d.itemData) : nullptr;
    if (!v) return false;
    BOOL piatti = FALSE;
    SystemParametersInfoW(SPI_GETFLATMENU, 0, &piatti, 0);
    const bool scelta = (d.itemState & (ODS_SELECTED | ODS_HOTLIGHT)) != 0;
    RECT r = d.rcItem;
    FillRect(d.hDC, &r, GetSysColorBrush(scelta && piatti ? COLOR_MENUHILIGHT : piatti ? COLOR_MENUBAR : COLOR_MENU));
    if (scelta && !piatti) DrawEdge(d.hDC, &r, BDR_SUNKENOUTER, BF_RECT);
    const Selezione sel(d.hDC, font_.get());
    TEXTMETRICW tm{};
    GetTextMetricsW(d.hDC, &tm);
    SetTextColor(d.hDC, GetSysColor(scelta && piatti ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
    SetBkMode(d.hDC, TRANSPARENT);
    const int x = r.left + (r.right - r.left - v->larghezza) / 2;
    const int y = r.top + (r.bottom - r.top) / 2 - int(tm.tmHeight) / 2;
    ExtTextOutW(d.hDC, x, y, 0, nullptr, v->testo.c_str(), UINT(v->testo.size()), nullptr);
    return true;
}

} // namespace vorbello::win32
