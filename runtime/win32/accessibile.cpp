#include "runtime/win32/accessibile.h"

namespace vorbello::win32 {

namespace {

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
        if (iid == IID_IUnknown || iid == IID_IDispatch || iid == __uuidof(IAccessible)) {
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

Accessibile::Accessibile() = default;

IAccPropServices* Accessibile::servizio() {
    if (!cercato_) {
        cercato_ = true;
        // A COM object: COM on this thread, the window's, from its first use.
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                    reinterpret_cast<void**>(&servizio_))))
            servizio_ = nullptr;
    }
    return servizio_;
}

Accessibile::~Accessibile() {
    if (servizio_) servizio_->Release();
}

void Accessibile::testo(HWND finestra, const MSAAPROPID& proprieta, const std::wstring& valore) {
    if (finestra && servizio())
        servizio_->SetHwndPropStr(finestra, DWORD(OBJID_CLIENT), CHILDID_SELF, proprieta, valore.c_str());
}

void Accessibile::nome(HWND finestra, const std::wstring& nome) {
    proprieta_[finestra].nome = nome;
    testo(finestra, PROPID_ACC_NAME, nome);
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, finestra, OBJID_CLIENT, CHILDID_SELF);
}

void Accessibile::descrizione(HWND finestra, const std::wstring& descrizione) {
    proprieta_[finestra].descrizione = descrizione;
    testo(finestra, PROPID_ACC_DESCRIPTION, descrizione);
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, finestra, OBJID_CLIENT, CHILDID_SELF);
}

void Accessibile::ruolo(HWND finestra, long ruolo) {
    proprieta_[finestra].ruolo = ruolo;
    if (!finestra || !servizio()) return;
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = ruolo;
    servizio_->SetHwndProp(finestra, DWORD(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_ROLE, v);
}

void Accessibile::nomeDalTesto(HWND finestra) {
    if (auto p = proprieta_.find(finestra); p != proprieta_.end()) p->second.nome.reset();
    MSAAPROPID nome = PROPID_ACC_NAME;
    if (servizio_ && finestra) servizio_->ClearHwndProps(finestra, DWORD(OBJID_CLIENT), CHILDID_SELF, &nome, 1);
}

void Accessibile::dimentica(HWND finestra) {
    proprieta_.erase(finestra);
    MSAAPROPID tutte[] = {PROPID_ACC_NAME, PROPID_ACC_DESCRIPTION, PROPID_ACC_ROLE};
    if (servizio_ && finestra)
        servizio_->ClearHwndProps(finestra, DWORD(OBJID_CLIENT), CHILDID_SELF, tutte, ARRAYSIZE(tutte));
}

LRESULT Accessibile::oggetto(HWND finestra, WPARAM wp, LPARAM lp) const {
    if (static_cast<LONG>(lp) != static_cast<LONG>(OBJID_CLIENT)) return 0;
    const auto p = proprieta_.find(finestra);
    if (p == proprieta_.end()) return 0;
    IAccessible* standard = nullptr;
    if (FAILED(CreateStdAccessibleObject(finestra, OBJID_CLIENT, __uuidof(IAccessible),
                                         reinterpret_cast<void**>(&standard))) ||
        !standard)
        return 0;
    auto* o = new Oggetto(standard, p->second.nome, p->second.descrizione, p->second.ruolo);
    const LRESULT esito = LresultFromObject(__uuidof(IAccessible), wp, static_cast<IAccessible*>(o));
    o->Release();
    return esito;
}

void Annunciatore::cerca() {
    cercato_ = true;
    uia_ = LoadLibraryExW(L"uiautomationcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!uia_) return;
    host_ = reinterpret_cast<HostDaFinestra>(reinterpret_cast<void*>(GetProcAddress(uia_, "UiaHostProviderFromHwnd")));
    notifica_ = reinterpret_cast<Notifica>(reinterpret_cast<void*>(GetProcAddress(uia_, "UiaRaiseNotificationEvent")));
}

Annunciatore::~Annunciatore() {
    if (uia_) FreeLibrary(uia_);
}

bool Annunciatore::annuncia(HWND finestra, const std::wstring& parole) {
    if (!cercato_) cerca();
    if (!host_ || !notifica_) return false;
    IUnknown* elemento = nullptr;
    if (FAILED(host_(finestra, &elemento)) || !elemento) return false;
    constexpr int kAltro = 4;            // NotificationKind_Other
    constexpr int kImportanteUltimo = 1; // NotificationProcessing_ImportantMostRecent
    BSTR testo = SysAllocString(parole.c_str());
    BSTR attivita = SysAllocString(L"Vorbello");
    const HRESULT esito = notifica_(elemento, kAltro, kImportanteUltimo, testo, attivita);
    SysFreeString(attivita);
    SysFreeString(testo);
    elemento->Release();
    return SUCCEEDED(esito);
}

} // namespace vorbello::win32
