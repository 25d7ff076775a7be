#include "runtime/web/piattaforma_web.h"

#include <chrono>
#include <cstdio>

#include "runtime/dialoghi.h"
#include "runtime/web/dialoghi_web.h"
#include "runtime/web/ponte.h"
#include "window/descrizione.h"

namespace vorbello::web {

double WebPiattaforma::Timer() {
    // The browser's local time of day.
    const auto adesso = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(adesso);
    std::tm locale{};
    localtime_r(&t, &locale);
    const double frazione = std::chrono::duration<double>(adesso.time_since_epoch()).count() - double(t);
    return locale.tm_hour * 3600.0 + locale.tm_min * 60.0 + locale.tm_sec + frazione;
}

std::string WebPiattaforma::Date() { return data(); }

void WebPiattaforma::Beep() { beep(); }

namespace {

std::string congedoJson() {
    return Json().testo("testo", descrizione::kFineGioco).testo("pulsante", descrizione::kGiocaAncora).fine();
}

[[noreturn]] void congedo() { fine(congedoJson()); }

} // namespace

void WebPiattaforma::End() { congedo(); }

void WebPiattaforma::erroreFatale(const std::string& messaggio) {
    std::fprintf(stderr, "vorbello: %s\n", messaggio.c_str());
    // An error inside an event that came while the flow waits for the
    // pupil (a tick under a dialog) cannot wait a second time: it ends at
    // once, its message on the console.
    if (inAttesa()) fineSubito(congedoJson());
    WebDialoghi().MsgBox(messaggio, msg::OKOnly + msg::Critical);
    congedo();
}

} // namespace vorbello::web
