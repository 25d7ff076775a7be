#pragma once
// What the Windows window does only because wine does not do as Windows
// does: each workaround in one place, with what it works around, on which
// wine, and when it can go. Windows itself needs none of them; each is
// harmless there.

#include <windows.h>
#include <oleacc.h>

#include <optional>
#include <string>

namespace vorbello::win32::wine {

// ---- Menu bar items the window draws itself ----
//
// Works around: wine 8.0 (Debian 12) places the letters of a face its
// hinting keeps black and white at the size asked for (Liberation Sans, its
// menu face, from 9 to 17 pixels to the em: the menu font at 96 DPI) at
// other advances than GetTextExtentPoint32 measures, and its menu bar clips
// each item's text to what it measured, so the end of some texts was cut
// off ("Vorbello, il gioco delle frazion"). Where a text's letters, placed
// by the system, reach past its measured advance and further than placed at
// the advances it measures, the item is made owner-drawn, as wide as the
// text is drawn; its string stays the text, and an MSAAMENUINFO at its data
// gives screen readers the text. Windows places letters at the advances it
// measures, so there every item stays the system's own.
// Can go: once the wine the tests run on measures menu text as it draws it
// (the Windows test program's "menu" mode, at 96 and 192 DPI, passes with
// larghezzaDaDisegnare always 0).

// The width the window draws a text in, in the font selected into the
// device context, where the system's menu bar would cut it; 0 where the
// system draws it whole.
int larghezzaDaDisegnare(HDC dc, const std::wstring& testo);
// WM_MEASUREITEM of such an item: its width, and the menu bar's height at
// the DPI.
void misuraVoce(MEASUREITEMSTRUCT& m, int larghezza, UINT dpi);
// WM_DRAWITEM of such an item: as the system draws a bar's item, its text in
// the middle on the bar's colour; the item the keyboard or the mouse is on,
// highlighted (flat menus) or sunken.
void disegnaVoce(const DRAWITEMSTRUCT& d, HFONT font, const std::wstring& testo, int larghezza);

// ---- The accessible object of a control ----
//
// Works around: wine 8.0's oleacc keeps nothing that IAccPropServices is
// told (SetHwndPropStr and SetHwndProp return success and store nothing),
// so a screen reader there would hear only the window texts, and an
// owner-drawn button would say "client" rather than "push button". Each
// control answers WM_GETOBJECT with the standard object of its window
// wrapped in one that gives the name, description and role it was given
// (Accessibile still tells the property service, which Windows honours).
// Can go: once the wine the tests run on keeps the properties the service
// is told (the Windows test program's MSAA checks pass with oggetto()
// answering 0).

// The answer to WM_GETOBJECT for OBJID_CLIENT: the window's standard object
// with these instead of its own; 0 where none could be made.
LRESULT oggetto(HWND finestra, WPARAM wp, const std::optional<std::wstring>& nome,
                const std::optional<std::wstring>& descrizione, std::optional<long> ruolo);

// ---- Painted pixels on the screen ----
//
// Works around: wine 8.0 copies a window's painted pixels to the X server
// when its thread waits for a message, not when WM_PAINT returns, so work
// done in a timer's callback right after a window has painted (the game's
// window prepared behind the name prompt) kept the prompt half drawn on the
// screen until the work was done. A wait that returns at once sends them
// there, as the thread's next wait would. Windows composes a window's paint
// by itself; there the wait returns at once and does nothing else.
// Can go: once the wine the tests run on shows a window's paint when its
// WM_PAINT returns.

// What the thread's windows have painted, sent to the screen now.
void mostraDipinto();

} // namespace vorbello::win32::wine
