/*
 * Answers the machine's file questions from the page's own folder, turning the status of a fetch
 * into a short-file result, and prints warnings on stderr.
 */
#include "runtime/web/macchina_web.h"

#include <cstdio>

#include "records/record.h"
#include "records/scuola.h"
#include "runtime/web/ponte.h"

namespace vorbello::web {

std::string MacchinaWeb::cartellaDati() { return cartellaPagina(); }

std::vector<std::string> MacchinaWeb::percorsiScuola() { return {cartellaPagina() + kFileScuola}; }

FileBreve MacchinaWeb::leggiFileBreve(const std::string& percorso, std::size_t massimo) {
    std::string byte;
    // One byte beyond the limit tells a full file from a longer one: with massimo 100, 100 bytes
    // are read whole and 101 mean too long.
    const int stato = scaricaFile(percorso, massimo + 1, byte);
    const std::error_code e = erroreServer(stato);
    if (e == std::errc::no_such_file_or_directory) return {FileBreve::Esito::letto, {}, {}};
    if (e) return {FileBreve::Esito::errore, {}, e};
    if (byte.size() > massimo) return {FileBreve::Esito::troppoLungo, {}, {}};
    return {FileBreve::Esito::letto, std::move(byte), {}};
}

void MacchinaWeb::scriviAvviso(const std::string& testo) {
    std::fprintf(stderr, "vorbello: %s\n", testo.c_str());
    std::fflush(stderr);
}

} // namespace vorbello::web
