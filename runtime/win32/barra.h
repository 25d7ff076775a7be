#pragma once
// One bar of segments: a shape control array indexed from 1, one rectangle
// per segment, each with its own visibility, fill and border colour, painted
// in index order (a later segment lies over an earlier one). The bar's
// window shows while any of its segments is visible; it takes no mouse, so
// the window's pointer shows over it.

#include <windows.h>

#include <string>
#include <vector>

#include "runtime/forma.h"
#include "window/disegno.h"
#include "window/vista.h"

namespace vorbello::win32 {

class FinestraTavola;

class Barra : public forma::Barra {
public:
    // The bar's window is made by crea(), once the window has its own.
    Barra(FinestraTavola& finestra, const disegno::RigaBarra& riga, int id);
    ~Barra() override;
    Barra(const Barra&) = delete;
    Barra& operator=(const Barra&) = delete;

    int Count() const override { return int(segmenti_.size()); }
    bool Visible(int i) const override { return segmento(i).visibile; }
    void setVisible(int i, bool visibile) override;
    Colore FillColor(int i) const override { return segmento(i).riempimento; }
    void setFillColor(int i, Colore colore) override;
    Colore BorderColor(int i) const override { return segmento(i).bordo; }
    void setBorderColor(int i, Colore colore) override;
    void setDescrizione(const std::string& descrizione) override;

    const disegno::RigaBarra& riga() const { return riga_; }
    HWND hwnd() const { return hwnd_; }
    // Made in its place.
    void crea();
    void disponi();
    // Its rectangle at the window's DPI, in the window's client area.
    RECT posto() const;

    static void registra(HINSTANCE istanza);

private:
    struct Segmento {
        vista::Rettangolo posto; // twips
        bool visibile = true;
        Colore riempimento, bordo;
    };
    static LRESULT CALLBACK procBarra(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    const Segmento& segmento(int i) const;
    Segmento& segmento(int i);
    void cambiato();
    void dipingi();

    FinestraTavola& finestra_;
    const disegno::RigaBarra& riga_;
    std::vector<Segmento> segmenti_;
    int id_;
    HWND hwnd_ = nullptr;
};

} // namespace vorbello::win32
