#include "records/scuola.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "records/record.h"
#include "runtime/codifica.h"
#include "runtime/esterno.h"
#include "runtime/file.h"

namespace vorbello {

namespace {

constexpr std::string_view kSezione = "menu";
constexpr std::array<std::string_view, 4> kChiavi{"recapito", "scuola", "sito", "insegnante"};
using Voci = std::array<std::optional<std::string>, kChiavi.size()>;

std::string_view senzaBianchi(std::string_view s) {
    const auto inizio = s.find_first_not_of(" \t");
    if (inizio == std::string_view::npos) return {};
    return s.substr(inizio, s.find_last_not_of(" \t") - inizio + 1);
}

bool ugualiSenzaMaiuscole(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto minuscola = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (minuscola(a[i]) != minuscola(b[i])) return false;
    }
    return true;
}

// The texts the file gives the four keys: the last line of a key counts.
Voci vociDa(std::string_view testo) {
    Voci voci;
    bool nelMenu = false;
    while (!testo.empty()) {
        const auto a = testo.find_first_of("\r\n");
        const std::string_view riga = senzaBianchi(testo.substr(0, a));
        testo.remove_prefix(a == std::string_view::npos ? testo.size() : a + 1);
        if (riga.starts_with('[')) {
            // A header left unclosed is another section all the same.
            const auto chiusa = riga.find(']');
            nelMenu = chiusa != std::string_view::npos &&
                      ugualiSenzaMaiuscole(senzaBianchi(riga.substr(1, chiusa - 1)), kSezione);
            continue;
        }
        const auto uguale = riga.find('=');
        if (!nelMenu || uguale == std::string_view::npos) continue;
        const std::string_view chiave = senzaBianchi(riga.substr(0, uguale));
        for (std::size_t k = 0; k < kChiavi.size(); ++k)
            if (ugualiSenzaMaiuscole(chiave, kChiavi[k])) voci[k] = std::string(senzaBianchi(riga.substr(uguale + 1)));
    }
    return voci;
}

std::string avviso(const Macchina& m, const std::string& percorso, const std::string& perche) {
    return "non riesco a leggere il file del menu \"" + percorsoBreve(percorso, m.separatore()) + "\": " + perche +
           ". Il menu mostra i testi del gioco.";
}

// The directory as one name: no "." parts, no separator twice or at the
// end, so that a directory listed twice in two spellings is one place.
std::string cartellaNormale(std::string_view cartella) {
    std::string normale;
    while (!cartella.empty()) {
        const auto barra = cartella.find('/');
        const std::string_view parte = cartella.substr(0, barra);
        cartella.remove_prefix(barra == std::string_view::npos ? cartella.size() : barra + 1);
        if (parte.empty() || parte == ".") continue;
        normale += '/';
        normale += parte;
    }
    return normale.empty() ? "/" : normale;
}

} // namespace

std::vector<std::string> percorsiXdg(const char* xdgConfigDirs) {
    std::vector<std::string> percorsi;
    std::string_view elenco = xdgConfigDirs ? xdgConfigDirs : "";
    while (!elenco.empty()) {
        const auto due = elenco.find(':');
        const std::string_view cartella = elenco.substr(0, due);
        elenco.remove_prefix(due == std::string_view::npos ? elenco.size() : due + 1);
        if (!cartella.starts_with('/')) continue;
        const std::string percorso = conSeparatore(cartellaNormale(cartella), '/') + kFileScuola;
        if (std::find(percorsi.begin(), percorsi.end(), percorso) == percorsi.end()) percorsi.push_back(percorso);
    }
    if (percorsi.empty()) percorsi.push_back(std::string("/etc/xdg/") + kFileScuola);
    return percorsi;
}

TestiScuola leggiTestiScuola(Macchina& macchina, const std::vector<std::string>& percorsi) {
    TestiScuola testi;
    std::array<std::string*, kChiavi.size()> campi{&testi.recapito, &testi.scuola, &testi.sito, &testi.insegnante};
    std::array<bool, kChiavi.size()> date{};
    std::vector<std::string> visti;
    for (const std::string& percorso : percorsi) {
        // A place given twice is looked at once.
        if (std::find(visti.begin(), visti.end(), percorso) != visti.end()) continue;
        visti.push_back(percorso);
        const FileBreve f = macchina.leggiFileBreve(percorso, kMassimoByteScuola);
        switch (f.esito) {
        case FileBreve::Esito::letto: break;
        case FileBreve::Esito::nonNormale: testi.avvisi.push_back(avviso(macchina, percorso, kNonUnFile)); continue;
        case FileBreve::Esito::troppoLungo:
            testi.avvisi.push_back(
                avviso(macchina, percorso, "è più lungo di " + std::to_string(kMassimoByteScuola / 1024) + " KiB"));
            continue;
        case FileBreve::Esito::errore:
            // A missing file is no failure: most machines have none.
            if (f.errore != std::errc::no_such_file_or_directory)
                testi.avvisi.push_back(avviso(macchina, percorso, motivoGuasto(f.errore)));
            continue;
        }
        const Voci voci = vociDa(testoDaByte(f.byte));
        for (std::size_t k = 0; k < kChiavi.size(); ++k) {
            if (date[k] || !voci[k]) continue;
            const std::string breve = testoBreve(*voci[k], kLunghezzaVoce);
            if (breve.empty()) continue;
            *campi[k] = isolato(breve);
            date[k] = true;
        }
    }
    return testi;
}

TestiScuola leggiTestiScuola(Macchina& macchina) {
    TestiScuola testi = leggiTestiScuola(macchina, macchina.percorsiScuola());
    for (const std::string& a : testi.avvisi) macchina.avvisa(a);
    return testi;
}

} // namespace vorbello
