#pragma once
// What the files of the window Tavola over the Windows API share, and no
// one else: the window classes' names, the window's style, the identifiers
// of its timer and of a step left for later, and the report of an event to
// the flow. Each file holds one job of the window:
//   forma_win32.cpp              the flow's calls, the window procedure, the
//                                window system
//   forma_win32_preparazione.cpp the window made behind the name prompt, its
//                                controls' windows and tooltips
//   forma_win32_dpi.cpp          the layout at the window's DPI, the record
//                                line, the window's size on its screen
//   forma_win32_tasti.cpp        the keyboard's routing, clicks, the pointer
//   forma_win32_pittura.cpp      what the window paints itself: the line and
//                                the stopwatch
//   forma_win32_timer.cpp        Timer1

#include <stdexcept>
#include <string>

#include "runtime/errore.h"
#include "runtime/win32/forma_win32.h"
#include "runtime/win32/classe.h"
#include "runtime/win32/dialoghi_win32.h"
#include "runtime/win32/testo.h"

namespace vorbello::win32 {

inline constexpr const wchar_t* kClasseTavola = L"VorbelloTavola";
inline constexpr const wchar_t* kClasseLinea = L"VorbelloLinea";
inline constexpr const wchar_t* kClasseImmagine = L"VorbelloImmagine";
inline constexpr const wchar_t* kClassePoi = L"VorbelloPoi";
inline constexpr DWORD kStile = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
inline constexpr UINT_PTR kIdTimer1 = 1;
inline constexpr UINT kPasso = WM_APP + 1; // a step of Sistema::poi

// The control of that name among those of its kind.
template <typename T>
T& trova(const std::vector<std::unique_ptr<T>>& controlli, std::string_view nome, const char* tipo) {
    for (const auto& c : controlli)
        if (nome == c->controllo().nome) return *c;
    throw std::logic_error(std::string("La finestra non ha ") + tipo + " \"" + std::string(nome) + "\"");
}

template <typename F>
void FinestraTavola::riporta(F&& f) {
    if (!eventi_ || scaricata_) return;
    try {
        f(*eventi_);
    } catch (const std::exception& e) {
        fatale(largo(ErroreRuntime::messaggioErrore(0, e.what())));
    } catch (...) {
        fatale(largo(ErroreRuntime::messaggioErrore(0, {})));
    }
}

} // namespace vorbello::win32
