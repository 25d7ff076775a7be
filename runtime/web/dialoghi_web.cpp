#include "runtime/web/dialoghi_web.h"

#include <vector>

#include "runtime/web/ponte.h"
#include "window/descrizione.h"

namespace vorbello::web {

namespace {

const char* icona(descrizione::Icona i) {
    switch (i) {
    case descrizione::Icona::Nessuna: break;
    case descrizione::Icona::Critica: return "critica";
    case descrizione::Icona::Domanda: return "domanda";
    case descrizione::Icona::Avviso: return "avviso";
    case descrizione::Icona::Informazione: return "informazione";
    }
    return "";
}

std::string json(const descrizione::Dialogo& d) {
    std::vector<std::string> pulsanti;
    for (const descrizione::PulsanteDialogo& p : d.pulsanti) {
        const descrizione::Accesso a = descrizione::accesso(p.testo);
        Json j;
        j.testo("testo", a.testo).numero("codice", p.codice);
        if (a.lettera) j.numero("indiceAccesso", double(a.indice)).testo("accesso", std::string(1, a.lettera));
        pulsanti.push_back(j.fine());
    }
    Json j;
    j.testo("titolo", d.titolo)
        .testo("testo", d.testo)
        .testo("icona", icona(d.icona))
        .vero("campo", d.campo)
        .grezzo("pulsanti", Json::lista(pulsanti))
        .numero("predefinito", d.predefinito);
    if (d.fuga) j.numero("fuga", *d.fuga);
    return j.fine();
}

} // namespace

std::string WebDialoghi::InputBox(const std::string& prompt, const std::string& titolo) {
    std::string scritto;
    const int codice = dialogo(json(descrizione::inputBox(prompt, titolo)), &scritto);
    return codice == msg::OK ? scritto : std::string();
}

int WebDialoghi::MsgBox(const std::string& prompt, int pulsanti, const std::string& titolo) {
    return dialogo(json(descrizione::msgBox(prompt, pulsanti, titolo)), nullptr);
}

} // namespace vorbello::web
