#pragma once
// A window system of the tests' own, for playing whole games through the
// flow without any toolkit: a fake form built from the design table that
// records every call the flow makes, in order, and reports events as a
// window system does (keys to the control with the focus, Enter to the flow
// first, ticks, the close button); dialogs that answer as a scripted pupil
// would; a platform whose End is seen instead of ending the process.

#include <algorithm>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/dialoghi.h"
#include "runtime/errore.h"
#include "runtime/forma.h"
#include "runtime/piattaforma.h"
#include "window/descrizione.h"
#include "window/disegno.h"
#include "window/vista.h"
#include "window/menu.h"

namespace finta {

using namespace vorbello;

// Everything the flow did to the window, in order: "txtAnswer.SetFocus",
// "cmdNext.Enabled=0", "lblMessage.Caption=Esatto, è incredibile!!!".
using Registro = std::vector<std::string>;

class FormaFinta;

class EtichettaFinta : public forma::Etichetta {
public:
    EtichettaFinta(std::string nome, std::string caption, Registro& r)
        : nome(std::move(nome)),
          caption(std::move(caption)),
          r_(r) {}
    std::string Caption() const override { return caption; }
    void setCaption(const std::string& t) override {
        caption = t;
        r_.push_back(nome + ".Caption=" + t);
    }
    Colore ForeColor() const override { return colore; }
    void setForeColor(Colore c) override {
        colore = c;
        r_.push_back(nome + ".ForeColor=" + std::to_string(c));
    }
    void setNomeAccessibile(const std::string& n) override {
        nomeAccessibile = n;
        r_.push_back(nome + ".nome=" + n);
    }
    std::string nome, caption, nomeAccessibile;
    Colore colore = 0;

private:
    Registro& r_;
};

// A control that can take the focus: the form knows which one has it.
class Fuoco {
public:
    Fuoco(std::string nome, FormaFinta& f) : nome(std::move(nome)), f_(f) {}
    virtual ~Fuoco() = default;
    virtual bool abilitato() const { return true; }
    std::string nome;

protected:
    FormaFinta& f_;
};

class CasellaFinta : public forma::Casella, public Fuoco {
public:
    using Fuoco::Fuoco;
    std::string Text() const override { return testo; }
    void setText(const std::string& t) override;
    void SetFocus() override;
    bool HasFocus() const override;
    void setDescrizione(const std::string& d) override;
    std::string testo, descrizione;
};

class PulsanteFinto : public forma::Pulsante, public Fuoco {
public:
    PulsanteFinto(std::string nome, bool abilitato, FormaFinta& f) : Fuoco(std::move(nome), f), enabled(abilitato) {}
    bool Enabled() const override { return enabled; }
    void setEnabled(bool a) override;
    void SetFocus() override;
    bool HasFocus() const override;
    void setDescrizione(const std::string& d) override;
    bool abilitato() const override { return enabled; }
    bool enabled;
    std::string descrizione;
};

class BarraFinta : public forma::Barra {
public:
    struct Segmento {
        bool visibile = true;
        Colore riempimento = 0, bordo = 0;
    };
    BarraFinta(const disegno::RigaBarra& riga, Registro& r) : nome(riga.nome), r_(r) {
        for (const vista::Segmento& s : vista::segmenti(riga)) segmenti.push_back({true, s.riempimento, s.bordo});
    }
    int Count() const override { return int(segmenti.size()); }
    bool Visible(int i) const override { return at(i).visibile; }
    void setVisible(int i, bool v) override { at(i).visibile = v; }
    Colore FillColor(int i) const override { return at(i).riempimento; }
    void setFillColor(int i, Colore c) override { at(i).riempimento = c; }
    Colore BorderColor(int i) const override { return at(i).bordo; }
    void setBorderColor(int i, Colore c) override { at(i).bordo = c; }
    void setDescrizione(const std::string& d) override {
        descrizione = d;
        r_.push_back(nome + ".descrizione=" + d);
    }
    bool mostrata() const {
        return std::any_of(segmenti.begin(), segmenti.end(), [](const Segmento& s) { return s.visibile; });
    }
    int piene() const {
        return int(std::count_if(segmenti.begin(), segmenti.end(),
                                 [](const Segmento& s) { return s.visibile && s.riempimento == 0x80FF80; }));
    }
    std::string nome, descrizione;
    std::vector<Segmento> segmenti;

private:
    Segmento& at(int i) { return segmenti.at(std::size_t(i - 1)); }
    const Segmento& at(int i) const { return segmenti.at(std::size_t(i - 1)); }
    Registro& r_;
};

class TimerFinto : public forma::Timer {
public:
    TimerFinto(bool a, Registro& r) : enabled(a), r_(r) {}
    bool Enabled() const override { return enabled; }
    void setEnabled(bool a) override {
        enabled = a;
        r_.push_back(std::string("Timer1.Enabled=") + (a ? "1" : "0"));
    }
    bool enabled;

private:
    Registro& r_;
};

// The modifiers Enter can be pressed with, and the key code each gives the
// answer box when the flow leaves Enter to it (none for Alt+Enter).
enum class Modificatore { Nessuno, Maiuscole, Ctrl, Alt, Tastierino };
inline int codiceInvio(Modificatore m) {
    return descrizione::codiceInvio(m == Modificatore::Ctrl, m == Modificatore::Alt);
}

// The control of that name; one the design lacks is a fault of the program.
template <class M>
auto& trova(M& m, std::string_view n) {
    auto i = m.find(std::string(n));
    if (i == m.end()) throw std::logic_error("Il disegno della finestra non ha il controllo " + std::string(n));
    return *i->second;
}

class FormaFinta : public forma::Forma {
public:
    FormaFinta() : timer1_(disegno::kTimer1.abilitato, registro) {
        for (const disegno::Controllo& c : disegno::kControlli) {
            switch (c.tipo) {
            case disegno::TipoControllo::Etichetta:
                etichette_[c.nome] = std::make_unique<EtichettaFinta>(c.nome, c.testo, registro);
                break;
            case disegno::TipoControllo::Casella:
                caselle_[c.nome] = std::make_unique<CasellaFinta>(c.nome, *this);
                break;
            case disegno::TipoControllo::Pulsante:
                pulsanti_[c.nome] = std::make_unique<PulsanteFinto>(c.nome, c.abilitato, *this);
                break;
            }
        }
        for (const disegno::RigaBarra& b : disegno::kBarre) barre_[b.nome] = std::make_unique<BarraFinta>(b, registro);
    }

    // ---- The interface, as the flow sees it ----
    forma::Etichetta& etichetta(std::string_view n) override { return trova(etichette_, n); }
    forma::Casella& casella(std::string_view n) override { return trova(caselle_, n); }
    forma::Pulsante& pulsante(std::string_view n) override { return trova(pulsanti_, n); }
    forma::Barra& barra(std::string_view n) override { return trova(barre_, n); }
    forma::Timer& timer(std::string_view n) override {
        if (n != disegno::kTimer1.nome) throw std::logic_error("no timer " + std::string(n));
        return timer1_;
    }
    std::string Caption() const override { return caption; }
    void setCaption(const std::string& t) override {
        caption = t;
        registro.push_back("Caption=" + t);
    }
    bool Minimizzata() const override { return minimizzata; }
    void Show() override {
        registro.push_back("Show");
        visibile = true;
        if (eventi_) eventi_->Mostrata();
    }
    void Unload() override {
        registro.push_back("Unload");
        visibile = false;
        scaricata = true;
        timer1_.enabled = false;
    }
    void annuncia(const std::string& parole) override {
        annunci.push_back(parole);
        registro.push_back("annuncia=" + parole);
    }
    void collega(forma::Eventi* e) override { eventi_ = e; }

    // ---- What a pupil does, reported as a window system reports it ----
    void digita(const std::string& tasti) {
        for (char c : tasti) tastoCarattere(static_cast<unsigned char>(c));
    }
    // A key that carries a character, to the control with the focus.
    void tastoCarattere(int codice, bool ripetuto = false) {
        if (!eventi_ || fuoco != "txtAnswer") return;
        Intero16 KeyAscii = Intero16(codice);
        eventi_->KeyPress("txtAnswer", KeyAscii, ripetuto);
        CasellaFinta& box = *caselle_.at("txtAnswer");
        if (KeyAscii == 8) {
            if (!box.testo.empty()) box.testo.pop_back();
        } else if (KeyAscii >= 32 && box.testo.size() < std::size_t(kCifreRisposta)) {
            box.testo += char(KeyAscii); // the box holds at most four characters
        }
    }
    // Enter: the flow first, then the control with the focus.
    void invio(Modificatore m = Modificatore::Nessuno, bool ripetuto = false) {
        if (!eventi_) return;
        if (eventi_->Invio(ripetuto)) return;
        const int codice = codiceInvio(m);
        if (codice >= 0) tastoCarattere(codice, ripetuto);
    }
    // Enter held down: the press, then the auto-repeats the system sends.
    void invioTenuto(int ripetizioni) {
        invio();
        for (int k = 0; k < ripetizioni; ++k) invio(Modificatore::Nessuno, true);
    }
    // A click by the mouse, Space or an access key: only an enabled button
    // takes it.
    void click(const std::string& nome) {
        if (!eventi_) return;
        if (auto p = pulsanti_.find(nome); p != pulsanti_.end() && !p->second->enabled) return;
        eventi_->Click(nome);
    }
    void tab() {
        const auto& ordine = disegno::kOrdineTab;
        auto da = std::find(ordine.begin(), ordine.end(), fuoco);
        for (std::size_t k = 1; k <= ordine.size(); ++k) {
            const std::size_t i = (std::size_t(da - ordine.begin()) + k) % ordine.size();
            if (puoFuoco(ordine[i])) {
                fuoco = ordine[i];
                registro.push_back(fuoco + ".fuoco (Tab)");
                return;
            }
        }
    }
    void tick() {
        if (eventi_ && timer1_.enabled) eventi_->Tick(disegno::kTimer1.nome);
    }
    void chiudi() {
        if (eventi_) eventi_->Chiusura();
    }
    void f2() {
        if (eventi_) eventi_->ChiestoTempo();
    }
    // A tick that was already on its way when the timer stopped.
    void tickInViaggio() {
        if (eventi_) eventi_->Tick(disegno::kTimer1.nome);
    }
    void minimizza(bool si) {
        minimizzata = si;
        if (eventi_) eventi_->Resize();
    }

    // ---- What a test reads ----
    EtichettaFinta& e(const std::string& n) { return *etichette_.at(n); }
    CasellaFinta& box() { return *caselle_.at("txtAnswer"); }
    PulsanteFinto& p(const std::string& n) { return *pulsanti_.at(n); }
    BarraFinta& b(int k) { return *barre_.at("Shape" + std::to_string(k)); }
    TimerFinto& t() { return timer1_; }
    int barreMostrate() {
        int n = 0;
        for (auto& [nome, b] : barre_) n += b->mostrata();
        return n;
    }

    // Gives the focus on, as a window system does when the control that has
    // it is disabled: to the next control in tab order that can take it.
    void fuocoDisabilitato(const std::string& nome) {
        if (fuoco != nome) return;
        fuoco.clear();
        const auto& ordine = disegno::kOrdineTab;
        auto da = std::find(ordine.begin(), ordine.end(), nome);
        for (std::size_t k = 1; k < ordine.size(); ++k) {
            const std::size_t i = (std::size_t(da - ordine.begin()) + k) % ordine.size();
            if (puoFuoco(ordine[i])) {
                fuoco = ordine[i];
                return;
            }
        }
    }
    bool puoFuoco(const std::string& nome) const {
        if (auto p = pulsanti_.find(nome); p != pulsanti_.end()) return p->second->enabled;
        return caselle_.count(nome) > 0;
    }

    Registro registro;
    std::string caption = disegno::kCaptionFinestra;
    std::string fuoco; // the control with the keyboard focus
    bool minimizzata = false, visibile = false, scaricata = false;
    std::vector<std::string> annunci;

    // Leaves a control out, as a design that lacks it would.
    void togli(const std::string& nome) {
        etichette_.erase(nome);
        caselle_.erase(nome);
        pulsanti_.erase(nome);
        barre_.erase(nome);
    }

private:
    std::map<std::string, std::unique_ptr<EtichettaFinta>> etichette_;
    std::map<std::string, std::unique_ptr<CasellaFinta>> caselle_;
    std::map<std::string, std::unique_ptr<PulsanteFinto>> pulsanti_;
    std::map<std::string, std::unique_ptr<BarraFinta>> barre_;
    TimerFinto timer1_;
    forma::Eventi* eventi_ = nullptr;
};

inline void CasellaFinta::setText(const std::string& t) {
    testo = t;
    f_.registro.push_back(nome + ".Text=" + t);
}
inline void CasellaFinta::SetFocus() {
    f_.fuoco = nome;
    f_.registro.push_back(nome + ".SetFocus");
}
inline bool CasellaFinta::HasFocus() const { return f_.fuoco == nome; }
inline void CasellaFinta::setDescrizione(const std::string& d) {
    descrizione = d;
    f_.registro.push_back(nome + ".descrizione=" + d);
}
inline void PulsanteFinto::setEnabled(bool a) {
    enabled = a;
    f_.registro.push_back(nome + ".Enabled=" + (a ? "1" : "0"));
    if (!a) f_.fuocoDisabilitato(nome);
}
inline void PulsanteFinto::SetFocus() {
    if (!enabled) return;
    f_.fuoco = nome;
    f_.registro.push_back(nome + ".SetFocus");
}
inline bool PulsanteFinto::HasFocus() const { return f_.fuoco == nome; }
inline void PulsanteFinto::setDescrizione(const std::string& d) {
    descrizione = d;
    f_.registro.push_back(nome + ".descrizione=" + d);
}

// Thrown by the scripted End: the program would be gone here.
struct FineProgramma {};

struct Chiamata {
    std::string funzione; // "InputBox" or "MsgBox"
    std::string prompt;
    int pulsanti = 0;
    std::string titolo;
};

class DialoghiFinti : public Dialoghi {
public:
    std::deque<std::string> nomi; // answers to InputBox, in order
    std::deque<int> risposte;     // answers to the Yes/No boxes, in order
    std::vector<Chiamata> chiamate;
    std::function<void(const Chiamata&)> mentreAperto; // runs while a dialog is "open"
    bool rispostaMancante = false;
    bool guasto = false; // every MsgBox fails with a run-time error

    std::string InputBox(const std::string& prompt, const std::string& titolo) override {
        registra({"InputBox", prompt, 0, titolo});
        if (nomi.empty()) return {};
        std::string n = nomi.front();
        nomi.pop_front();
        return n;
    }
    int MsgBox(const std::string& prompt, int pulsanti, const std::string& titolo) override {
        registra({"MsgBox", prompt, pulsanti, titolo});
        if (guasto) throw ErroreRuntime(5, "Chiamata di routine o argomento non validi");
        // The box's own buttons: one alone answers by itself; otherwise the
        // script's answer, or what Escape answers when it has none.
        const descrizione::Dialogo d = descrizione::msgBox(prompt, pulsanti, titolo);
        if (d.pulsanti.size() == 1) return d.pulsanti.front().codice;
        if (risposte.empty()) {
            rispostaMancante = true;
            return d.pulsanti.at(std::size_t(d.fuga.value_or(d.predefinito))).codice;
        }
        const int r = risposte.front();
        risposte.pop_front();
        return r;
    }
    std::vector<std::string> prompts() const {
        std::vector<std::string> p;
        for (const auto& c : chiamate) p.push_back(c.prompt);
        return p;
    }

private:
    void registra(const Chiamata& c) {
        chiamate.push_back(c);
        if (mentreAperto) mentreAperto(c);
    }
};

class PiattaformaFinta : public Piattaforma {
public:
    int beep = 0;
    double ora = 36000.5;
    std::vector<std::string> fatali; // the errors that would have ended the program
    double Timer() override { return ora; }
    std::string data = "18/12/26";
    std::string Date() override { return data; }
    void Beep() override { ++beep; }
    [[noreturn]] void End() override { throw FineProgramma{}; }
    void erroreFatale(const std::string& m) override { fatali.push_back(m); }
};

// Makes fake forms, and runs the steps left for later when the test says.
class SistemaFinto : public forma::Sistema {
public:
    std::unique_ptr<forma::Forma> nuovaForma(std::function<disegno::Menu()> m) override {
        menu = m();
        auto f = std::make_unique<FormaFinta>();
        ultima = f.get();
        ++forme;
        return f;
    }
    void poi(std::function<void()> passo) override { passi.push_back(std::move(passo)); }
    // The event loop's turn: runs what was left for after the handler.
    void esegui() {
        while (!passi.empty()) {
            auto p = std::move(passi.front());
            passi.pop_front();
            p();
        }
    }
    FormaFinta* ultima = nullptr;
    int forme = 0;
    disegno::Menu menu; // the last window's menu bar
    std::deque<std::function<void()>> passi;
};

// A data directory of the test's own, removed afterwards.
class CartellaTemporanea {
public:
    CartellaTemporanea() {
        std::random_device caso;
        radice = std::filesystem::temp_directory_path() / ("vorbello-partita-" + std::to_string(caso()));
        std::filesystem::create_directories(radice);
    }
    ~CartellaTemporanea() {
        std::error_code e;
        std::filesystem::remove_all(radice, e);
    }
    std::string percorso() const {
        const auto s = radice.u8string();
        std::string p(s.begin(), s.end());
#ifdef _WIN32
        return p + '\\';
#else
        return p + '/';
#endif
    }
    std::filesystem::path radice;
};

} // namespace finta
