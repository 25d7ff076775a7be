#pragma once
// The game's dialogs over the Windows API: the input box and the message
// boxes, each a modal dialog made from a template in memory whose controls
// are laid out in pixels at the dialog's DPI. Every button reads in Italian
// (Sì, No, OK, Annulla) whatever the language of Windows; every text is
// plain text. Each dialog is at least as wide as its title and never larger
// than its screen's work area: a text too long for it is cut with "…".
// While one is open its loop keeps delivering the window's timer ticks.

#include <string>

#include "runtime/dialoghi.h"

namespace vorbello::win32 {

class Dialoghi : public vorbello::Dialoghi {
public:
    std::string InputBox(const std::string& prompt, const std::string& titolo = {}) override;
    int MsgBox(const std::string& prompt, int pulsanti = msg::OKOnly, const std::string& titolo = {}) override;
};

// Says the message in a box naming a run-time error, then ends the process
// with status 1.
[[noreturn]] void fatale(const std::wstring& messaggio);

} // namespace vorbello::win32
