// More of what every window system shows alike (the dialogs' kinds and the
// key codes are descrizione_test's): the dialogs' sizes, the menu bar and
// its texts on a bar that cannot wrap, the editing keys, the run-time
// error's words.

#include <gtest/gtest.h>

#include "runtime/errore.h"
#include "window/descrizione.h"
#include "window/menu.h"

using namespace vorbello;

namespace {

TEST(Dialogo, ALineIsHalfTheAreaBetween200And500LessItsMargins) {
    EXPECT_EQ(descrizione::larghezzaRiga(1400), 480);
    EXPECT_EQ(descrizione::larghezzaRiga(600), 280);
    EXPECT_EQ(descrizione::larghezzaRiga(300), 180);
    EXPECT_EQ(descrizione::larghezzaRiga(2800, 2.0), 960); // 192 DPI
    EXPECT_GT(descrizione::larghezzaTitolo(150), 150 + 130);
    EXPECT_EQ(descrizione::larghezzaTitolo(150, 2.0) - descrizione::larghezzaTitolo(150), 130);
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

TEST(Tasti, CtrlWithVZXOrCAreTheBoxsEditingKeys) {
    EXPECT_EQ(descrizione::modificaDi(descrizione::codiceCtrl('V')), descrizione::Modifica::Incolla);
    EXPECT_EQ(descrizione::modificaDi(descrizione::codiceCtrl('Z')), descrizione::Modifica::Annulla);
    EXPECT_EQ(descrizione::modificaDi(descrizione::codiceCtrl('X')), descrizione::Modifica::Taglia);
    EXPECT_EQ(descrizione::modificaDi(descrizione::codiceCtrl('C')), descrizione::Modifica::Copia);
    EXPECT_EQ(descrizione::modificaDi(descrizione::codiceCtrl('A')), descrizione::Modifica::Nessuna);
    EXPECT_EQ(descrizione::modificaDi('7'), descrizione::Modifica::Nessuna);
}

TEST(Errore, ItsWordsWithAndWithoutANumber) {
    EXPECT_EQ(ErroreRuntime(6, "Overflow").messaggio(), "Errore di run-time 6: Overflow");
    EXPECT_EQ(ErroreRuntime::messaggioErrore(0, "CreateWindowExW"), "Errore di run-time: CreateWindowExW");
    EXPECT_EQ(ErroreRuntime::messaggioErrore(0, {}), "Errore di run-time");
}

} // namespace
