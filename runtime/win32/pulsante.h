#pragma once
// A graphical command button: an owner-drawn push button drawn as
// window/vista.h describes it (its face colour, outline and bevel, its
// current picture centred above its caption, whose access key is
// underlined, and the focus ring whenever it has the focus, however the
// focus came there).

#include <windows.h>

#include <string>

#include "runtime/forma.h"
#include "window/disegno.h"

namespace vorbello::win32 {

class FinestraTavola;

class Pulsante : public forma::Pulsante {
public:
    // The button's window is made by crea(), once the window has its own.
    Pulsante(FinestraTavola& finestra, const disegno::Controllo& controllo, int id);
    ~Pulsante() override;
    Pulsante(const Pulsante&) = delete;
    Pulsante& operator=(const Pulsante&) = delete;

    bool Enabled() const override;
    void setEnabled(bool abilitato) override;
    void SetFocus() override;
    bool HasFocus() const override;
    void setDescrizione(const std::string& descrizione) override;

    const disegno::Controllo& controllo() const { return c_; }
    HWND hwnd() const { return hwnd_; }
    void crea();
    // The letter after the ampersand of the caption, upper case.
    wchar_t tastoAccesso() const { return accesso_; }
    void disponi();
    // Its rectangle at the window's DPI, in the window's client area.
    RECT posto() const;
    // The window passes on the button's WM_DRAWITEM.
    void disegna(const DRAWITEMSTRUCT& d);

private:
    static LRESULT CALLBACK procPulsante(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR dati);

    FinestraTavola& finestra_;
    const disegno::Controllo& c_;
    int id_;
    HWND hwnd_ = nullptr;
    std::wstring testo_;
    wchar_t accesso_ = 0;
};

} // namespace vorbello::win32
