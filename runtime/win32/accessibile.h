#pragma once
// What a screen reader learns of the window's controls through MSAA: the
// window text is a control's name unless the accessibility property service
// has been given another, and a control's description comes from that
// service alone. Announcements go through UI Automation's notification event
// where Windows has it: it is looked up at run time, since wine and older
// Windows lack it.

#include <windows.h>
#include <oleacc.h>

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

private:
    void testo(HWND finestra, const MSAAPROPID& proprieta, const std::wstring& valore);
    IAccPropServices* servizio_ = nullptr;
};

class Annunciatore {
public:
    Annunciatore();
    ~Annunciatore();
    Annunciatore(const Annunciatore&) = delete;
    Annunciatore& operator=(const Annunciatore&) = delete;

    // Raises UI Automation's notification with the words on the window's
    // element; false where this Windows has no such event.
    bool annuncia(HWND finestra, const std::wstring& parole);

private:
    using HostDaFinestra = HRESULT(WINAPI*)(HWND, IUnknown**);
    using Notifica = HRESULT(WINAPI*)(IUnknown*, int, int, BSTR, BSTR);
    HMODULE uia_ = nullptr;
    HostDaFinestra host_ = nullptr;
    Notifica notifica_ = nullptr;
};

} // namespace vorbello::win32
