// The game's description of what every window system shows alike: the
// dialogs' kinds and sizes, the menu bar and its texts on a bar that cannot
// wrap, the answer box's key codes, the run-time error's words.

#include <gtest/gtest.h>

#include "runtime/errore.h"
#include "window/dialogo.h"
#include "window/menu.h"
#include "window/tasti.h"

using namespace vorbello;

namespace {

struct CasoDialogo {
    const char* nome;
    int pulsanti;
    std::vector<std::string> testi; // the buttons, left to right
    std::vector<int> risposte;
    std::size_t predefinito, escape;
    dialogo::Icona icona;
};
void PrintTo(const CasoDialogo& c, std::ostream* os) { *os << c.nome; }
class DialogoTest : public ::testing::TestWithParam<CasoDialogo> {};

TEST_P(DialogoTest, HasItsButtonsDefaultEscapeAndIcon) {
    const CasoDialogo& c = GetParam();
    const dialogo::Tipo t = dialogo::msgBox(c.pulsanti);
    std::vector<std::string> testi;
    std::vector<int> risposte;
    for (const dialogo::Bottone& b : t.bottoni) {
        testi.push_back(b.testo);
        risposte.push_back(b.risposta);
    }
    EXPECT_EQ(testi, c.testi);
    EXPECT_EQ(risposte, c.risposte);
    EXPECT_EQ(t.predefinito, c.predefinito);
    EXPECT_EQ(t.escape, c.escape);
    EXPECT_EQ(t.icona, c.icona);
    EXPECT_FALSE(t.campo);
}

INSTANTIATE_TEST_SUITE_P(
    Tabella, DialogoTest,
    ::testing::Values(
        CasoDialogo{"saluto", msg::OKOnly, {"&OK"}, {msg::OK}, 0, 0, dialogo::Icona::Nessuna},
        CasoDialogo{"conferma",
                    msg::YesNo + msg::Question + msg::DefaultButton2,
                    {"&S\xC3\xAC", "&No"},
                    {msg::Yes, msg::No},
                    1,
                    1,
                    dialogo::Icona::Domanda},
        CasoDialogo{
            "si_predefinito", msg::YesNo, {"&S\xC3\xAC", "&No"}, {msg::Yes, msg::No}, 0, 1, dialogo::Icona::Nessuna},
        CasoDialogo{"avviso", msg::Exclamation, {"&OK"}, {msg::OK}, 0, 0, dialogo::Icona::Avviso},
        CasoDialogo{"errore", msg::Critical, {"&OK"}, {msg::OK}, 0, 0, dialogo::Icona::Errore}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(Dialogo, TheInputBoxAcceptsByDefaultAndEscapeRefuses) {
    const dialogo::Tipo t = dialogo::inputBox();
    EXPECT_TRUE(t.campo);
    EXPECT_EQ(t.bottonePredefinito().risposta, dialogo::kAccetta);
    EXPECT_EQ(dialogo::senzaAccesso(t.bottoneEscape().testo), "Annulla");
    EXPECT_NE(dialogo::kAccetta, dialogo::kRifiuta);
}

TEST(Dialogo, AccessKeysAndTitles) {
    EXPECT_EQ(dialogo::senzaAccesso("&S\xC3\xAC"), "S\xC3\xAC");
    EXPECT_EQ(dialogo::tastoAccesso("&S\xC3\xAC"), 's');
    EXPECT_EQ(dialogo::tastoAccesso("Rossi && Bianchi"), 0);
    EXPECT_EQ(dialogo::titolo(""), "Vorbello");
    EXPECT_EQ(dialogo::titolo("Uscire dal programma"), "Uscire dal programma");
}

TEST(Dialogo, ALineIsHalfTheAreaBetween200And500LessItsMargins) {
    EXPECT_EQ(dialogo::larghezzaRiga(1400), 480);
    EXPECT_EQ(dialogo::larghezzaRiga(600), 280);
    EXPECT_EQ(dialogo::larghezzaRiga(300), 180);
    EXPECT_EQ(dialogo::larghezzaRiga(2800, 2.0), 960); // 192 DPI
    EXPECT_GT(dialogo::larghezzaTitolo(150), 150 + 130);
    EXPECT_EQ(dialogo::larghezzaTitolo(150, 2.0) - dialogo::larghezzaTitolo(150), 130);
}

// ---- The menu bar ----

TEST(Menu, ItemsInTheirOrderWithTheSchoolsTexts) {
    TestiScuola testi;
    testi.scuola = "Scuola Collodi";
    const disegno::Menu m = disegno::menuFinestra(testi);
    std::vector<std::string> nomi;
    for (const disegno::Voce& v : m) nomi.push_back(v.nome);
    EXPECT_EQ(nomi, (std::vector<std::string>{"credito", "new", "scuola", "sito", "insegnante"}));
    ASSERT_EQ(m[0].elenco.size(), 1u);
    EXPECT_EQ(m[0].elenco[0].testo, testi.recapito);
    EXPECT_EQ(m[2].testo, "Scuola Collodi");
    for (const disegno::Voce& v : m) EXPECT_EQ(v.comando, v.nome == "new") << v.nome;
}

// One pixel a letter, and ten for an item's margins.
int unPixelALettera(std::string_view t) {
    int n = 10;
    for (unsigned char c : t) n += (c & 0xC0) != 0x80;
    return n;
}

TEST(Menu, TextsThatFitAreLeftWhole) {
    const disegno::Menu m = disegno::menuFinestra({});
    int totale = 0;
    for (const disegno::Voce& v : m) totale += unPixelALettera(v.testo);
    std::vector<std::string> intere;
    for (const disegno::Voce& v : m) intere.push_back(v.testo);
    EXPECT_EQ(disegno::testiCheStanno(m, totale, unPixelALettera), intere);
}

TEST(Menu, LongTextsAreCutTheLongestFirstUntilTheyFit) {
    TestiScuola testi;
    testi.scuola = "Istituto Comprensivo Statale \"Carlo Collodi\" di Firenze";
    testi.sito = "https://www.istitutocomprensivocollodi.example.edu.it/";
    testi.insegnante = "maestra.annamaria.rossi@istitutocollodi.example.it";
    const disegno::Menu m = disegno::menuFinestra(testi);
    const int larghezza = 150;
    const std::vector<std::string> corti = disegno::testiCheStanno(m, larghezza, unPixelALettera);
    ASSERT_EQ(corti.size(), m.size());
    int totale = 0;
    for (const std::string& t : corti) totale += unPixelALettera(t);
    EXPECT_LE(totale, larghezza);
    EXPECT_EQ(corti[1], "Nuovo gioco"); // short already
    for (std::size_t k : {2u, 3u, 4u}) {
        EXPECT_EQ(corti[k].substr(corti[k].size() - 3), "\xE2\x80\xA6") << corti[k];
        EXPECT_EQ(m[k].testo.rfind(corti[k].substr(0, corti[k].size() - 3), 0), 0u) << corti[k];
    }
}

TEST(Menu, NoTextGoesBelowItsShortestForm) {
    const disegno::Menu m = disegno::menuFinestra({});
    for (const std::string& t : disegno::testiCheStanno(m, 0, unPixelALettera))
        EXPECT_GE(unPixelALettera(t) - 10, int(disegno::kMinimoVoce)) << t;
}

// ---- Key codes and the run-time error ----

TEST(Tasti, CodesAsEveryWindowSystemGivesThem) {
    EXPECT_EQ(tasti::codiceInvio(false, false), 13);
    EXPECT_EQ(tasti::codiceInvio(true, false), 10);
    EXPECT_EQ(tasti::codiceInvio(false, true), tasti::kNessuno);
    EXPECT_EQ(tasti::codiceCtrl('V'), 22);
    EXPECT_EQ(tasti::codiceCarattere(0x7FFF), 0x7FFF);
    EXPECT_EQ(tasti::codiceCarattere(0x8000), '?');
    EXPECT_EQ(tasti::codiceCarattere(0xE8), 0xE8);
    EXPECT_EQ(tasti::modificaDi(22), tasti::Modifica::Incolla);
    EXPECT_EQ(tasti::modificaDi(26), tasti::Modifica::Annulla);
    EXPECT_EQ(tasti::modificaDi(1), tasti::Modifica::Nessuna);
}

TEST(Errore, ItsWordsWithAndWithoutANumber) {
    EXPECT_EQ(ErroreRuntime(6, "Overflow").messaggio(), "Errore di run-time 6: Overflow");
    EXPECT_EQ(ErroreRuntime::messaggioErrore(0, "CreateWindowExW"), "Errore di run-time: CreateWindowExW");
    EXPECT_EQ(ErroreRuntime::messaggioErrore(0, {}), "Errore di run-time");
}

} // namespace
