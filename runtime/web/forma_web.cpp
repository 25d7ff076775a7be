#include "runtime/web/forma_web.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <vector>

#include "exercises/giudizio.h"
#include "records/record.h"
#include "records/scuola.h"
#include "runtime/web/macchina_web.h"
#include "runtime/web/ponte.h"
#include "window/descrizione.h"
#include "window/disegno.h"
#include "window/disposizione.h"
#include "window/menu.h"
#include "window/vista.h"

namespace vorbello::web {

using namespace disegno;

namespace {

// The page lays the window out in the design's pixels (at 96 dots per
// inch) and scales the whole of it to the viewport.
constexpr vista::Scala kScala{};

Json& rettangolo(Json& j, const vista::Rettangolo& r) {
    return j.numero("L", r.L).numero("T", r.T).numero("W", r.W).numero("H", r.H);
}

std::string tratti(const std::vector<vista::Tratto>& fatti) {
    std::vector<std::string> t;
    for (const vista::Tratto& x : fatti) {
        Json j;
        t.push_back(rettangolo(j, x.posto).testo("colore", css(x.colore)).fine());
    }
    return Json::lista(t);
}

std::string famiglia(const char* nome) {
    std::string f;
    for (const std::string& s : descrizione::sostituti(nome)) {
        if (!f.empty()) f += ", ";
        f += (s == "sans-serif" || s == "serif") ? s : "\"" + s + "\"";
    }
    return f;
}

std::string svg(const char* nome) { return std::string(nome) + ".svg"; }

// What every control takes from its row: place, font, tooltip, pointer and
// the screen reader's words.
Json daRiga(const Controllo& c) {
    Json j;
    j.testo("nome", c.nome);
    rettangolo(j, vista::rettangolo(c, kScala))
        .testo("famiglia", famiglia(c.carattere.nome))
        .numero("dimensione", c.carattere.punti * 96.0 / 72.0)
        .vero("grassetto", c.carattere.grassetto)
        .vero("corsivo", c.carattere.corsivo)
        .testo("allinea", c.allinea == Allinea::Centro ? "center" : "left")
        .vero("bordo", c.bordo)
        .vero("adatta", c.adatta);
    if (c.suggerimento) j.testo("suggerimento", c.suggerimento);
    if (c.nomeAccessibile) j.testo("nomeAcc", c.nomeAccessibile);
    if (const char* d = vista::descrizioneDi(c)) j.testo("descrizione", d);
    if (const char* p = descrizione::immaginePuntatore(c.puntatore)) {
        j.testo("puntatore", svg(p)).numero("punto", descrizione::kLatoPuntatore / 2);
    } else {
        j.testo("puntatoreSistema", c.puntatore == Puntatore::Testo ? "text" : "default");
    }
    return j;
}

// The code of a key that types one character; -1 for a key's name
// ("ArrowLeft") or anything else.
int carattereSolo(std::string_view chiave) {
    if (chiave.empty()) return -1;
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(chiave[i]); };
    const std::size_t n = b(0) < 0x80 ? 1 : b(0) >= 0xF0 ? 4 : b(0) >= 0xE0 ? 3 : b(0) >= 0xC0 ? 2 : 0;
    if (n == 0 || chiave.size() != n) return -1;
    char32_t c = n == 1 ? b(0) : b(0) & (0x7F >> n);
    for (std::size_t i = 1; i < n; ++i) c = (c << 6) | (b(i) & 0x3F);
    return descrizione::codiceCarattere(c);
}

bool nellaRiga(std::string_view nome) {
    return std::any_of(kRigaRecord.begin(), kRigaRecord.end(), [&](const MembroRiga& m) { return nome == m.nome; });
}

} // namespace

// ---- The controls ----

class EtichettaWeb : public forma::Etichetta {
public:
    EtichettaWeb(FinestraWeb& f, const Controllo& c)
        : f_(f),
          c_(c),
          caption_(c.testo),
          colore_(vista::coloreEtichetta(c)),
          riga_(nellaRiga(c.nome)) {
        if (c.nomeAccessibile) nomeAccessibile_ = c.nomeAccessibile;
        const int rientro = c.allinea == Allinea::Centro ? 0 : kScala.pixel(vista::kRientroEtichetta);
        f_.crea("etichetta", daRiga(c)
                                 .numero("spessoreBordo", kScala.pixel(vista::kBordoEtichetta))
                                 .numero("rientro", rientro)
                                 .testo("testo", caption_)
                                 .testo("letta", caption_)
                                 .testo("colore", css(colore_))
                                 .vero("riga", riga_)
                                 .fine());
    }
    std::string Caption() const override { return caption_; }
    void setCaption(const std::string& testo) override {
        caption_ = testo;
        mostra();
        if (riga_) f_.disponiRigaRecord();
    }
    Colore ForeColor() const override { return colore_; }
    void setForeColor(Colore colore) override {
        colore_ = colore;
        f_.imposta(c_.nome, Json().testo("colore", css(colore)).fine());
    }
    void setNomeAccessibile(const std::string& nome) override {
        nomeAccessibile_ = nome;
        mostra();
    }

    // The width the whole caption needs, border and padding included, and
    // never less than the design's.
    int larghezzaIntera() const {
        const int disegnata = vista::rettangolo(c_, kScala).W;
        if (!c_.adatta) return disegnata;
        // A caption with line breaks (a record file's) is as wide as its
        // widest line.
        int testo = 0;
        for (std::size_t i = 0; i <= caption_.size();) {
            const std::size_t fine = std::min(caption_.find('\n', i), caption_.size());
            testo = std::max(testo, misuraTesto(c_.nome, std::string_view(caption_).substr(i, fine - i)));
            i = fine + 1;
        }
        return std::max(disegnata, testo + misure().cornice);
    }
    // A label that sizes to its caption takes at most the width given, and
    // shows the start of its caption and "…" where that is less than it
    // needs: the width it takes.
    int limita(int larghezza) {
        larghezza_ = vista::rettangolo(c_, kScala).W;
        if (!c_.adatta) return larghezza_;
        const int intera = larghezzaIntera();
        larghezza_ = std::min(larghezza, intera);
        tagliata_ = larghezza_ < intera;
        return larghezza_;
    }
    void sposta(int sinistra) {
        f_.imposta(c_.nome, Json().numero("L", sinistra).numero("W", larghezza_).fine());
        mostra();
    }

    // What the label shows and what a screen reader hears. Once the page
    // has laid the window out, a label that keeps its size shows whole
    // lines of its caption, by the core's rule; while it shows other than
    // its caption, a screen reader hears the caption whole, and while cut
    // its tooltip shows it whole.
    void mostra() {
        std::string visibile = caption_;
        bool tagliata = tagliata_;
        if (f_.preparata() && !c_.adatta) {
            const Riquadro& r = misure();
            const vista::Righe righe =
                vista::righeNelRiquadro(caption_, r.larghezza, r.riga > 0 ? r.altezza / r.riga : 1,
                                        [this](std::string_view t) { return misuraTesto(c_.nome, t); });
            visibile = vista::unite(righe);
            tagliata = righe.tagliata;
        }
        const bool altro = tagliata || visibile != caption_;
        f_.imposta(c_.nome,
                   Json()
                       .testo("testo", visibile)
                       .testo("letta", altro || !nomeAccessibile_ ? caption_ : *nomeAccessibile_)
                       .testo("titolo", tagliata ? caption_ : std::string(c_.suggerimento ? c_.suggerimento : ""))
                       .vero("tagliata", tagliata)
                       .fine());
    }

private:
    // The label's box and line, measured once: neither changes.
    const Riquadro& misure() const {
        if (!riquadro_) riquadro_ = riquadro(c_.nome);
        return *riquadro_;
    }

    FinestraWeb& f_;
    const Controllo& c_;
    mutable std::optional<Riquadro> riquadro_;
    std::string caption_;
    std::optional<std::string> nomeAccessibile_;
    Colore colore_;
    bool riga_;
    int larghezza_ = 0;
    bool tagliata_ = false;
};

// The answer box: whatever changes its text by other ways than a typed key
// (paste, drag and drop, an input method, autocompletion) is kept only when
// the box then holds what it may hold.
class CasellaWeb : public forma::Casella {
public:
    CasellaWeb(FinestraWeb& f, const Controllo& c) : f_(f), nome_(c.nome) {
        f_.crea("casella", daRiga(c)
                               .testo("valore", c.testo)
                               .numero("massimo", kCifreRisposta)
                               .testo("sfondo", css(*c.sfondo))
                               .testo("colore", css(c.colore.value_or(kTestoFinestra)))
                               .fine());
    }
    // Before the window is prepared nobody could have typed into the box.
    std::string Text() const override { return f_.preparata() ? valore(nome_) : ammesso_; }
    void setText(const std::string& testo) override {
        ammesso_ = testo;
        f_.imposta(nome_, Json().testo("valore", testo).fine());
    }
    void SetFocus() override {
        f_.prepara();
        fuoco(nome_);
    }
    bool HasFocus() const override { return f_.preparata() && haFuoco(nome_); }
    void setDescrizione(const std::string& d) override { f_.imposta(nome_, Json().testo("descrizione", d).fine()); }

    void cambiato() {
        const std::string ora = valore(nome_);
        if (testoAmmesso(ora)) ammesso_ = ora;
        else f_.imposta(nome_, Json().testo("valore", ammesso_).fine());
    }

private:
    FinestraWeb& f_;
    std::string nome_;
    std::string ammesso_;
};

class PulsanteWeb : public forma::Pulsante {
public:
    PulsanteWeb(FinestraWeb& f, const Controllo& c) : f_(f), c_(c), nome_(c.nome), abilitato_(c.abilitato) {
        const descrizione::Accesso a = descrizione::accesso(c.testo);
        Json j = daRiga(c);
        j.testo("testo", a.testo).vero("abilitato", abilitato_).testo("faccia", css(*c.sfondo));
        if (a.lettera) j.numero("indiceAccesso", double(a.indice)).testo("accesso", std::string(1, a.lettera));
        if (const descrizione::Facce* f = descrizione::facce(c.nome))
            j.testo("normale", svg(f->normale))
                .testo("disabilitata", svg(f->disabilitata))
                .testo("premuta", svg(f->premuta));
        j.testo("coloreTesto", css(vista::kAspettoPulsante.coloreTesto))
            .testo("coloreDisabilitato", css(vista::kAspettoPulsante.coloreDisabilitato));
        f_.crea("pulsante", j.fine());
    }
    bool Enabled() const override { return abilitato_; }
    void setEnabled(bool abilitato) override {
        abilitato_ = abilitato;
        f_.imposta(nome_, Json().vero("abilitato", abilitato).fine());
    }
    void SetFocus() override {
        f_.prepara();
        fuoco(nome_);
    }
    bool HasFocus() const override { return f_.preparata() && haFuoco(nome_); }
    void setDescrizione(const std::string& d) override { f_.imposta(nome_, Json().testo("descrizione", d).fine()); }

    // The outline, the bevel raised and sunken, the focus ring, the picture
    // and the caption where the core puts them, for the caption's line as
    // the page lays it out.
    void disponi() {
        const vista::Rettangolo r = vista::rettangolo(c_, kScala);
        const int riga = riquadro(nome_).riga;
        const vista::PostiPulsante su = vista::postiPulsante(c_, r.W, r.H, riga, false, true, kScala);
        const vista::PostiPulsante giu = vista::postiPulsante(c_, r.W, r.H, riga, true, false, kScala);
        Json immagine, testo;
        rettangolo(immagine, su.immagine);
        rettangolo(testo, su.testo);
        f_.imposta(nome_, Json()
                              .grezzo("su", tratti(su.cornice))
                              .grezzo("giu", tratti(giu.cornice))
                              .grezzo("fuoco", tratti(su.fuoco))
                              .grezzo("immagine", immagine.fine())
                              .grezzo("scritta", testo.fine())
                              .numero("dx", giu.immagine.L - su.immagine.L)
                              .numero("dy", giu.immagine.T - su.immagine.T)
                              .fine());
    }

private:
    FinestraWeb& f_;
    const Controllo& c_;
    std::string nome_;
    bool abilitato_;
};

class BarraWeb : public forma::Barra {
public:
    BarraWeb(FinestraWeb& f, const RigaBarra& riga) : f_(f), nome_(riga.nome) {
        const vista::Rettangolo contorno = vista::contornoBarra(riga);
        std::vector<std::string> segmenti;
        // The segments' edges kept fractional within the bar, so that the
        // page's scale places each where its twips say.
        const auto pixel = [](int twip) { return twip * kScala.dpi / 1440.0; };
        for (const vista::Segmento& d : vista::segmenti(riga)) {
            segmenti_.push_back({true, d.riempimento, d.bordo});
            segmenti.push_back(Json()
                                   .numero("L", pixel(d.posto.L - contorno.L))
                                   .numero("T", pixel(d.posto.T - contorno.T))
                                   .numero("W", pixel(d.posto.W))
                                   .numero("H", pixel(d.posto.H))
                                   .vero("visibile", true)
                                   .testo("riempimento", css(d.riempimento))
                                   .testo("bordo", css(d.bordo))
                                   .fine());
        }
        Json j;
        j.testo("nome", nome_);
        f_.crea("barra", rettangolo(j, vista::rettangolo(contorno, kScala))
                             .numero("spessore", kScala.pixel(vista::kBordoSegmento))
                             .testo("nomeAcc", descrizione::kNomeBarra)
                             .grezzo("segmenti", Json::lista(segmenti))
                             .fine());
    }
    int Count() const override { return int(segmenti_.size()); }
    bool Visible(int i) const override { return s(i).visibile; }
    void setVisible(int i, bool v) override {
        s(i).visibile = v;
        aggiorna(i);
    }
    Colore FillColor(int i) const override { return s(i).riempimento; }
    void setFillColor(int i, Colore c) override {
        s(i).riempimento = c;
        aggiorna(i);
    }
    Colore BorderColor(int i) const override { return s(i).bordo; }
    void setBorderColor(int i, Colore c) override {
        s(i).bordo = c;
        aggiorna(i);
    }
    void setDescrizione(const std::string& d) override { f_.imposta(nome_, Json().testo("descrizione", d).fine()); }

private:
    struct Segmento {
        bool visibile = true;
        Colore riempimento = 0;
        Colore bordo = 0;
    };
    Segmento& s(int i) { return segmenti_.at(std::size_t(i - 1)); }
    const Segmento& s(int i) const { return segmenti_.at(std::size_t(i - 1)); }
    void aggiorna(int i) {
        const Segmento& x = s(i);
        f_.imposta(nome_, Json()
                              .numero("segmento", i - 1)
                              .vero("visibile", x.visibile)
                              .testo("riempimento", css(x.riempimento))
                              .testo("bordo", css(x.bordo))
                              .fine());
    }

    FinestraWeb& f_;
    std::string nome_;
    std::vector<Segmento> segmenti_;
};

class TimerWeb : public forma::Timer {
public:
    bool Enabled() const override { return acceso_; }
    void setEnabled(bool abilitato) override {
        acceso_ = abilitato;
        timer(abilitato, kTimer1.intervallo);
    }
    void ferma() {
        acceso_ = false;
        timer(false, kTimer1.intervallo);
    }

private:
    bool acceso_ = false;
};

// ---- The window ----

FinestraWeb::FinestraWeb(Macchina& macchina, std::function<disegno::Menu()> menu)
    : macchina_(macchina),
      menu_(std::move(menu)),
      caption_(kCaptionFinestra) {
    crea("finestra", Json()
                         .numero("larghezza", kScala.twip(kLarghezza))
                         .numero("altezza", kScala.twip(kAltezza))
                         .testo("sfondo", css(kSfondo))
                         .testo("puntatore", svg(descrizione::immaginePuntatore(Puntatore::Finestra)))
                         .numero("punto", descrizione::kLatoPuntatore / 2)
                         .testo("famiglia", famiglia(kCarattereFinestra.nome))
                         .fine());
    titolo(caption_);

    crea("linea", Json()
                      .testo("nome", "Line2")
                      .numero("L", kScala.twip(kLineaDa))
                      .numero("T", kScala.twip(kLineaY) - kScala.pixel(kLineaSpessore) / 2)
                      .numero("W", kScala.twip(kLineaA - kLineaDa))
                      .numero("H", kScala.pixel(kLineaSpessore))
                      .testo("colore", css(kTestoFinestra))
                      .testo("nomeAcc", kLineaNome)
                      .fine());
    Json immagine;
    immagine.testo("nome", "Image1");
    crea("immagine",
         rettangolo(immagine, vista::rettangolo({kImmagineL, kImmagineT, kImmagineLato, kImmagineLato}, kScala))
             .testo("immagine", svg(descrizione::kImmagineCronometro))
             .testo("suggerimento", kImmagineSuggerimento)
             .testo("nomeAcc", kImmagineNome)
             .fine());
    for (const RigaBarra& riga : kBarre) barre_[riga.nome] = std::make_unique<BarraWeb>(*this, riga);
    for (const Controllo& c : kControlli) {
        switch (c.tipo) {
        case TipoControllo::Etichetta: etichette_[c.nome] = std::make_unique<EtichettaWeb>(*this, c); break;
        case TipoControllo::Casella: caselle_[c.nome] = std::make_unique<CasellaWeb>(*this, c); break;
        case TipoControllo::Pulsante: pulsanti_[c.nome] = std::make_unique<PulsanteWeb>(*this, c); break;
        }
    }
    std::vector<std::string> ordine;
    for (const char* nome : kOrdineTab) ordine.push_back(Json::stringa(nome));
    crea("ordine", Json().grezzo("ordine", Json::lista(ordine)).fine());
    timer_ = std::make_unique<TimerWeb>();
    timer_->setEnabled(kTimer1.abilitato);
    // The pupil's think time at the name prompt prepares the window.
    preparaDopoIlDipinto();
}

// The elements asked for so far are made now, in their order, and from
// here on every change goes straight to the page. The files beside the
// page are asked for at the same time, so that they are on their way when
// the flow reads them.
void FinestraWeb::prepara() {
    if (preparata_) return;
    preparata_ = true;
    for (const auto& [tipo, nome, json] : inAttesa_) {
        if (tipo.empty()) web::imposta(nome, json);
        else web::crea(tipo, json);
    }
    inAttesa_.clear();
    for (auto& [nome, e] : etichette_) e->mostra();
    for (auto& [nome, p] : pulsanti_) p->disponi();
    disponiRigaRecord();
    const std::string cartella = conSeparatore(macchina_.cartellaDati(), macchina_.separatore());
    for (const std::string& scuola : macchina_.percorsiScuola()) anticipa(scuola, kMassimoByteScuola + 1);
    anticipa(cartella + kFilePunti, kMassimoByteRecord + 1);
    anticipa(cartella + kFileNome, kMassimoByteRecord + 1);
}

void FinestraWeb::crea(std::string_view tipo, std::string json) {
    if (preparata_) web::crea(tipo, json);
    else inAttesa_.push_back({std::string(tipo), {}, std::move(json)});
}

void FinestraWeb::imposta(std::string_view nome, std::string json) {
    if (preparata_) web::imposta(nome, json);
    else inAttesa_.push_back({{}, std::string(nome), std::move(json)});
}

// The menu bar as the game describes it (window/menu.h), with the school's
// texts read beside the page.
void FinestraWeb::costruisciMenu() {
    const auto voce = [](const disegno::Voce& v, const auto& stessa) -> std::string {
        Json j;
        j.testo("nome", v.nome).testo("testo", v.testo);
        if (v.comando) j.vero("comando", true);
        if (!v.elenco.empty()) {
            std::vector<std::string> sotto;
            for (const disegno::Voce& s : v.elenco) sotto.push_back(stessa(s, stessa));
            j.grezzo("sotto", Json::lista(sotto));
        }
        return j.fine();
    };
    std::vector<std::string> voci;
    for (const disegno::Voce& v : menu_()) voci.push_back(voce(v, voce));
    crea("menu", Json().grezzo("voci", Json::lista(voci)).fine());
}

FinestraWeb::~FinestraWeb() {
    if (!scaricata_) timer_->ferma();
    sistema().dimentica(this);
}

forma::Etichetta& FinestraWeb::etichetta(std::string_view nome) { return forma::controlloDi(etichette_, nome); }
forma::Casella& FinestraWeb::casella(std::string_view nome) { return forma::controlloDi(caselle_, nome); }
forma::Pulsante& FinestraWeb::pulsante(std::string_view nome) { return forma::controlloDi(pulsanti_, nome); }
forma::Barra& FinestraWeb::barra(std::string_view nome) { return forma::controlloDi(barre_, nome); }
forma::Timer& FinestraWeb::timer(std::string_view nome) {
    if (nome != kTimer1.nome) forma::controlloMancante(nome);
    return *timer_;
}

// The page's title is the window's caption: it shows the remaining time
// while the pupil is on another tab, as the minimised caption does.
void FinestraWeb::setCaption(const std::string& testo) {
    caption_ = testo;
    titolo(testo);
}

bool FinestraWeb::Minimizzata() const { return nascosta(); }

void FinestraWeb::Show() {
    prepara();
    if (!menuFatto_) {
        menuFatto_ = true;
        costruisciMenu();
    }
    mostra();
    riferisci([](forma::Eventi& e) { e.Mostrata(); });
}

void FinestraWeb::Unload() {
    scaricata_ = true;
    timer_->ferma();
    togli();
}

void FinestraWeb::annuncia(const std::string& parole) { web::annuncia(parole); }

// Each label of the record line stands where the core's rule puts it, as
// wide as its caption needs; a cut one is named whole in its tooltip and
// to a screen reader.
void FinestraWeb::disponiRigaRecord() {
    if (!preparata_) return; // measured once the window is prepared
    std::vector<EtichettaWeb*> riga;
    std::vector<int> intere;
    for (const MembroRiga& m : kRigaRecord) {
        riga.push_back(&forma::controlloDi(etichette_, m.nome));
        intere.push_back(riga.back()->larghezzaIntera());
    }
    const std::vector<PostoRiga> posti = vista::disponiRigaRecord(
        kScala, intere, [&riga](std::size_t k, int larghezza) { return riga[k]->limita(larghezza); });
    for (std::size_t k = 0; k < riga.size(); ++k) riga[k]->sposta(posti[k].sinistra);
}

// ---- The page's events ----

void FinestraWeb::click(std::string_view controllo) {
    riferisci([&](forma::Eventi& e) { e.Click(controllo); });
}

bool FinestraWeb::tasto(std::string_view controllo, std::string_view chiave, bool ctrl, bool alt, bool meta,
                        bool ripetuto) {
    int codice = -1;
    if (chiave == "Backspace") codice = kBackspace;
    else if (chiave == "Escape") codice = descrizione::kCodiceEscape;
    else if (ctrl && !alt && chiave.size() == 1) codice = descrizione::codiceCtrl(chiave[0]);
    else if (!ctrl && !alt && !meta) codice = carattereSolo(chiave);
    if (codice < 0) return false;
    Intero16 KeyAscii = Intero16(codice);
    riferisci([&](forma::Eventi& e) { e.KeyPress(controllo, KeyAscii, ripetuto); });
    // An editing key's character is cancelled; its command (paste, undo)
    // is the browser's, and the box then keeps only what it may hold.
    if (KeyAscii == 0 && descrizione::modificaDi(codice) != descrizione::Modifica::Nessuna) return false;
    return KeyAscii == 0;
}

// Enter goes to the flow first; when the flow leaves it, the answer box
// with the focus sees it as the key it carries.
void FinestraWeb::invio(bool ctrl, bool alt, bool ripetuto) {
    bool preso = false;
    riferisci([&](forma::Eventi& e) { preso = e.Invio(ripetuto); });
    if (preso || scaricata_) return;
    for (auto& [nome, c] : caselle_) {
        if (!c->HasFocus()) continue;
        const int codice = descrizione::codiceInvio(ctrl, alt);
        if (codice < 0) return;
        Intero16 KeyAscii = Intero16(codice);
        riferisci([&, n = nome](forma::Eventi& e) { e.KeyPress(n, KeyAscii, ripetuto); });
    }
}

void FinestraWeb::cambiato(std::string_view controllo) {
    if (auto trovata = caselle_.find(controllo); trovata != caselle_.end()) trovata->second->cambiato();
}

void FinestraWeb::tick() {
    if (timer_->Enabled()) riferisci([](forma::Eventi& e) { e.Tick(kTimer1.nome); });
}

void FinestraWeb::visibilita() {
    riferisci([](forma::Eventi& e) { e.Resize(); });
}

void FinestraWeb::chiestoTempo() {
    riferisci([](forma::Eventi& e) { e.ChiestoTempo(); });
}

// ---- SistemaWeb ----

std::unique_ptr<forma::Forma> SistemaWeb::nuovaForma(std::function<disegno::Menu()> menu) {
    auto finestra = std::make_unique<FinestraWeb>(macchina_, std::move(menu));
    attuale_ = finestra.get();
    return finestra;
}

void SistemaWeb::poi(std::function<void()> passo) {
    passi_.push_back(std::move(passo));
    web::poi();
}

void SistemaWeb::eseguiPassi() {
    while (!passi_.empty()) {
        auto passo = std::move(passi_.front());
        passi_.pop_front();
        passo();
    }
}

Macchina& macchina() {
    static MacchinaWeb m;
    return m;
}

SistemaWeb& sistema() {
    static SistemaWeb s(macchina());
    return s;
}

} // namespace vorbello::web
