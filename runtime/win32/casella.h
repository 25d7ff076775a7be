#pragma once
// The answer box: a single-line edit control of at most four characters.
// Every key that carries a character goes first to the flow's KeyPress,
// which may cancel it. Whatever comes in by any other way (paste from the
// keyboard or the context menu, WM_PASTE or WM_SETTEXT from another
// program, an input method) is taken only when the box then holds at most
// four digits; otherwise the box goes back to what it held.

#include <windows.h>

#include <string>

#include "runtime/forma.h"
#include "window/disegno.h"

namespace vorbello::win32 {

class FinestraTavola;

class Casella : public forma::Casella {
public:
    // The box's window is made by crea(), once the window has its own.
    Casella(FinestraTavola& finestra, const disegno::Controllo& controllo, int id);
    ~Casella() override;
    Casella(const Casella&) = delete;
    Casella& operator=(const Casella&) = delete;

    std::string Text() const override;
    void setText(const std::string& testo) override;
    void SetFocus() override;
    bool HasFocus() const override;
    void setDescrizione(const std::string& descrizione) override;

    const disegno::Controllo& controllo() const { return c_; }
    HWND hwnd() const { return hwnd_; }
    // Made in its place, in its font.
    void crea();
    void disponi();
    // Its rectangle at the window's DPI, in the window's client area.
    RECT posto() const;

    // The character code of a character message, as the flow numbers keys.
    static Intero16 codice(WPARAM carattere);

private:
    static LRESULT CALLBACK procCasella(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR dati);
    LRESULT carattere(UINT msg, WPARAM wp, LPARAM lp);
    void menuContestuale(LPARAM lp);
    // Takes the text when it is allowed, or puts back the last one that was.
    void controlla();
    // The font and the margins of the window's DPI.
    void impostaCarattere();

    FinestraTavola& finestra_;
    const disegno::Controllo& c_;
    int id_;
    HWND hwnd_ = nullptr;
    std::wstring ammesso_; // the last text the box accepted
    bool controllando_ = false;
};

} // namespace vorbello::win32
