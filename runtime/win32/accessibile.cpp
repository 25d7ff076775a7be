#include "runtime/win32/accessibile.h"

#include "runtime/win32/wine.h"

namespace vorbello::win32 {

namespace {

// The GUIDs of the accessibility property service, written out: libuuid's
// would link its whole table of GUIDs (some 40 KB) into the program.
constexpr GUID kServizioProprieta = {0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
constexpr IID kIServizioProprieta = {0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};
constexpr MSAAPROPID kNome = {0x608d3df8, 0x8128, 0x4aa7, {0xa4, 0x28, 0xf5, 0x5e, 0x49, 0x26, 0x72, 0x91}};
constexpr MSAAPROPID kDescrizione = {0x4d48dfe4, 0xbd3f, 0x491f, {0xa6, 0x48, 0x49, 0x2d, 0x6f, 0x20, 0xc5, 0x88}};
constexpr MSAAPROPID kRuolo = {0xcb905ff2, 0x7bd1, 0x4c05, {0xb3, 0xc8, 0xe6, 0xc2, 0x41, 0x36, 0x4d, 0x70}};

} // namespace

Accessibile::Accessibile() = default;

IAccPropServices* Accessibile::servizio() {
    if (!cercato_) {
        cercato_ = true;
        // A COM object: COM on this thread, the window's, from its first use.
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        if (FAILED(CoCreateInstance(kServizioProprieta, nullptr, CLSCTX_INPROC_SERVER, kIServizioProprieta,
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
    testo(finestra, kNome, nome);
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, finestra, OBJID_CLIENT, CHILDID_SELF);
}

void Accessibile::descrizione(HWND finestra, const std::wstring& descrizione) {
    proprieta_[finestra].descrizione = descrizione;
    testo(finestra, kDescrizione, descrizione);
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, finestra, OBJID_CLIENT, CHILDID_SELF);
}

void Accessibile::ruolo(HWND finestra, long ruolo) {
    proprieta_[finestra].ruolo = ruolo;
    if (!finestra || !servizio()) return;
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = ruolo;
    servizio_->SetHwndProp(finestra, DWORD(OBJID_CLIENT), CHILDID_SELF, kRuolo, v);
}

void Accessibile::nomeDalTesto(HWND finestra) {
    if (auto p = proprieta_.find(finestra); p != proprieta_.end()) p->second.nome.reset();
    MSAAPROPID nome = kNome;
    if (servizio_ && finestra) servizio_->ClearHwndProps(finestra, DWORD(OBJID_CLIENT), CHILDID_SELF, &nome, 1);
}

void Accessibile::dimentica(HWND finestra) {
    proprieta_.erase(finestra);
    MSAAPROPID tutte[] = {kNome, kDescrizione, kRuolo};
    if (servizio_ && finestra)
        servizio_->ClearHwndProps(finestra, DWORD(OBJID_CLIENT), CHILDID_SELF, tutte, ARRAYSIZE(tutte));
}

LRESULT Accessibile::oggetto(HWND finestra, WPARAM wp, LPARAM lp) const {
    if (static_cast<LONG>(lp) != static_cast<LONG>(OBJID_CLIENT)) return 0;
    const auto p = proprieta_.find(finestra);
    if (p == proprieta_.end()) return 0;
    return wine::oggetto(finestra, wp, p->second.nome, p->second.descrizione, p->second.ruolo);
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
