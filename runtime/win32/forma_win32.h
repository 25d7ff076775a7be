#pragma once
// The window Tavola over the Windows API: a fixed-size top-level window with
// a menu bar, minimise and close, and its controls built from the design
// table, placed in pixels at the largest DPI up to the window's own at which
// the window fits its screen's work area (vista::dpiFinestra), and placed
// again when the DPI, the screen or its work area changes. It reports the flow's events (forma::Eventi) and does what
// the flow tells it (forma::Forma); nothing of the game's rules is here.
//
// The flow opens the name prompt before anything of the window shows, so
// the window is prepared (made, with its menu bar and controls, and laid
// out) only once the prompt has painted and the thread has nothing else to
// do: the pupil's time at the prompt prepares it. Any call of the flow that
// needs the window before then prepares it at once. The tooltips are made
// once the window has shown and painted.
//
// The keyboard, as the flow's contract has it: Enter with any modifier goes
// to Invio() before the control with the focus sees it; Tab and Shift+Tab
// follow the design's tab order (cmdExit, cmdNext, txtAnswer); Alt with a
// button's access key focuses and clicks it while it is enabled; F2 asks for
// the time; Alt alone and F10 give the menu bar the keyboard, as Windows
// does. A close request (the close button, the system menu, Alt+F4) goes to
// Chiusura() and closes nothing by itself.

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/forma.h"
#include "runtime/win32/accessibile.h"
#include "runtime/win32/aspetto.h"
#include "runtime/win32/barra.h"
#include "runtime/win32/casella.h"
#include "runtime/win32/etichetta.h"
#include "runtime/win32/menu.h"
#include "runtime/win32/pulsante.h"
#include "window/disegno.h"
#include "window/menu.h"

namespace vorbello::win32 {

class FinestraTavola;

// Whether a key message (WM_KEYDOWN, WM_CHAR...) is the auto-repeat of a key
// held down: bit 30 of its lParam, the key's previous state.
inline bool ripetizione(LPARAM lp) { return (lp & (LPARAM(1) << 30)) != 0; }

// A timer of the window: while enabled, one tick every interval, delivered
// by whatever message loop runs, a modal dialog's included.
class Timer : public forma::Timer {
public:
    Timer(FinestraTavola& finestra, std::string nome, UINT_PTR id, UINT intervallo);
    bool Enabled() const override { return attivo_; }
    void setEnabled(bool abilitato) override;
    const std::string& nome() const { return nome_; }
    UINT_PTR id() const { return id_; }
    // Starts it, where enabled, once the window is made.
    void avvia();

private:
    FinestraTavola& finestra_;
    std::string nome_;
    UINT_PTR id_;
    UINT intervallo_;
    bool attivo_ = false;
};

class FinestraTavola : public forma::Forma {
public:
    // The controls are made here, their windows and the menu bar when the
    // window is prepared.
    FinestraTavola(HINSTANCE istanza, std::function<disegno::Menu()> menu);
    ~FinestraTavola() override;
    FinestraTavola(const FinestraTavola&) = delete;
    FinestraTavola& operator=(const FinestraTavola&) = delete;

    // Registers the window classes: once per process, when the first
    // window is prepared.
    static void registra(HINSTANCE istanza);

    forma::Etichetta& etichetta(std::string_view nome) override;
    forma::Casella& casella(std::string_view nome) override;
    forma::Pulsante& pulsante(std::string_view nome) override;
    forma::Barra& barra(std::string_view nome) override;
    forma::Timer& timer(std::string_view nome) override;

    std::string Caption() const override;
    void setCaption(const std::string& testo) override;
    bool Minimizzata() const override;
    void Show() override;
    void Unload() override;
    void annuncia(const std::string& parole) override;
    void collega(forma::Eventi* eventi) override { eventi_ = eventi; }

    // Makes the window and its controls' windows, once; the controls call
    // it before whatever needs their window.
    void prepara();

    // ---- For the controls ----
    HWND hwnd() const { return hwnd_; }
    Aspetto& aspetto() { return *aspetto_; }
    Accessibile& accessibile() { return accessibile_; }
    // A key that reached a control or the window: true when it was taken.
    bool tastiera(HWND da, UINT msg, WPARAM wp, LPARAM lp);
    // True, once, for the character of a key that was taken.
    bool scartaCarattere(WPARAM carattere);
    void tastoPremuto(std::string_view controllo, Intero16& KeyAscii, bool ripetuto);
    // Sets the pointer the design gives; false where the control keeps its own.
    bool puntatore(disegno::Puntatore p);
    disegno::Puntatore puntatoreQui() const;
    // A label that sizes to its caption has measured a new one: the record
    // line follows it.
    void misurata(const Etichetta& e);

private:
    static LRESULT CALLBACK procTavola(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    static LRESULT CALLBACK procLinea(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    static LRESULT CALLBACK procImmagine(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    static void CALLBACK quandoLibero(HWND, UINT, UINT_PTR attesa, DWORD);
    void aspetta();
    void smetti();
    void suggerisci();
    LRESULT messaggio(UINT msg, WPARAM wp, LPARAM lp);

    void costruisci();
    void suggerimento(HWND controllo, const char* testo);
    void suggerimento(HWND controllo, wchar_t* testo); // copied, or LPSTR_TEXTCALLBACKW
    void disponi();
    void disponiEtichette();
    void disponiRigaRecord();
    RECT postoLinea() const;
    RECT postoImmagine() const;
    void icone();
    RECT areaDiLavoro(const RECT* suggerito) const;
    void scala(UINT dpi);
    void adattaAlloSchermo(const RECT* suggerito);
    int dimensionaFinestra(const RECT* suggerito, const RECT& area);
    void cambiaDpi(UINT dpi, const RECT* suggerito);
    void spostaFuoco(bool avanti);
    Pulsante* pulsanteDaAccesso(wchar_t tasto);
    void click(std::string_view controllo);
    void comando(WORD id, WORD notifica, HWND da);
    void dipingiImmagine(HWND hwnd);
    // Runs a report to the flow: an exception never crosses the dispatch.
    template <typename F>
    void riporta(F&& f);

    HINSTANCE istanza_;
    std::function<disegno::Menu()> descrizioneMenu_;
    UINT_PTR attesa_ = 0; // the thread timer of what waits for a painted window
    bool preparata_ = false;
    HWND hwnd_ = nullptr;
    UINT dpiSistema_ = 96;             // the window's, as the system gives it: its frame and menu bar
    bool posta_ = false;               // placed on its screen once
    bool daAdattare_ = false;          // its screen changed while it was minimised
    std::unique_ptr<Aspetto> aspetto_; // the controls', at most the system's
    std::unique_ptr<BarraMenu> menu_;
    Accessibile accessibile_;
    Annunciatore annunciatore_;
    std::vector<std::unique_ptr<Etichetta>> etichette_;
    std::unique_ptr<Casella> txtAnswer_;
    std::vector<std::unique_ptr<Pulsante>> pulsanti_;
    std::vector<std::unique_ptr<Barra>> barre_;
    std::unique_ptr<Timer> timer1_;
    HWND linea_ = nullptr, immagine_ = nullptr, annuncio_ = nullptr, suggerimenti_ = nullptr;
    forma::Eventi* eventi_ = nullptr;
    bool mostrata_ = false;
    bool minimizzata_ = false;
    bool scaricata_ = false;
    WPARAM scarta_ = 0;    // the character of the last key taken, dropped once
    HWND fuoco_ = nullptr; // the control that had the focus when the window was left
};

// The window system: it makes windows Tavola and runs a step after the
// current event, through a message-only window of its own, made for the
// first step.
class Sistema : public forma::Sistema {
public:
    explicit Sistema(HINSTANCE istanza);
    ~Sistema() override;
    std::unique_ptr<forma::Forma> nuovaForma(std::function<disegno::Menu()> menu) override;
    void poi(std::function<void()> passo) override;

private:
    static LRESULT CALLBACK procPoi(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    HINSTANCE istanza_;
    HWND poi_ = nullptr;
};

} // namespace vorbello::win32
