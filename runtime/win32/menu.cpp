#include "runtime/win32/menu.h"

#include <string_view>

#include "runtime/win32/identificativi.h"
#include "runtime/win32/testo.h"
#include "runtime/win32/wine.h"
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

} // namespace

BarraMenu::BarraMenu(const disegno::Menu& menu) : barra_(CreateMenu()) {
    for (const disegno::Voce& b : menu) {
        UINT tipo = MF_STRING;
        UINT_PTR id = 0;
        if (b.elenco.empty()) {
            id = comandoDi(menu, b);
        } else {
            HMENU elenco = CreatePopupMenu();
            for (const disegno::Voce& sotto : b.elenco)
                AppendMenuW(elenco, MF_STRING, comandoDi(menu, sotto), stringaMenu(largo(sotto.testo)).c_str());
            tipo = MF_POPUP;
            id = reinterpret_cast<UINT_PTR>(elenco);
        }
        auto v = std::make_unique<Voce>();
        v->testo = largo(b.testo);
        v->stringa = stringaMenu(v->testo);
        v->msaa.dwMSAASignature = MSAA_MENU_SIG;
        v->msaa.cchWText = DWORD(v->testo.size());
        v->msaa.pszWText = v->testo.data();
        AppendMenuW(barra_, tipo, id, v->stringa.c_str());
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_DATA;
        info.dwItemData = reinterpret_cast<ULONG_PTR>(v.get());
        SetMenuItemInfoW(barra_, UINT(voci_.size()), TRUE, &info);
        voci_.push_back(std::move(v));
    }
}

UINT_PTR BarraMenu::comandoDi(const disegno::Menu& menu, const disegno::Voce& voce) {
    const UINT_PTR id = idVoceMenu(menu, voce.nome);
    if (voce.comando) comandi_.emplace_back(id, voce.nome);
    return id;
}

const std::string* BarraMenu::comando(UINT id) const {
    for (const auto& [numero, nome] : comandi_)
        if (numero == id) return &nome;
    return nullptr;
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
            v.larghezza = wine::larghezzaDaDisegnare(dc, v.testo);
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
    wine::misuraVoce(m, v->larghezza, dpi_);
    return true;
}

bool BarraMenu::disegna(const DRAWITEMSTRUCT& d) const {
    const Voce* v = d.CtlType == ODT_MENU ? voce(d.itemData) : nullptr;
    if (!v) return false;
    wine::disegnaVoce(d, font_.get(), v->testo, v->larghezza);
    return true;
}

} // namespace vorbello::win32
