#pragma once
// The game's dialogs as modal dialogs of the page, made from the core's
// description of each (window/descrizione.h). The flow waits for the
// pupil's answer while the page goes on: the timer's ticks still reach the
// flow under a dialog, which decides what a tick does there.

#include "runtime/dialoghi.h"

namespace vorbello::web {

class WebDialoghi : public Dialoghi {
public:
    std::string InputBox(const std::string& prompt, const std::string& titolo = {}) override;
    int MsgBox(const std::string& prompt, int pulsanti = msg::OKOnly, const std::string& titolo = {}) override;
};

} // namespace vorbello::web
