#pragma once
// Drives vorbello.exe from another process as a pupil would: it starts the
// program, finds its windows, reads their texts and what MSAA says of them,
// and types keys with SendInput to whatever has the focus.

#include <windows.h>
#include <oleacc.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "runtime/win32/identificativi.h"
#include "runtime/win32/testo.h"

namespace prova {

using vorbello::win32::largo;
using vorbello::win32::stretto;

// The checks of one run: each one is printed, a failure makes the status 1.
class Esito {
public:
    bool verifica(bool vero, const std::string& cosa) {
        std::printf("%s - %s\n", vero ? "ok" : "NON VA", cosa.c_str());
        std::fflush(stdout);
        (vero ? riuscite_ : fallite_)++;
        return vero;
    }
    bool uguale(const std::wstring& visto, const std::wstring& atteso, const std::string& cosa) {
        return verifica(visto == atteso, cosa + ": \"" + stretto(visto) + "\"" +
                                             (visto == atteso ? "" : " invece di \"" + stretto(atteso) + "\""));
    }
    int stato() const {
        std::printf("%d passed, %d failed\n", riuscite_, fallite_);
        return fallite_ == 0 ? 0 : 1;
    }

private:
    int riuscite_ = 0, fallite_ = 0;
};

// Waits until the condition holds, at most the time given.
bool aspetta(const std::function<bool()>& condizione, int millisecondi = 10000);

class Gioco {
public:
    // Starts the program with the environment variables given (NAME=value).
    Gioco(const std::wstring& programma, std::initializer_list<std::wstring> ambiente = {});
    ~Gioco();
    Gioco(const Gioco&) = delete;
    Gioco& operator=(const Gioco&) = delete;

    // The program's visible top-level window of the class and title given
    // (a prefix of it), when it has one.
    HWND finestra(const wchar_t* classe, const std::wstring& titolo = {}) const;
    HWND aspettaFinestra(const wchar_t* classe, const std::wstring& titolo = {}, int millisecondi = 10000) const;
    HWND aspettaDialogo(const std::wstring& titolo = {}) const { return aspettaFinestra(L"#32770", titolo); }
    HWND tavola() const { return finestra(L"VorbelloTavola"); }
    // The control that has the keyboard focus in the program.
    HWND fuoco() const;
    // Waits until the keyboard focus is inside the window given, so that the
    // keys sent next reach it.
    bool aspettaFuocoIn(HWND finestra) const;
    // Ends: the exit status once the process is gone, or -1.
    long aspettaFine(int millisecondi = 10000) const;
    void termina() const;
    DWORD pid() const { return processo_.dwProcessId; }

private:
    PROCESS_INFORMATION processo_{};
};

std::wstring testo(HWND finestra);
HWND controllo(HWND tavola, const char* nome);
inline std::wstring testo(HWND tavola, const char* nome) { return testo(controllo(tavola, nome)); }

// How many pixels of the colour the screen shows in the part of a window
// given in hundredths of its width (from, to).
int pixelColorati(HWND finestra, COLORREF colore, int da = 0, int a = 100);
// The same in the part given in hundredths of its height.
int pixelColoratiInAltezza(HWND finestra, COLORREF colore, int da, int a);

// The menu bar of a window as the screen shows it: for each item, from the
// left, the width in pixels from the first to the last column where its
// text is drawn. Another process's menu cannot be read here (wine answers
// nothing of it), so this reads the screen.
std::vector<int> vociMenuMostrate(HWND finestra);
// The same width for a text drawn whole in the system's menu font at the
// DPI given, in the menu bar's colours.
int larghezzaVoceIntera(const std::wstring& testo, UINT dpi);

// What MSAA says of a window's client: its name and its description.
std::wstring nomeAccessibile(HWND finestra);
std::wstring descrizioneAccessibile(HWND finestra);

// Keys, to whatever has the focus: a virtual key with the modifiers held
// around it, or text typed as Unicode characters.
void tasto(WORD vk, std::initializer_list<WORD> modificatori = {});
void scrivi(const std::wstring& testo);
// A key held down: pressed, then auto-repeated that many times, then let go.
void tenuto(WORD vk, int ripetizioni);

// Whether the text of a dialog's static control shows every line whole in
// the control's place, drawn in the message font at the dialog's DPI; come
// says the sizes.
bool righeIntere(HWND dialogo, int idTesto, std::string& come);
// Puts the text on the clipboard.
void appunti(const std::wstring& testo);

} // namespace prova
