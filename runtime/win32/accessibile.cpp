#include "runtime/win32/accessibile.h"

namespace vorbello::win32 {

Accessibile::Accessibile() {
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                reinterpret_cast<void**>(&servizio_))))
        servizio_ = nullptr;
}

Accessibile::~Accessibile() {
    if (servizio_) servizio_->Release();
}

void Accessibile::testo(HWND finestra, const MSAAPROPID& proprieta, const std::wstring& valore) {
    if (servizio_ && finestra)
        servizio_->SetHwndPropStr(finestra, DWORD(OBJID_CLIENT), CHILDID_SELF, proprieta, valore.c_str());
}

void Accessibile::nome(HWND finestra, const std::wstring& nome) { testo(finestra, PROPID_ACC_NAME, nome); }

void Accessibile::descrizione(HWND finestra, const std::wstring& descrizione) {
    testo(finestra, PROPID_ACC_DESCRIPTION, descrizione);
}

void Accessibile::ruolo(HWND finestra, long ruolo) {
    if (!servizio_ || !finestra) return;
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = ruolo;
    servizio_->SetHwndProp(finestra, DWORD(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_ROLE, v);
}

void Accessibile::nomeDalTesto(HWND finestra) {
    MSAAPROPID nome = PROPID_ACC_NAME;
    if (servizio_ && finestra) servizio_->ClearHwndProps(finestra, DWORD(OBJID_CLIENT), CHILDID_SELF, &nome, 1);
}

void Accessibile::dimentica(HWND finestra) {
    MSAAPROPID tutte[] = {PROPID_ACC_NAME, PROPID_ACC_DESCRIPTION, PROPID_ACC_ROLE};
    if (servizio_ && finestra)
        servizio_->ClearHwndProps(finestra, DWORD(OBJID_CLIENT), CHILDID_SELF, tutte, ARRAYSIZE(tutte));
}

Annunciatore::Annunciatore() {
    uia_ = LoadLibraryExW(L"uiautomationcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!uia_) return;
    host_ = reinterpret_cast<HostDaFinestra>(reinterpret_cast<void*>(GetProcAddress(uia_, "UiaHostProviderFromHwnd")));
    notifica_ = reinterpret_cast<Notifica>(reinterpret_cast<void*>(GetProcAddress(uia_, "UiaRaiseNotificationEvent")));
}

Annunciatore::~Annunciatore() {
    if (uia_) FreeLibrary(uia_);
}

bool Annunciatore::annuncia(HWND finestra, const std::wstring& parole) {
    if (!host_ || !notifica_) return false;
    IUnknown* elemento = nullptr;
    if (FAILED(host_(finestra, &elemento)) || !elemento) return false;
    constexpr int kAltro = 4;              // NotificationKind_Other
    constexpr int kImportanteUltimo = 1;   // NotificationProcessing_ImportantMostRecent
    BSTR testo = SysAllocString(parole.c_str());
    BSTR attivita = SysAllocString(L"Vorbello");
    const HRESULT esito = notifica_(elemento, kAltro, kImportanteUltimo, testo, attivita);
    SysFreeString(attivita);
    SysFreeString(testo);
    elemento->Release();
    return SUCCEEDED(esito);
}

} // namespace vorbello::win32
