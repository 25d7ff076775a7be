#include "runtime/win32/wine.h"

#include <vector>

#include "runtime/win32/gdi.h"

namespace vorbello::win32::wine {

namespace {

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
    const int fino = finoAlNonBianco(bit, w, h);
    return fino ? fino - margine : 0;
}

// The standard object of a window, with the name, description and role it
// was given instead of the standard ones; everything else is the standard
// object's.
class Oggetto : public IAccessible {
public:
    Oggetto(IAccessible* standard, std::optional<std::wstring> nome, std::optional<std::wstring> descrizione,
            std::optional<long> ruolo)
        : std_(standard),
          nome_(std::move(nome)),
          descrizione_(std::move(descrizione)),
          ruolo_(ruolo) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** ppv) override {
        if (!ppv) return E_POINTER;
        if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) || iid == __uuidof(IAccessible)) {
            *ppv = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ULONG(InterlockedIncrement(&riferimenti_)); }
    ULONG STDMETHODCALLTYPE Release() override {
        const LONG n = InterlockedDecrement(&riferimenti_);
        if (n == 0) {
            std_->Release();
            delete this;
        }
        return ULONG(n);
    }

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* n) override { return std_->GetTypeInfoCount(n); }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT i, LCID l, ITypeInfo** t) override { return std_->GetTypeInfo(i, l, t); }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID r, LPOLESTR* n, UINT c, LCID l, DISPID* d) override {
        return std_->GetIDsOfNames(r, n, c, l, d);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID d, REFIID r, LCID l, WORD f, DISPPARAMS* p, VARIANT* v, EXCEPINFO* e,
                                     UINT* a) override {
        return std_->Invoke(d, r, l, f, p, v, e, a);
    }

    HRESULT STDMETHODCALLTYPE get_accName(VARIANT figlio, BSTR* nome) override {
        if (io(figlio) && nome_) return dai(*nome_, nome);
        return std_->get_accName(figlio, nome);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT figlio, BSTR* descrizione) override {
        if (io(figlio) && descrizione_) return dai(*descrizione_, descrizione);
        return std_->get_accDescription(figlio, descrizione);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT figlio, VARIANT* ruolo) override {
        if (io(figlio) && ruolo_ && ruolo) {
            VariantInit(ruolo);
            ruolo->vt = VT_I4;
            ruolo->lVal = *ruolo_;
            return S_OK;
        }
        return std_->get_accRole(figlio, ruolo);
    }

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** p) override { return std_->get_accParent(p); }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* n) override { return std_->get_accChildCount(n); }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT f, IDispatch** d) override { return std_->get_accChild(f, d); }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT f, BSTR* v) override { return std_->get_accValue(f, v); }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT f, VARIANT* s) override { return std_->get_accState(f, s); }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT f, BSTR* h) override { return std_->get_accHelp(f, h); }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT f, long* id) override {
        return std_->get_accHelpTopic(file, f, id);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT f, BSTR* k) override {
        return std_->get_accKeyboardShortcut(f, k);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* f) override { return std_->get_accFocus(f); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* s) override { return std_->get_accSelection(s); }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT f, BSTR* a) override {
        return std_->get_accDefaultAction(f, a);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long s, VARIANT f) override { return std_->accSelect(s, f); }
    HRESULT STDMETHODCALLTYPE accLocation(long* x, long* y, long* w, long* h, VARIANT f) override {
        return std_->accLocation(x, y, w, h, f);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long d, VARIANT da, VARIANT* a) override {
        return std_->accNavigate(d, da, a);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* f) override { return std_->accHitTest(x, y, f); }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT f) override { return std_->accDoDefaultAction(f); }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT f, BSTR n) override { return std_->put_accName(f, n); }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT f, BSTR v) override { return std_->put_accValue(f, v); }

private:
    virtual ~Oggetto() = default;
    static bool io(const VARIANT& figlio) { return figlio.vt == VT_I4 && figlio.lVal == CHILDID_SELF; }
    static HRESULT dai(const std::wstring& testo, BSTR* dove) {
        if (!dove) return E_POINTER;
        *dove = SysAllocStringLen(testo.data(), UINT(testo.size()));
        return *dove ? S_OK : E_OUTOFMEMORY;
    }

    LONG riferimenti_ = 1;
    IAccessible* std_;
    std::optional<std::wstring> nome_, descrizione_;
    std::optional<long> ruolo_;
};

} // namespace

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

void misuraVoce(MEASUREITEMSTRUCT& m, int larghezza, UINT dpi) {
    m.itemWidth = UINT(larghezza);
    m.itemHeight = UINT(GetSystemMetricsForDpi(SM_CYMENU, dpi));
}

void disegnaVoce(const DRAWITEMSTRUCT& d, HFONT font, const std::wstring& testo, int larghezza) {
    BOOL piatti = FALSE;
    SystemParametersInfoW(SPI_GETFLATMENU, 0, &piatti, 0);
    const bool scelta = (d.itemState & (ODS_SELECTED | ODS_HOTLIGHT)) != 0;
    RECT r = d.rcItem;
    FillRect(d.hDC, &r, GetSysColorBrush(scelta && piatti ? COLOR_MENUHILIGHT : piatti ? COLOR_MENUBAR : COLOR_MENU));
    if (scelta && !piatti) DrawEdge(d.hDC, &r, BDR_SUNKENOUTER, BF_RECT);
    const Selezione sel(d.hDC, font);
    TEXTMETRICW tm{};
    GetTextMetricsW(d.hDC, &tm);
    SetTextColor(d.hDC, GetSysColor(scelta && piatti ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
    SetBkMode(d.hDC, TRANSPARENT);
    const int x = r.left + (r.right - r.left - larghezza) / 2;
    const int y = r.top + (r.bottom - r.top) / 2 - int(tm.tmHeight) / 2;
    ExtTextOutW(d.hDC, x, y, 0, nullptr, testo.c_str(), UINT(testo.size()), nullptr);
}

LRESULT oggetto(HWND finestra, WPARAM wp, const std::optional<std::wstring>& nome,
                const std::optional<std::wstring>& descrizione, std::optional<long> ruolo) {
    IAccessible* standard = nullptr;
    if (FAILED(CreateStdAccessibleObject(finestra, OBJID_CLIENT, __uuidof(IAccessible),
                                         reinterpret_cast<void**>(&standard))) ||
        !standard)
        return 0;
    auto* o = new Oggetto(standard, nome, descrizione, ruolo);
    const LRESULT esito = LresultFromObject(__uuidof(IAccessible), wp, static_cast<IAccessible*>(o));
    o->Release();
    return esito;
}

void mostraDipinto() { MsgWaitForMultipleObjectsEx(0, nullptr, 0, QS_ALLINPUT, 0); }

} // namespace vorbello::win32::wine
