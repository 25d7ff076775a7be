#pragma once
// What a screen reader learns of the window's controls through MSAA: the
// window text is a control's name unless it has been given another, and a
// control's description is the one it was given. Both are told to the
// accessibility property service, and each control also answers
// WM_GETOBJECT with the standard object of its kind carrying them (through
// oggetto(), wine::oggetto in runtime/win32/wine.h): wine's property service
// keeps nothing. Announcements go through UI Automation's
// notification event where Windows has it: it is looked up at run time,
// since wine and older Windows lack it. The service and UI Automation are
// each reached at their first use, not before.

#include <windows.h>
#include <oleacc.h>

#include <map>
#include <optional>
#include <string>

namespace vorbello::win32 {

class Accessibile {
public:
    Accessibile();
    ~Accessibile();
    Accessibile(const Accessibile&) = delete;
    Accessibile& operator=(const Accessibile&) = delete;

    void nome(HWND finestra, const std::wstring& nome);
    void descrizione(HWND finestra, const std::wstring& descrizione);
    void ruolo(HWND finestra, long ruolo);
    // The window text is the name again.
    void nomeDalTesto(HWND finestra);
    // Forgets what was said of a window, before it is destroyed.
    void dimentica(HWND finestra);
    // The answer to WM_GETOBJECT for a window that was given something to
    // say; 0 otherwise, and the window's own procedure answers.
    LRESULT oggetto(HWND finestra, WPARAM wp, LPARAM lp) const;

private:
    struct Proprieta {
        std::optional<std::wstring> nome, descrizione;
        std::optional<long> ruolo;
    };
    void testo(HWND finestra, const MSAAPROPID& proprieta, const std::wstring& valore);
    // The property service, made at the first call; null where there is none.
    IAccPropServices* servizio();
    IAccPropServices* servizio_ = nullptr;
    bool cercato_ = false;
    std::map<HWND, Proprieta> proprieta_;
};

class Annunciatore {
public:
    Annunciatore() = default;
    ~Annunciatore();
    Annunciatore(const Annunciatore&) = delete;
    Annunciatore& operator=(const Annunciatore&) = delete;

    // Raises UI Automation's notification with the words on the window's
    // element; false where this Windows has no such event.
    bool annuncia(HWND finestra, const std::wstring& parole);

private:
    using HostDaFinestra = HRESULT(WINAPI*)(HWND, IUnknown**);
    using Notifica = HRESULT(WINAPI*)(IUnknown*, int, int, BSTR, BSTR);
    void cerca();
    bool cercato_ = false;
    HMODULE uia_ = nullptr;
    HostDaFinestra host_ = nullptr;
    Notifica notifica_ = nullptr;
};

} // namespace vorbello::win32
