#pragma once
// A label: a window of its own class that paints its caption as plain text
// over the window's background, with a one-pixel border in its text colour where the
// design has one. A label that sizes to its caption grows and shrinks with
// it, keeping its top-left corner, never below its design's size and never
// over the label that follows it on its row; any other label keeps its size
// and breaks a longer caption at blanks into whole lines, and what does not
// fit ends with "…" (vista::righeNelRiquadro). Its window text is the whole
// caption, which is also its name for a screen reader unless it has been
// given another; while it is cut, the whole caption is also its tooltip.

#include <windows.h>

#include <optional>
#include <string>

#include "runtime/forma.h"
#include "window/disegno.h"

namespace vorbello::win32 {

class FinestraTavola;

class Etichetta : public forma::Etichetta {
public:
    // The label's window is made by crea(), once the window has its own.
    Etichetta(FinestraTavola& finestra, const disegno::Controllo& controllo, int id);
    ~Etichetta() override;
    Etichetta(const Etichetta&) = delete;
    Etichetta& operator=(const Etichetta&) = delete;

    std::string Caption() const override;
    void setCaption(const std::string& testo) override;
    Colore ForeColor() const override { return colore_; }
    void setForeColor(Colore colore) override;
    void setNomeAccessibile(const std::string& nome) override;

    const disegno::Controllo& controllo() const { return c_; }
    HWND hwnd() const { return hwnd_; }
    // Makes the label's window where disponi() placed it.
    void crea();
    // Places the label at the window's DPI (and sizes it to its caption);
    // before its window is made, only its rectangle.
    void disponi();
    // The width its whole caption needs, never below the design's (pixels).
    int larghezzaIntera() const { return intera_; }
    // Its width now (pixels).
    int larghezza() const { return int(posto_.right - posto_.left); }
    // On the record line: its width (at most the whole) and its left edge.
    void limita(int larghezza);
    void sposta(int sinistra);
    // Its tooltip: the whole caption while it is cut, else the design's;
    // empty for none.
    const std::wstring& suggerimento() const;

    static void registra(HINSTANCE istanza);

private:
    static LRESULT CALLBACK procEtichetta(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    void dipingi();
    UINT formato() const;
    void colloca(); // moves its window, if made, to posto_
    // The lines of a label that keeps its size, for its caption and box.
    void nelRiquadro();

    FinestraTavola& finestra_;
    const disegno::Controllo& c_;
    int id_;
    HWND hwnd_ = nullptr;
    std::wstring testo_;
    Colore colore_;
    std::optional<std::wstring> nomeProprio_; // the name it was given, if any
    bool mouse_ = false;                      // takes the mouse (a tooltip, a pointer of its own)
    int intera_ = 0;
    RECT posto_{};          // in the window's client area
    std::wstring mostrato_; // what it shows of its caption
    bool tagliata_ = false; // shows less than its whole caption
    std::wstring suggerimento_;
};

} // namespace vorbello::win32
