// Whole games played through the flow alone, over the fake form: start-up,
// answers typed as key codes, the counters' limit, the countdown and its
// time-out, the exit paths, the record failure, a new game, the minimised
// caption, the order of calls a screen reader needs and where Enter goes.

#include <algorithm>
#include <fstream>
#include <tuple>

#include <gtest/gtest.h>

#include "exercises/parole.h"
#include "forma_finta.h"
#include "runtime/generatore.h"
#include "runtime/numeri.h"
#include "tests/core/percorsi.h"
#include "window/gioco.h"

using namespace finta;

namespace {

class Partita : public ::testing::Test {
protected:
    void avvia(const std::string& nome = "Anna") {
        dialoghi.nomi.push_back(nome);
        gioco = std::make_unique<Gioco>(sistema, dialoghi, piattaforma, generatore, [this] { return dir.percorso(); });
        gioco->avvia();
    }
    FormaFinta& f() { return *sistema.ultima; }
    Tavola& t() { return *gioco->tavola(); }
    int risultato() { return t().stato().risultato; }
    void rispondi(int valore) {
        f().digita(std::to_string(valore));
        f().invio();
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) f().tick();
    }
    // The texts of the dialogs shown from the one numbered primo on.
    std::vector<std::string> visteDa(std::size_t primo) const {
        std::vector<std::string> testi;
        for (std::size_t k = primo; k < dialoghi.chiamate.size(); ++k) testi.push_back(dialoghi.chiamate[k].prompt);
        return testi;
    }
    // Where in the record of calls the entry stands; the end when missing.
    std::ptrdiff_t dove(const std::string& voce) {
        const auto& r = f().registro;
        return std::find(r.begin(), r.end(), voce) - r.begin();
    }
    std::ptrdiff_t doveInizia(const std::string& inizio) {
        const auto& r = f().registro;
        return std::find_if(r.begin(), r.end(), [&](const std::string& v) { return v.rfind(inizio, 0) == 0; }) -
               r.begin();
    }

    CartellaTemporanea dir;
    SistemaFinto sistema;
    DialoghiFinti dialoghi;
    PiattaformaFinta piattaforma;
    Generatore generatore{20261218};
    std::unique_ptr<Gioco> gioco;
};

const std::string kDomanda = "Vuoi veramente lasciarmi  ?";

// ---- Start-up ----

struct Avvio {
    const char* caso;
    std::string nome;   // typed into the prompt; empty: Annulla
    std::string saluto; // the greeting's text
    std::string sfidante;
};

class AvvioTest : public Partita, public ::testing::WithParamInterface<Avvio> {};

TEST_P(AvvioTest, TheNameIsAskedAndGreetedBeforeTheWindowShows) {
    const Avvio& a = GetParam();
    struct Visto {
        bool timer, visibile;
    };
    std::vector<Visto> sottoIDialoghi;
    dialoghi.mentreAperto = [&](const Chiamata&) { sottoIDialoghi.push_back({f().t().enabled, f().visibile}); };
    avvia(a.nome);

    ASSERT_EQ(dialoghi.chiamate.size(), 2u);
    EXPECT_EQ(dialoghi.chiamate[0].funzione, "InputBox");
    EXPECT_EQ(dialoghi.chiamate[0].prompt, "Come ti chiami?");
    EXPECT_EQ(dialoghi.chiamate[0].titolo, ""); // the application's title
    EXPECT_EQ(dialoghi.chiamate[1].funzione, "MsgBox");
    EXPECT_EQ(dialoghi.chiamate[1].prompt, a.saluto);
    EXPECT_EQ(dialoghi.chiamate[1].pulsanti, msg::OKOnly);
    for (const Visto& v : sottoIDialoghi) {
        EXPECT_FALSE(v.timer) << "the clock runs under the prompt or the greeting";
        EXPECT_FALSE(v.visibile) << "the window shows before the name is asked";
    }

    EXPECT_TRUE(f().visibile);
    EXPECT_EQ(f().Caption(), "Vorbellare");
    EXPECT_EQ(f().e("lblnome1").caption, a.sfidante);
    EXPECT_EQ(f().e("lblconto").caption, "00:15:00");
    EXPECT_TRUE(f().t().enabled);
    EXPECT_EQ(t().stato().conto.restanti, 900);
    EXPECT_EQ(t().stato().punteggio.esatte, 0);
    EXPECT_EQ(t().stato().punteggio.errate, 0);
    for (const char* n : {"lblScore", "lblScore1", "lblScore2"}) EXPECT_EQ(f().e(n).caption, "0") << n;
    // The first problem is on show, and the answer is the pupil's to give.
    EXPECT_EQ(f().barreMostrate(), 1);
    EXPECT_FALSE(f().p("cmdNext").enabled);
    EXPECT_EQ(f().fuoco, "txtAnswer");
    EXPECT_EQ(f().box().testo, "");
    EXPECT_EQ(f().e("lblMessage").caption, "");
    // No record yet: both files made, empty, and both labels empty.
    for (const char* n : {kFilePunti, kFileNome}) {
        ASSERT_TRUE(std::filesystem::exists(dir.radice / n)) << n;
        EXPECT_EQ(std::filesystem::file_size(dir.radice / n), 0u) << n;
    }
    EXPECT_EQ(f().e("lblnome").caption, "");
    EXPECT_EQ(f().e("lblpunti").caption, "");
    EXPECT_TRUE(piattaforma.fatali.empty());
}

INSTANTIATE_TEST_SUITE_P(Nomi, AvvioTest,
                         ::testing::Values(Avvio{"Anna", "Anna", " Anna vediamo se sei un vero campione  ", "Anna"},
                                           Avvio{"Annulla", "", "  vediamo se sei un vero campione  ", ""},
                                           // A right-to-left name stays inside its own isolate.
                                           Avvio{"DaDestra", "\u0639\u0645\u0631",
                                                 " \u2068\u0639\u0645\u0631\u2069 vediamo se sei un vero campione  ",
                                                 "\u2068\u0639\u0645\u0631\u2069"}),
                         [](const auto& info) { return std::string(info.param.caso); });

TEST_F(Partita, TheRecordIsShownAsTheFilesHoldIt) {
    std::ofstream(dir.radice / kFilePunti, std::ios::binary) << "120";
    std::ofstream(dir.radice / kFileNome, std::ios::binary) << "Maria Rossi";
    avvia();
    EXPECT_EQ(f().e("lblpunti").caption, "120");
    EXPECT_EQ(f().e("lblnome").caption, "Maria Rossi");
    EXPECT_EQ(dialoghi.chiamate.size(), 2u); // nothing to tell
}

// A name file in UTF-16 without its byte-order mark, with a NUL and a line
// break: the label gets the name whole, the NUL as a blank.
TEST_F(Partita, ARecordsControlCharactersAreShownAsBlanks) {
    std::ofstream(dir.radice / kFileNome, std::ios::binary)
        << std::string("M\0a\0r\0i\0a\0\0\0R\0o\0s\0s\0i\0\r\0\n\0", 26);
    avvia();
    EXPECT_EQ(f().e("lblnome").caption, "Maria Rossi\r\n");
}

TEST_F(Partita, ARecordFailureIsToldOnceUnderAStillClock) {
    // A file where the data directory should be.
    const auto file = dir.radice / "cartella";
    std::ofstream(file) << "x";
    const auto s = file.u8string();
    const std::string cartella(s.begin(), s.end());
    std::vector<std::string> conti;
    dialoghi.nomi.push_back("Anna");
    dialoghi.mentreAperto = [&](const Chiamata& c) {
        if (c.pulsanti != msg::Exclamation) return;
        ticks(3); // the timer runs, but the game's own message holds the clock
        conti.push_back(f().e("lblconto").caption);
    };
    gioco = std::make_unique<Gioco>(sistema, dialoghi, piattaforma, generatore, [&] { return cartella + kSeparatore; });
    gioco->avvia();

    ASSERT_EQ(dialoghi.chiamate.size(), 3u);
    const Chiamata& messaggio = dialoghi.chiamate[2];
    EXPECT_EQ(messaggio.pulsanti, msg::Exclamation);
    EXPECT_NE(messaggio.prompt.find("al suo posto c'è un file"), std::string::npos) << messaggio.prompt;
    EXPECT_NE(messaggio.prompt.find("Il gioco continua senza il record."), std::string::npos);
    EXPECT_EQ(conti, std::vector<std::string>{"00:15:00"});
    EXPECT_TRUE(f().visibile);
    EXPECT_EQ(f().e("lblnome").caption, "");
    rispondi(risultato());
    EXPECT_EQ(f().e("lblScore").caption, "1"); // the game goes on
    EXPECT_EQ(dialoghi.chiamate.size(), 3u);
}

// The pupil's message comes at every start; the teacher, who does not sit
// at the pupil's screen, hears of the failure once in a run through the
// machine's channel (the journal, Windows' event log).
TEST_F(Partita, ARecordFailureReachesTheTeacherOnceARun) {
    class Ascolta : public CartellaAltrove {
    public:
        explicit Ascolta(std::string cartella)
            : CartellaAltrove(macchinaDelSistema(), [cartella] { return cartella; }) {}
        std::vector<std::string> avvisi;

    protected:
        void scriviAvviso(const std::string& testo) override { avvisi.push_back(testo); }
    };
    std::ofstream(dir.radice / "cartella") << "x";
    const auto s = (dir.radice / "cartella").u8string();
    Ascolta macchina(std::string(s.begin(), s.end()) + kSeparatore);
    dialoghi.nomi = {"Anna", "Bruno"};
    gioco = std::make_unique<Gioco>(sistema, dialoghi, piattaforma, generatore, macchina);
    gioco->avvia();
    f().click("new");
    sistema.esegui();
    ASSERT_EQ(sistema.forme, 2);
    const auto messaggi = std::count_if(dialoghi.chiamate.begin(), dialoghi.chiamate.end(),
                                        [](const Chiamata& c) { return c.pulsanti == msg::Exclamation; });
    EXPECT_EQ(messaggi, 2); // the pupil's, at each start
    ASSERT_EQ(macchina.avvisi.size(), 1u);
    EXPECT_EQ(macchina.avvisi[0], "Non riesco a usare la cartella dei record \"" + std::string(s.begin(), s.end()) +
                                      kSeparatore + "\": al suo posto c'è un file.");
}

TEST_F(Partita, TheFirstShowPosesOneProblemOnly) {
    avvia();
    const Intero16 prima = risultato();
    const auto problemi = [&] {
        return std::count_if(f().registro.begin(), f().registro.end(),
                             [](const std::string& v) { return v.rfind("lblnum1.Caption=", 0) == 0; });
    };
    EXPECT_EQ(problemi(), 1);
    f().Show(); // shown again (restored from the taskbar, say)
    f().minimizza(false);
    EXPECT_EQ(problemi(), 1);
    EXPECT_EQ(risultato(), prima);
}

TEST_F(Partita, AControlTheDesignLacksStopsTheWindowAtOnce) {
    FormaFinta forma;
    forma.togli("lblScore");
    try {
        Tavola tavola(forma, Servizi{dialoghi, piattaforma, generatore});
        FAIL() << "the window was built without lblScore";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("lblScore"), std::string::npos) << e.what();
    }
}

// ---- Answers ----

struct Risposta {
    const char* caso;
    // Given the expected answer: what the pupil types, what the box then
    // holds, and whether it is right.
    std::function<std::string(int)> tasti, casella;
    std::function<bool(int)> esatta;
};

std::string cifre(int n) { return std::to_string(n); }
bool sempre(int) { return true; }

class RispostaTest : public Partita, public ::testing::WithParamInterface<Risposta> {};

TEST_P(RispostaTest, IsJudgedFromItsKeyCodes) {
    const Risposta& r = GetParam();
    avvia();
    const int atteso = risultato();
    f().registro.clear();
    f().digita(r.tasti(atteso));
    f().invio();

    const bool esatta = r.esatta(atteso);
    EXPECT_EQ(f().box().testo, r.casella(atteso)); // the typed answer stays
    EXPECT_EQ(f().e("lblMessage").caption, esatta ? "Esatto, è incredibile!!!" : "Sbagliato!! " + cifre(atteso));
    EXPECT_EQ(f().e("lblMessage").colore, esatta ? 0xFF0000u : 0x0000FFu);
    EXPECT_EQ(f().e("lblScore").caption, esatta ? "1" : "0");
    EXPECT_EQ(f().e("lblScore1").caption, esatta ? "0" : "1");
    EXPECT_EQ(f().e("lblScore2").caption, "1");
    // lblScore is written on a wrong answer too; lblScore1 only on a wrong one.
    EXPECT_LT(dove(std::string("lblScore.Caption=") + (esatta ? "1" : "0")), std::ptrdiff_t(f().registro.size()));
    EXPECT_EQ(doveInizia("lblScore1.Caption=") < std::ptrdiff_t(f().registro.size()), !esatta);
    EXPECT_TRUE(f().p("cmdNext").enabled);
    EXPECT_EQ(f().fuoco, "cmdNext");
    EXPECT_EQ(f().e("lblScore").nomeAccessibile, std::string("Risposte esatte: ") + (esatta ? "1" : "0"));
}

INSTANTIATE_TEST_SUITE_P(
    Risposte, RispostaTest,
    ::testing::Values(Risposta{"esatta", cifre, cifre, sempre},
                      Risposta{"sbagliata", [](int a) { return cifre(a + 1); }, [](int a) { return cifre(a + 1); },
                               [](int) { return false; }},
                      Risposta{"zeriIniziali", [](int a) { return "00" + cifre(a); },
                               [](int a) { return "00" + cifre(a); }, sempre},
                      // An empty box is judged as 0.
                      Risposta{"vuota", [](int) { return std::string(); }, [](int) { return std::string(); },
                               [](int a) { return a == 0; }},
                      Risposta{"lettereEGliAltriTasti", [](int a) { return "a -.," + cifre(a) + "x"; }, cifre, sempre},
                      Risposta{"cancellata", [](int a) { return cifre(a) + "9\b"; }, cifre, sempre},
                      // The box holds four characters: a fifth digit never arrives.
                      Risposta{"quintaCifra", [](int a) { return "000" + cifre(a % 10) + "7"; },
                               [](int a) { return "000" + cifre(a % 10); }, [](int a) { return a < 10; }}),
    [](const auto& info) { return std::string(info.param.caso); });

TEST_F(Partita, AKeyOtherThanADigitBackspaceOrEnterIsCancelled) {
    avvia();
    for (int codice = 0; codice < 256; ++codice) {
        Intero16 KeyAscii = Intero16(codice);
        t().txtAnswer_KeyPress(KeyAscii);
        const bool passa = codice == 8 || (codice >= '0' && codice <= '9');
        if (codice == 13) {
            EXPECT_EQ(KeyAscii, 13); // judged, not cancelled
            break;
        }
        EXPECT_EQ(KeyAscii, passa ? codice : 0) << codice;
    }
    EXPECT_EQ(f().e("lblScore2").caption, "1"); // the one Enter judged
}

TEST_F(Partita, TheCountersStopAtTheirLimit) {
    avvia();
    const auto gioca = [&](bool esatta, int volte) {
        for (int i = 0; i < volte; ++i) {
            f().registro.clear();
            rispondi(esatta ? risultato() : risultato() + 1);
            f().invio(); // the next problem
        }
    };
    gioca(true, 32768);
    EXPECT_EQ(f().e("lblScore").caption, "32767");
    gioca(false, 32768);
    EXPECT_EQ(f().e("lblScore1").caption, "32767");
    EXPECT_EQ(f().e("lblScore2").caption, "65534");
    EXPECT_TRUE(piattaforma.fatali.empty());
}

// ---- Where Enter goes ----

enum class Dove { Casella, Nuovo, Esci };
enum class Effetto { Giudica, NuovoCalcolo, Conferma, Niente };

struct Instradamento {
    bool dopoVerdetto;
    Dove fuoco;
    Modificatore mod;
};

Effetto atteso(const Instradamento& i) {
    if (i.fuoco == Dove::Esci) return Effetto::Conferma;
    if (i.dopoVerdetto) return Effetto::NuovoCalcolo;
    return codiceInvio(i.mod) == 13 ? Effetto::Giudica : Effetto::Niente;
}

class InvioTest : public Partita, public ::testing::WithParamInterface<Instradamento> {};

TEST_P(InvioTest, GoesWhereTheFlowSays) {
    const Instradamento i = GetParam();
    const auto [dopoVerdetto, fuoco, mod] = i;
    avvia();
    dialoghi.risposte.push_back(msg::No);
    f().digita(cifre(risultato()));
    if (dopoVerdetto) f().invio();
    // The focus where the row wants it, by Tab as the pupil would.
    const std::string vuole = fuoco == Dove::Casella ? "txtAnswer" : fuoco == Dove::Nuovo ? "cmdNext" : "cmdExit";
    for (int k = 0; k < 3 && f().fuoco != vuole; ++k) f().tab();
    ASSERT_EQ(f().fuoco, vuole);
    const auto prima = t().stato();
    const std::size_t dialoghiPrima = dialoghi.chiamate.size();

    f().invio(mod);

    const auto dopo = t().stato();
    const long giudicate = dopo.punteggio.totale() - prima.punteggio.totale();
    const bool confermaChiesta =
        dialoghi.chiamate.size() > dialoghiPrima && dialoghi.chiamate.back().prompt == "Vuoi veramente lasciarmi  ?";
    const bool nuovoCalcolo =
        dopo.caso != prima.caso || dopo.risultato != prima.risultato || (!f().p("cmdNext").enabled && dopoVerdetto);
    switch (atteso(i)) {
    case Effetto::Giudica:
        EXPECT_EQ(giudicate, 1);
        EXPECT_EQ(f().fuoco, "cmdNext");
        break;
    case Effetto::NuovoCalcolo:
        EXPECT_EQ(giudicate, 0) << "an answer judged twice";
        EXPECT_TRUE(nuovoCalcolo);
        EXPECT_EQ(f().box().testo, "");
        EXPECT_EQ(f().fuoco, "txtAnswer");
        break;
    case Effetto::Conferma:
        EXPECT_EQ(giudicate, 0);
        EXPECT_TRUE(confermaChiesta);
        break;
    case Effetto::Niente:
        EXPECT_EQ(giudicate, 0);
        EXPECT_FALSE(confermaChiesta);
        EXPECT_EQ(f().box().testo, cifre(prima.risultato)); // nothing typed either
        break;
    }
}

// Every modifier, with the focus on each control that can hold it: before a
// verdict cmdNext is disabled and cannot.
std::vector<Instradamento> instradamenti() {
    std::vector<Instradamento> righe;
    for (bool dopoVerdetto : {false, true})
        for (Dove fuoco : {Dove::Casella, Dove::Nuovo, Dove::Esci})
            for (Modificatore mod : {Modificatore::Nessuno, Modificatore::Maiuscole, Modificatore::Ctrl,
                                     Modificatore::Alt, Modificatore::Tastierino})
                if (dopoVerdetto || fuoco != Dove::Nuovo) righe.push_back({dopoVerdetto, fuoco, mod});
    return righe;
}

INSTANTIATE_TEST_SUITE_P(Tasti, InvioTest, ::testing::ValuesIn(instradamenti()));

// Enter held down for two seconds sends about eighteen auto-repeats after
// its press: the key acts once, and only the next real press acts again.
struct Tenuto {
    const char* caso;
    bool dopoVerdetto;
    Dove fuoco;
};
void PrintTo(const Tenuto& c, std::ostream* os) { *os << c.caso; }
class TenutoTest : public Partita, public ::testing::WithParamInterface<Tenuto> {};

TEST_P(TenutoTest, AKeyHeldDownActsOnce) {
    const Tenuto c = GetParam();
    avvia();
    dialoghi.risposte = {msg::No, msg::No};
    f().digita(cifre(risultato()));
    if (c.dopoVerdetto) f().invio();
    if (c.fuoco == Dove::Esci)
        while (f().fuoco != "cmdExit") f().tab();
    const auto prima = t().stato();
    const std::size_t dialoghiPrima = dialoghi.chiamate.size();

    f().invioTenuto(18);

    const auto dopo = t().stato();
    const long giudicate = dopo.punteggio.totale() - prima.punteggio.totale();
    const std::size_t aperti = dialoghi.chiamate.size() - dialoghiPrima;
    if (c.fuoco == Dove::Esci) {
        EXPECT_EQ(aperti, 1u) << "one confirmation";
        EXPECT_EQ(giudicate, 0);
    } else if (c.dopoVerdetto) {
        EXPECT_EQ(giudicate, 0);
        EXPECT_FALSE(f().p("cmdNext").enabled) << "one new problem, left unanswered";
        EXPECT_EQ(f().box().testo, "");
    } else {
        EXPECT_EQ(giudicate, 1);
        EXPECT_EQ(dopo.punteggio.esatte, prima.punteggio.esatte + 1);
        EXPECT_EQ(dopo.risultato, prima.risultato) << "no problem posed by the repeats";
        EXPECT_TRUE(f().p("cmdNext").enabled);
    }
    // The next real press acts again.
    if (c.fuoco != Dove::Esci) {
        const auto poi = t().stato();
        f().invio();
        EXPECT_EQ(t().stato().punteggio.totale() - poi.punteggio.totale(), c.dopoVerdetto ? 1 : 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Tasti, TenutoTest,
                         ::testing::Values(Tenuto{"risposta", false, Dove::Casella},
                                           Tenuto{"dopo_il_verdetto", true, Dove::Nuovo},
                                           Tenuto{"su_Esci", false, Dove::Esci}),
                         [](const auto& info) { return std::string(info.param.caso); });

TEST_F(Partita, ARepeatedDigitIsTypedAsTheKeyTypesIt) {
    avvia();
    for (int k = 0; k < 6; ++k) f().tastoCarattere('7', k > 0);
    EXPECT_EQ(f().box().testo, "7777");
    EXPECT_EQ(t().stato().punteggio.totale(), 0);
}

// ---- What a screen reader needs ----

TEST_F(Partita, AProblemIsDescribedThenFocusedThenEmptied) {
    avvia();
    // However it is posed: at the first show, by Enter on cmdNext, by a
    // click with the focus in the box.
    const auto controlla = [&](bool annunciato, const char* come) {
        SCOPED_TRACE(come);
        const auto descritto = doveInizia("txtAnswer.descrizione=Calcola ");
        const auto fuoco = dove("txtAnswer.SetFocus");
        const auto vuota = dove("txtAnswer.Text=");
        const auto spento = dove("cmdNext.Enabled=0");
        const auto n = std::ptrdiff_t(f().registro.size());
        ASSERT_LT(spento, n);
        EXPECT_LT(descritto, fuoco);
        EXPECT_LT(fuoco, vuota);
        EXPECT_LT(vuota, spento);
        const std::string coda = ". Scrivi il risultato e premi Invio.";
        const std::string& d = f().box().descrizione;
        ASSERT_GT(d.size(), coda.size());
        EXPECT_EQ(d.substr(d.size() - coda.size()), coda);
        const std::string parole = d.substr(0, d.size() - coda.size());
        EXPECT_EQ(f().annunci.size(), annunciato ? 1u : 0u);
        if (annunciato && !f().annunci.empty()) {
            EXPECT_EQ(f().annunci.back(), parole);
        }
        // The words say the problem on screen.
        EXPECT_EQ(parole, problemaInParole(std::stoi(f().e("lblnum2").caption), std::stoi(f().e("lbldeno").caption),
                                           std::stoi(f().e("lblnum1").caption)));
        f().registro.clear();
        f().annunci.clear();
    };
    controlla(false, "first show");
    rispondi(risultato());
    f().invio();
    controlla(false, "Enter on cmdNext");
    rispondi(risultato());
    f().tab(); // from cmdNext to the box
    ASSERT_EQ(f().fuoco, "txtAnswer");
    f().click("cmdNext");
    controlla(true, "clicked with the focus in the box");
}

TEST_F(Partita, AVerdictIsDescribedWithTheScoreBeforeTheFocusReachesIt) {
    avvia();
    rispondi(risultato() + 1);
    f().invio();
    f().registro.clear();
    const int atteso = risultato();
    rispondi(atteso);
    EXPECT_LT(doveInizia("cmdNext.descrizione="), dove("cmdNext.SetFocus"));
    EXPECT_EQ(f().p("cmdNext").descrizione,
              "Esatto, è incredibile!!! Risposte esatte 1, errate 1, totali 2. Premi Invio per un nuovo calcolo.");
    f().invio();
    rispondi(risultato() + 1);
    EXPECT_EQ(f().p("cmdNext").descrizione,
              "Sbagliato!! " + cifre(risultato()) +
                  ". Risposte esatte 1, errate 2, totali 3. Premi Invio per un nuovo calcolo.");
    EXPECT_EQ(f().e("lblScore1").nomeAccessibile, "Risposte errate: 2");
    EXPECT_EQ(f().e("lblScore2").nomeAccessibile, "Risposte totali: 3");
}

TEST_F(Partita, TheBarSaysHowManyPartsAreColoured) {
    avvia();
    for (int n = 0; n < 30; ++n) {
        const auto s = t().stato();
        const BarraFinta& b = f().b(s.caso);
        EXPECT_EQ(f().barreMostrate(), 1);
        EXPECT_EQ(b.descrizione, barraInParole(b.piene(), s.deno));
        EXPECT_EQ(b.piene(), std::stoi(f().e("lblnum2").caption));
        rispondi(risultato());
        f().invio();
    }
}

TEST_F(Partita, TheTimeIsSaidAtFiveMinutesAtOneAndWhenAsked) {
    avvia();
    f().digita("12");
    ticks(1);
    f().f2();
    EXPECT_EQ(f().annunci, std::vector<std::string>{"Mancano 14 minuti e 59 secondi"});
    f().annunci.clear();
    ticks(900 - 1 - 1);
    EXPECT_EQ(f().annunci, (std::vector<std::string>{"Mancano 5 minuti", "Manca 1 minuto"}));
    EXPECT_EQ(f().fuoco, "txtAnswer");
    EXPECT_EQ(f().box().testo, "12"); // nothing typed, nothing judged
    EXPECT_EQ(f().e("lblScore2").caption, "0");
}

// ---- The countdown ----

TEST_F(Partita, EachTickCountsOneSecond) {
    avvia();
    const std::map<int, std::string> attesi{{1, "00:14:59"}, {60, "00:14:00"}, {61, "00:13:59"}, {900, "00:00:00"}};
    for (int k = 1; k <= 900; ++k) {
        f().tick();
        const Conto c = t().stato().conto;
        ASSERT_EQ(c.restanti, 900 - k);
        ASSERT_EQ(c.testo(), f().e("lblconto").caption);
        if (auto a = attesi.find(k); a != attesi.end()) {
            EXPECT_EQ(f().e("lblconto").caption, a->second) << k;
        }
    }
    EXPECT_EQ(dialoghi.chiamate.size(), 2u) << "a dialog before the time-out";
}

struct Scadenza {
    const char* caso;
    std::vector<int> risposte;
    std::vector<std::string> visti; // the dialogs' texts from the time-out on
    bool fine;
};

class ScadenzaTest : public Partita, public ::testing::WithParamInterface<Scadenza> {};

TEST_P(ScadenzaTest, TheTimeOutAsksTellsAndAsksAgain) {
    const Scadenza& s = GetParam();
    avvia();
    ticks(900);
    for (int r : s.risposte) dialoghi.risposte.push_back(r);
    const std::size_t prima = dialoghi.chiamate.size();
    bool finito = false;
    try {
        f().tick();
    } catch (const FineProgramma&) {
        finito = true;
    }
    const std::vector<std::string> visti = visteDa(prima);
    EXPECT_EQ(visti, s.visti);
    EXPECT_EQ(finito, s.fine);
    EXPECT_FALSE(dialoghi.rispostaMancante);
    for (const Chiamata& c : dialoghi.chiamate)
        if (c.prompt == "Tempo scaduto") {
            EXPECT_TRUE(c.titolo.empty() && c.pulsanti == msg::OKOnly);
        }
    if (s.fine) return;
    EXPECT_FALSE(f().t().enabled);
    EXPECT_EQ(piattaforma.beep, 1);
    EXPECT_EQ(f().e("lblconto").caption, "00:00:00");
    EXPECT_EQ(t().stato().conto.restanti, 0);
    ticks(5); // the timer is off: nothing more comes
    EXPECT_EQ(dialoghi.chiamate.size(), prima + visti.size());
    rispondi(risultato()); // and the game goes on
    EXPECT_EQ(f().e("lblScore").caption, "1");
}

INSTANTIATE_TEST_SUITE_P(
    Risposte, ScadenzaTest,
    ::testing::Values(
        Scadenza{"Si", {msg::Yes}, {kDomanda, "Ciao a presto. Ore 0"}, true},
        Scadenza{"NoSi", {msg::No, msg::Yes}, {kDomanda, "Tempo scaduto", kDomanda, "Ciao a presto. Ore 0"}, true},
        Scadenza{"NoNo", {msg::No, msg::No}, {kDomanda, "Tempo scaduto", kDomanda}, false}),
    [](const auto& info) { return std::string(info.param.caso); });

TEST_F(Partita, TheClockCountsUnderThePupilsConfirmation) {
    avvia();
    int aperti = 0, piuAperti = 0;
    dialoghi.mentreAperto = [&](const Chiamata& c) {
        ++aperti;
        piuAperti = std::max(piuAperti, aperti);
        if (c.prompt == kDomanda) ticks(3);
        --aperti;
    };
    dialoghi.risposte.push_back(msg::No);
    f().click("cmdExit");
    EXPECT_EQ(f().e("lblconto").caption, "00:14:57");
    dialoghi.risposte.push_back(msg::No);
    f().chiudi(); // the close button asks the same
    EXPECT_EQ(f().e("lblconto").caption, "00:14:54");
    EXPECT_EQ(piuAperti, 1);
}

class ScadenzaSottoLaConfermaTest : public Partita, public ::testing::WithParamInterface<Scadenza> {};

// The time runs out while the pupil's own confirmation is open: the time-out
// waits until it is closed and runs at the next tick (or not, if the pupil
// left), and two dialogs are never open at once.
TEST_P(ScadenzaSottoLaConfermaTest, TheTimeOutWaitsForThePupilsConfirmation) {
    const Scadenza& s = GetParam();
    avvia();
    ticks(899);
    int aperti = 0, piuAperti = 0;
    dialoghi.mentreAperto = [&](const Chiamata& c) {
        ++aperti;
        piuAperti = std::max(piuAperti, aperti);
        if (c.prompt == kDomanda && aperti == 1 && t().stato().conto.restanti == 1) {
            ticks(3); // 00:00:00, then the ticks that would bring the time-out
            EXPECT_EQ(f().e("lblconto").caption, "00:00:00");
        }
        --aperti;
    };
    dialoghi.risposte.assign(s.risposte.begin(), s.risposte.end());
    const std::size_t prima = dialoghi.chiamate.size();
    bool finito = false;
    try {
        f().click("cmdExit");
        f().tick(); // the first tick after it closes brings the time-out
    } catch (const FineProgramma&) {
        finito = true;
    }
    const std::vector<std::string> visti = visteDa(prima);
    EXPECT_EQ(visti, s.visti);
    EXPECT_EQ(finito, s.fine);
    EXPECT_EQ(piuAperti, 1);
    EXPECT_FALSE(dialoghi.rispostaMancante);
    if (!s.fine) {
        EXPECT_FALSE(f().t().enabled);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Risposte, ScadenzaSottoLaConfermaTest,
    ::testing::Values(
        Scadenza{"NoNoNo", {msg::No, msg::No, msg::No}, {kDomanda, kDomanda, "Tempo scaduto", kDomanda}, false},
        Scadenza{"NoSi", {msg::No, msg::Yes}, {kDomanda, kDomanda, "Ciao a presto. Ore 0"}, true},
        Scadenza{"Si", {msg::Yes}, {kDomanda, "Ciao a presto. Ore 0"}, true}),
    [](const auto& info) { return std::string(info.param.caso); });

// ---- Exit ----

TEST_F(Partita, ExitDeclinedChangesNothing) {
    avvia();
    f().digita("7");
    const auto prima = t().stato();
    const std::string problema = f().e("lblnum1").caption + f().e("lblnum2").caption + f().e("lbldeno").caption;
    f().registro.clear();
    dialoghi.risposte.push_back(msg::No);
    f().click("cmdExit");
    const Chiamata& c = dialoghi.chiamate.back();
    EXPECT_EQ(c.prompt, kDomanda);
    EXPECT_EQ(c.titolo, "Uscire dal programma");
    EXPECT_EQ(c.pulsanti, 292);
    EXPECT_TRUE(f().registro.empty()) << f().registro.front();
    EXPECT_EQ(f().box().testo, "7");
    EXPECT_EQ(t().stato().risultato, prima.risultato);
    EXPECT_EQ(f().e("lblnum1").caption + f().e("lblnum2").caption + f().e("lbldeno").caption, problema);
    f().tick();
    EXPECT_EQ(f().e("lblconto").caption, "00:14:59"); // the clock goes on
}

struct Uscita {
    const char* caso;
    std::function<void(FormaFinta&)> chiede;
};

class UscitaTest : public Partita, public ::testing::WithParamInterface<Uscita> {};

TEST_P(UscitaTest, ConfirmedSaysGoodbyeAndEnds) {
    avvia();
    ticks(55);
    dialoghi.risposte.push_back(msg::Yes);
    const std::size_t prima = dialoghi.chiamate.size();
    EXPECT_THROW(GetParam().chiede(f()), FineProgramma);
    ASSERT_EQ(dialoghi.chiamate.size(), prima + 2);
    EXPECT_EQ(dialoghi.chiamate[prima].prompt, kDomanda);
    const Chiamata& congedo = dialoghi.chiamate[prima + 1];
    EXPECT_EQ(congedo.prompt, "Ciao a presto. Ore 845");
    EXPECT_EQ(congedo.titolo, "Data 18/12/26");
    EXPECT_EQ(congedo.pulsanti, msg::OKOnly);
}

// A right-to-left locale's date keeps its own order after "Data ": it stands
// in its own direction isolate, as the record's texts do.
TEST_F(Partita, TheFarewellsDateIsIsolated) {
    piattaforma.data = "31\u200F/12\u200F/2026"; // Arabic's short date, with its right-to-left marks
    avvia();
    dialoghi.risposte.push_back(msg::Yes);
    EXPECT_THROW(f().click("cmdExit"), FineProgramma);
    EXPECT_EQ(dialoghi.chiamate.back().titolo, "Data \u2068" + piattaforma.data + "\u2069");
}

INSTANTIATE_TEST_SUITE_P(Vie, UscitaTest,
                         ::testing::Values(Uscita{"pulsante", [](FormaFinta& f) { f.click("cmdExit"); }},
                                           Uscita{"chiusura", [](FormaFinta& f) { f.chiudi(); }},
                                           Uscita{"invioSuEsci",
                                                  [](FormaFinta& f) {
                                                      f.tab();
                                                      f.invio();
                                                  }}),
                         [](const auto& info) { return std::string(info.param.caso); });

TEST_F(Partita, NoSecondConfirmationOpensOverOne) {
    avvia();
    int aperti = 0, piuAperti = 0;
    dialoghi.mentreAperto = [&](const Chiamata&) {
        ++aperti;
        piuAperti = std::max(piuAperti, aperti);
        if (aperti == 1) {
            f().chiudi();
            f().click("cmdExit");
        }
        --aperti;
    };
    dialoghi.risposte.push_back(msg::No);
    const std::size_t prima = dialoghi.chiamate.size();
    f().chiudi();
    EXPECT_EQ(dialoghi.chiamate.size(), prima + 1);
    EXPECT_EQ(piuAperti, 1);
}

TEST_F(Partita, ARunTimeErrorEndsTheProgramWithItsMessage) {
    avvia();
    dialoghi.guasto = true;
    f().click("cmdExit");
    EXPECT_EQ(piattaforma.fatali,
              std::vector<std::string>{"Errore di run-time 5: Chiamata di routine o argomento non validi"});
}

// ---- A new game, the caption ----

TEST_F(Partita, ANewGameStartsAgainFromTheNamePrompt) {
    avvia();
    rispondi(risultato());
    ticks(10);
    FormaFinta* vecchia = &f();
    dialoghi.nomi.push_back("Bruno");
    f().click("new");
    // The old window is unloaded at once; the new one comes after the handler.
    EXPECT_TRUE(vecchia->scaricata);
    EXPECT_FALSE(vecchia->visibile);
    EXPECT_FALSE(vecchia->t().enabled);
    EXPECT_EQ(sistema.forme, 1);
    const std::size_t prima = dialoghi.chiamate.size();
    vecchia->registro.clear();
    // Nothing of the old game runs any more, not even what was on its way.
    vecchia->tickInViaggio();
    vecchia->invio();
    vecchia->click("cmdExit");
    vecchia->chiudi();
    EXPECT_TRUE(vecchia->registro.empty());
    EXPECT_EQ(dialoghi.chiamate.size(), prima);
    sistema.esegui();

    ASSERT_EQ(sistema.forme, 2);
    ASSERT_EQ(dialoghi.chiamate.size(), prima + 2);
    EXPECT_EQ(dialoghi.chiamate[prima].prompt, "Come ti chiami?");
    EXPECT_EQ(f().e("lblnome1").caption, "Bruno");
    EXPECT_EQ(f().e("lblconto").caption, "00:15:00");
    for (const char* n : {"lblScore", "lblScore1", "lblScore2"}) EXPECT_EQ(f().e(n).caption, "0") << n;
    EXPECT_EQ(t().stato().punteggio.totale(), 0);
    EXPECT_EQ(f().barreMostrate(), 1);
    rispondi(risultato());
    EXPECT_EQ(f().e("lblScore").caption, "1");
}

// The school's menu file is read at every load of the window: a file the
// teacher changed shows at the next "Nuovo gioco", on every system.
TEST_F(Partita, TheSchoolsTextsAreReadAtEveryNewGame) {
    class ConIlMenu : public CartellaAltrove {
    public:
        ConIlMenu(std::string cartella, std::string menu)
            : CartellaAltrove(macchinaDelSistema(), [cartella] { return cartella; }),
              menu_(std::move(menu)) {}
        std::vector<std::string> percorsiScuola() override { return {menu_}; }

    private:
        std::string menu_;
    };
    const std::filesystem::path file = dir.radice / kFileScuola;
    const auto scrivi = [&](const char* sito) { std::ofstream(file) << "[menu]\nsito=" << sito << "\n"; };
    const auto s = file.u8string();
    ConIlMenu macchina(dir.percorso(), std::string(s.begin(), s.end()));
    scrivi("www.scuola1.example.it");
    dialoghi.nomi = {"Anna", "Bruno"};
    gioco = std::make_unique<Gioco>(sistema, dialoghi, piattaforma, generatore, macchina);
    gioco->avvia();
    ASSERT_EQ(sistema.menu.size(), 5u);
    EXPECT_EQ(sistema.menu[3].testo, "www.scuola1.example.it");
    scrivi("www.scuola2.example.it");
    f().click("new");
    sistema.esegui();
    EXPECT_EQ(sistema.forme, 2);
    EXPECT_EQ(sistema.menu[3].testo, "www.scuola2.example.it");
}

TEST_F(Partita, TheMinimisedCaptionFollowsTheClock) {
    avvia();
    ticks(2);
    f().minimizza(true);
    EXPECT_EQ(f().Caption(), "00:14:58");
    f().tick();
    EXPECT_EQ(f().Caption(), "00:14:57");
    f().minimizza(false);
    EXPECT_EQ(f().Caption(), "Vorbellare");
    f().tick();
    EXPECT_EQ(f().Caption(), "Vorbellare");
}

} // namespace
