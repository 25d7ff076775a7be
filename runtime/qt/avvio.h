#pragma once
// The program's start around QApplication: what is settled in the
// environment before Qt reads it, and what is checked once Qt stands. Each
// departure from what the desktop asked is said in one Italian line on
// standard error.

#include <QByteArray>

namespace vorbello {

// Before QApplication is built:
// - the window system: X11 wherever a display is offered, Xwayland's on a
//   Wayland desktop too, since there the window manager frames the window,
//   places it and tells it that it was minimised; Wayland where only Wayland
//   is; a QT_QPA_PLATFORM already set is the user's own choice;
// - a scale factor below 1 is taken as 1;
// - a session bus or accessibility bus late with an answer (each answer
//   within a second, none past two seconds from the start), at the game's
//   own check or to Qt's own connection, leaves the game without the
//   screen-reader bridge, instead of stopping its start;
// - Qt's messages are held until avvioRiuscito(): where no window system can
//   be reached, one Italian line is all that is said, and the program ends
//   with status 1.
void preparaAvvio();

// Once QApplication stands: a screen of fewer than 16 bits of colour, which
// Qt cannot paint, ends the program with one Italian line and status 1;
// otherwise Qt's held messages are said, and go on as before.
void avvioRiuscito();

// The platform Qt is to load, from QT_QPA_PLATFORM, DISPLAY and
// WAYLAND_DISPLAY; empty leaves the choice to Qt.
QByteArray piattaformaDa(const QByteArray& scelta, const QByteArray& display, const QByteArray& wayland);

// Whether a scale factor, as Qt reads it, is below 1.
bool sottoUno(const QByteArray& fattore);

// QT_SCREEN_SCALE_FACTORS ("0.5;2", "HDMI-1=0.5;DP-1=2") with each factor
// below 1 made 1 and everything else kept.
QByteArray fattoriAlmenoUno(const QByteArray& fattori);

} // namespace vorbello
