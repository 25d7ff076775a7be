#include "records/record.h"

#include "runtime/codifica.h"
#include "runtime/file.h"

namespace vorbello {

namespace {

// The path is shortened in its middle when it is too long for the message,
// so that the file's name and the reason always show.
std::string frase(const Macchina& m, const char* azione, const std::string& percorso, const std::string& perche) {
    return std::string("Non riesco a ") + azione + " \"" + percorsoBreve(percorso, m.separatore()) + "\": " + perche +
           ".";
}

} // namespace

std::string conSeparatore(std::string percorso, char separatore) {
    if (percorso.empty() || percorso.back() != separatore) percorso += separatore;
    return percorso;
}

std::string GetSystemDir(Macchina& macchina) { return conSeparatore(macchina.cartellaDati(), macchina.separatore()); }

Guasto preparaCartella(Macchina& macchina, const std::string& cartella) {
    const std::error_code e = macchina.creaCartella(cartella);
    if (!e) return std::nullopt;
    return frase(macchina,
                 e == std::errc::file_exists ? "usare la cartella dei record" : "creare la cartella dei record",
                 cartella, motivoGuasto(e));
}

Guasto creaSeManca(Macchina& macchina, const std::string& percorso) {
    const std::error_code e = macchina.creaFileVuoto(percorso);
    if (!e || e == std::errc::file_exists) return std::nullopt;
    return frase(macchina, "creare il file del record", percorso, motivoGuasto(e));
}

Lettura Leggifiletxt(Macchina& macchina, const std::string& nomefile) {
    FileBreve f = macchina.leggiFileBreve(nomefile, kMassimoByteRecord);
    const auto nonLetto = [&](const std::string& perche) {
        return Lettura{{}, frase(macchina, "leggere il file del record", nomefile, perche)};
    };
    switch (f.esito) {
    case FileBreve::Esito::letto: return {testoDaByte(f.byte), std::nullopt};
    case FileBreve::Esito::nonNormale: return nonLetto(kNonUnFile);
    case FileBreve::Esito::troppoLungo:
        return nonLetto("è più lungo di " + std::to_string(kMassimoByteRecord) + " byte");
    case FileBreve::Esito::errore: break;
    }
    return nonLetto(motivoGuasto(f.errore));
}

Record leggiRecord(Macchina& macchina, const std::string& cartella) {
    Record r;
    const auto riuscito = [&r](const Guasto& p) {
        if (p) r.guasti.push_back(*p);
        return !p;
    };
    const auto leggi = [&](const std::string& percorso, std::string& testo) {
        Lettura l = Leggifiletxt(macchina, percorso);
        // Shown in a label of one line: a control character is a blank.
        if (riuscito(l.errore)) testo = controlliComeBianchi(l.testo);
    };
    const std::string punti = cartella + kFilePunti, nome = cartella + kFileNome;
    const bool cartellaPronta = riuscito(preparaCartella(macchina, cartella));
    const bool puntiPronti = cartellaPronta && riuscito(creaSeManca(macchina, punti));
    const bool nomePronto = cartellaPronta && riuscito(creaSeManca(macchina, nome));
    if (puntiPronti) leggi(punti, r.punti);
    if (nomePronto) leggi(nome, r.nome);
    return r;
}

} // namespace vorbello
