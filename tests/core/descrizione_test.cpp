// The description a front end draws the dialogs and keys from.

#include <gtest/gtest.h>

#include "runtime/dialoghi.h"
#include "window/descrizione.h"

using namespace vorbello;
using namespace vorbello::descrizione;

TEST(Descrizione, TheExitConfirmationDefaultsToNoAndEscapeIsNo) {
    const Dialogo d =
        msgBox("Vuoi veramente lasciarmi  ?", msg::YesNo + msg::Question + msg::DefaultButton2, "Uscire dal programma");
    ASSERT_EQ(d.pulsanti.size(), 2u);
    EXPECT_EQ(d.pulsanti[0].testo, "&S\xC3\xAC");
    EXPECT_EQ(d.pulsanti[0].codice, msg::Yes);
    EXPECT_EQ(d.pulsanti[1].codice, msg::No);
    EXPECT_EQ(d.predefinito, 1);
    EXPECT_EQ(d.fuga, 1);
    EXPECT_EQ(d.icona, Icona::Domanda);
    EXPECT_EQ(d.titolo, "Uscire dal programma");
    EXPECT_EQ(msgBox("?", msg::YesNo, "").predefinito, 0);
}

TEST(Descrizione, AMessageHasOkAndTheApplicationsTitle) {
    const Dialogo d = msgBox("Tempo scaduto", msg::OKOnly + msg::Exclamation, "");
    ASSERT_EQ(d.pulsanti.size(), 1u);
    EXPECT_EQ(d.pulsanti[0].codice, msg::OK);
    EXPECT_EQ(d.fuga, 0);
    EXPECT_EQ(d.titolo, disegno::kTitoloApplicazione);
    EXPECT_EQ(d.icona, Icona::Avviso);
    EXPECT_FALSE(d.campo);
}

TEST(Descrizione, TheNamePromptHasAFieldOkAndAnnulla) {
    const Dialogo d = inputBox("Come ti chiami?", "");
    EXPECT_TRUE(d.campo);
    ASSERT_EQ(d.pulsanti.size(), 2u);
    EXPECT_EQ(d.pulsanti[1].testo, "&Annulla");
    EXPECT_EQ(d.pulsanti[d.predefinito].codice, msg::OK);
    EXPECT_EQ(d.pulsanti[*d.fuga].codice, kAnnulla);
}

TEST(Descrizione, AccessKeys) {
    struct Caso {
        const char* caption;
        const char* testo;
        std::size_t indice;
        char lettera;
    };
    const Caso casi[] = {
        {"&Nuovo calcolo", "Nuovo calcolo", 0, 'n'},
        {"E&xit", "Exit", 1, 'x'},
        {"Tom && Jerry", "Tom & Jerry", std::string::npos, 0},
        {"fine&", "fine&", std::string::npos, 0},
    };
    for (const Caso& c : casi) {
        const Accesso a = accesso(c.caption);
        EXPECT_EQ(a.testo, c.testo) << c.caption;
        EXPECT_EQ(a.indice, c.indice) << c.caption;
        EXPECT_EQ(a.lettera, c.lettera) << c.caption;
    }
}

TEST(Descrizione, KeyCodes) {
    EXPECT_EQ(codiceInvio(false, false), 13);
    EXPECT_EQ(codiceInvio(true, false), 10);
    EXPECT_EQ(codiceInvio(false, true), -1);
    EXPECT_EQ(codiceCtrl('v'), 22);
    EXPECT_EQ(codiceCtrl('A'), 1);
    EXPECT_EQ(codiceCtrl('5'), -1);
    EXPECT_EQ(codiceCarattere(U'7'), '7');
    EXPECT_EQ(codiceCarattere(U'\u00E8'), 0xE8);
    EXPECT_EQ(codiceCarattere(U'\U0001F600'), '?');
}

TEST(Descrizione, FontsStandInByTheirHeirThenTheFreeFace) {
    const Sostituti ms = sostitutiDi("MS Sans Serif");
    EXPECT_EQ(ms.erede, "Microsoft Sans Serif");
    EXPECT_EQ(ms.libero, "Liberation Sans");
    EXPECT_EQ(sostituti("MS Sans Serif"),
              (std::vector<std::string>{"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "sans-serif"}));
    EXPECT_EQ(sostituti("Times New Roman"), (std::vector<std::string>{"Times New Roman", "Liberation Serif", "serif"}));
    EXPECT_EQ(sostitutiDi("Arial Black").libero, "DejaVu Sans");
    // A face the design does not name has no stand-in but the generic one.
    EXPECT_EQ(sostituti("Comic Sans MS"), (std::vector<std::string>{"Comic Sans MS", "sans-serif"}));
}

TEST(Descrizione, EveryDesignFontEndsInAGenericFamily) {
    for (const disegno::Controllo& c : disegno::kControlli) {
        const auto lista = sostituti(c.carattere.nome);
        ASSERT_FALSE(lista.empty());
        EXPECT_EQ(lista.front(), c.carattere.nome);
        EXPECT_TRUE(lista.back() == "sans-serif" || lista.back() == "serif") << c.carattere.nome;
    }
    ASSERT_NE(facce("cmdNext"), nullptr);
    EXPECT_STREQ(facce("cmdNext")->normale, "faccia_sorride");
    EXPECT_STREQ(facce("cmdNext")->disabilitata, "faccia_seria");
    EXPECT_STREQ(facce("cmdNext")->premuta, "faccia_ride");
    ASSERT_NE(facce("cmdExit"), nullptr);
    EXPECT_STREQ(facce("cmdExit")->premuta, "divieto");
    EXPECT_EQ(facce("lblnome"), nullptr);
}
