// The Italian reason of each error that the record steps can meet: creating
// the directory (mkdir), looking at a path (stat), creating a file
// (open with O_CREAT | O_EXCL), opening and reading one (open, read), and on
// Windows the same steps through the Windows API.

#include <cerrno>
#include <string>
#include <system_error>

#include "records/record.h"

namespace vorbello {

namespace {

struct Voce {
    std::errc errore;
    const char* motivo;
};

constexpr Voce kMotivi[] = {
    {std::errc::permission_denied, "accesso negato"},
    {std::errc::operation_not_permitted, "accesso negato"},
    {std::errc::no_such_file_or_directory, "la cartella o il file non esiste"},
    {std::errc::file_exists, "al suo posto c'è un file"},
    {std::errc::is_a_directory, "al suo posto c'è una cartella"},
    {std::errc::not_a_directory, "una parte del percorso è un file, non una cartella"},
    {std::errc::read_only_file_system, "il disco è di sola lettura"},
    {std::errc::no_space_on_device, "il disco è pieno"},
    {std::errc::filename_too_long, "il percorso è troppo lungo"},
    {std::errc::too_many_symbolic_link_levels, "il percorso ha troppi collegamenti"},
    {std::errc::device_or_resource_busy, "il file è in uso da un altro programma"},
    {std::errc::text_file_busy, "il file è in uso da un altro programma"},
    {std::errc::io_error, "il disco non si lascia leggere o scrivere"},
    {std::errc::too_many_links, "la cartella che lo contiene è piena"},
    {std::errc::not_enough_memory, "la memoria non basta"},
    {std::errc::too_many_files_open, "il gioco ha troppi file aperti"},
    {std::errc::too_many_files_open_in_system, "il computer ha troppi file aperti"},
    {std::errc::interrupted, "l'operazione è stata interrotta"},
    {std::errc::resource_unavailable_try_again, "il file non è pronto"},
    {std::errc::operation_would_block, "il file non è pronto"},
    {std::errc::no_such_device_or_address, "il dispositivo non c'è"},
    {std::errc::no_such_device, "il dispositivo non c'è"},
    {std::errc::file_too_large, "il file è troppo grande"},
    {std::errc::value_too_large, "il file è troppo grande"},
    {std::errc::invalid_argument, "il nome non è valido"},
    {std::errc::operation_not_supported, "il disco non permette l'operazione"},
    {std::errc::not_supported, "il disco non permette l'operazione"},
    {std::errc::bad_address, "il percorso non è valido"},
    {std::errc::bad_file_descriptor, "il file si è chiuso da solo"},
    {std::errc::timed_out, "il disco di rete non risponde"},
    {std::errc::network_down, "la rete non risponde"},
    {std::errc::protocol_error, "il server non ha dato il file"},
};

} // namespace

std::error_code erroreServer(int stato) {
    if (stato >= 200 && stato < 300) return {};
    if (stato == 404 || stato == 410) return std::make_error_code(std::errc::no_such_file_or_directory);
    if (stato == 401 || stato == 403) return std::make_error_code(std::errc::permission_denied);
    if (stato == 0) return std::make_error_code(std::errc::network_down);
    return std::make_error_code(std::errc::protocol_error);
}

std::string motivoGuasto(const std::error_code& e) {
    for (const Voce& v : kMotivi)
        if (e == v.errore) return v.motivo;
    if (e.category() == std::generic_category()) {
        // Two errors that have no portable name.
#ifdef EDQUOT
        if (e.value() == EDQUOT) return "lo spazio concesso sul disco è finito";
#endif
#ifdef ESTALE
        if (e.value() == ESTALE) return "il disco di rete non risponde";
#endif
    }
    return "errore imprevisto (codice " + std::to_string(e.value()) + ")";
}

} // namespace vorbello
