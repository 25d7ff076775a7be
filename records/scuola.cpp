#include "records/scuola.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "records/record.h"
#include "runtime/codifica.h"
#include "runtime/esterno.h"
#include "runtime/file.h"

#ifdef _WIN32
#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>
#endif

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
            const auto chiusa = riga.find(']');
            if (chiusa != std::string_view::npos)
                nelMenu = ugualiSenzaMaiuscole(senzaBianchi(riga.substr(1, chiusa - 1)), kSezione);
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

std::string avviso(const std::string& percorso, const std::string& perche) {
    return "non riesco a leggere il file del menu \"" + percorsoBreve(percorso) + "\": " + perche +
           ". Il menu mostra i testi del gioco.";
}

#ifdef _WIN32
// The folder of the data that every user of the machine shares. SHELL32 is
// loaded for it here, the first time the file is looked for, rather than
// with the program: nothing else of the program needs it, and under wine it
// costs the start a few milliseconds. It stays loaded.
std::optional<std::wstring> cartellaProgramData() {
    using CartellaNota = HRESULT(WINAPI*)(REFKNOWNFOLDERID, DWORD, HANDLE, PWSTR*);
    static const auto cartellaNota = [] {
        HMODULE shell = LoadLibraryExW(L"shell32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        return shell ? reinterpret_cast<CartellaNota>(
                           reinterpret_cast<void*>(GetProcAddress(shell, "SHGetKnownFolderPath")))
                     : nullptr;
    }();
    PWSTR cartella = nullptr;
    std::optional<std::wstring> trovata;
    if (cartellaNota && SUCCEEDED(cartellaNota(FOLDERID_ProgramData, 0, nullptr, &cartella)) && cartella && *cartella)
        trovata = cartella;
    CoTaskMemFree(cartella);
    if (!trovata) {
        const wchar_t* variabile = _wgetenv(L"ProgramData");
        if (variabile && *variabile) trovata = variabile;
    }
    return trovata;
}
#endif

} // namespace

std::vector<std::string> percorsiXdg(const char* xdgConfigDirs) {
    std::vector<std::string> percorsi;
    std::string_view elenco = xdgConfigDirs ? xdgConfigDirs : "";
    while (!elenco.empty()) {
        const auto due = elenco.find(':');
        std::string cartella(elenco.substr(0, due));
        elenco.remove_prefix(due == std::string_view::npos ? elenco.size() : due + 1);
        if (!cartella.starts_with('/')) continue;
        percorsi.push_back(conSeparatore(cartella, '/') + kFileScuola);
    }
    if (percorsi.empty()) percorsi.push_back(std::string("/etc/xdg/") + kFileScuola);
    return percorsi;
}

std::vector<std::string> percorsiScuola() {
#ifdef _WIN32
    const auto cartella = cartellaProgramData();
    if (!cartella) return {};
    return {conSeparatore(utf8Da(*cartella), '\\') + "Vorbello\\" + kFileScuola};
#else
    return percorsiXdg(std::getenv("XDG_CONFIG_DIRS"));
#endif
}

TestiScuola leggiTestiScuola(const std::vector<std::string>& percorsi) {
    TestiScuola testi;
    std::array<std::string*, kChiavi.size()> campi{&testi.recapito, &testi.scuola, &testi.sito, &testi.insegnante};
    std::array<bool, kChiavi.size()> date{};
    for (const std::string& percorso : percorsi) {
        const FileBreve f = leggiFileBreve(percorso, kMassimoByteScuola);
        switch (f.esito) {
        case FileBreve::Esito::letto: break;
        case FileBreve::Esito::nonNormale: testi.avvisi.push_back(avviso(percorso, kNonUnFile)); continue;
        case FileBreve::Esito::troppoLungo:
            testi.avvisi.push_back(
                avviso(percorso, "è più lungo di " + std::to_string(kMassimoByteScuola / 1024) + " KiB"));
            continue;
        case FileBreve::Esito::errore:
            // A missing file is no failure: most machines have none.
            if (f.errore != std::errc::no_such_file_or_directory)
                testi.avvisi.push_back(avviso(percorso, motivoGuasto(f.errore)));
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

TestiScuola leggiTestiScuola() {
    TestiScuola testi = leggiTestiScuola(percorsiScuola());
    for (const std::string& a : testi.avvisi) std::fprintf(stderr, "vorbello: %s\n", a.c_str());
    std::fflush(stderr);
    return testi;
}

} // namespace vorbello
