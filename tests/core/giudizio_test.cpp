#include <gtest/gtest.h>

#include "exercises/giudizio.h"

using namespace vorbello;

namespace {

struct CasoTasto {
    int codice;
    Tasto atteso;
};
class FiltroTest : public ::testing::TestWithParam<CasoTasto> {};
TEST_P(FiltroTest, LetsOnlyDigitsAndBackspaceThrough) {
    EXPECT_EQ(filtraTasto(Intero16(GetParam().codice)), GetParam().atteso) << GetParam().codice;
}
INSTANTIATE_TEST_SUITE_P(
    Tabella, FiltroTest,
    ::testing::Values(CasoTasto{'0', Tasto::Passa}, CasoTasto{'5', Tasto::Passa}, CasoTasto{'9', Tasto::Passa},
                      CasoTasto{8, Tasto::Passa}, CasoTasto{13, Tasto::Giudica}, CasoTasto{'a', Tasto::Annulla},
                      CasoTasto{'Z', Tasto::Annulla}, CasoTasto{' ', Tasto::Annulla}, CasoTasto{'-', Tasto::Annulla},
                      CasoTasto{'.', Tasto::Annulla}, CasoTasto{',', Tasto::Annulla}, CasoTasto{22, Tasto::Annulla},
                      CasoTasto{'/', Tasto::Annulla}, CasoTasto{':', Tasto::Annulla}, CasoTasto{0, Tasto::Annulla},
                      CasoTasto{10, Tasto::Annulla}, CasoTasto{27, Tasto::Annulla}, CasoTasto{0xE8, Tasto::Annulla}));

struct CasoAmmesso {
    const char* testo;
    bool atteso;
};
class AmmessoTest : public ::testing::TestWithParam<CasoAmmesso> {};
TEST_P(AmmessoTest, AcceptsAtMostFourDigits) {
    EXPECT_EQ(testoAmmesso(GetParam().testo), GetParam().atteso) << GetParam().testo;
}
INSTANTIATE_TEST_SUITE_P(Tabella, AmmessoTest,
                         ::testing::Values(CasoAmmesso{"", true}, CasoAmmesso{"7", true}, CasoAmmesso{"1234", true},
                                           CasoAmmesso{"0018", true}, CasoAmmesso{"12345", false},
                                           CasoAmmesso{"12a", false}, CasoAmmesso{" 1", false},
                                           CasoAmmesso{"-1", false}, CasoAmmesso{"1.5", false},
                                           CasoAmmesso{"\xD9\xA1", false}));

struct CasoGiudizio {
    const char* testo;
    int risultato;
    bool esatto;
    const char* messaggio;
};
class GiudizioTest : public ::testing::TestWithParam<CasoGiudizio> {};

TEST_P(GiudizioTest, JudgesAndCounts) {
    const auto& c = GetParam();
    Punteggio punti{3, 2};
    const Verdetto v = giudica(c.testo, Intero16(c.risultato), punti);
    EXPECT_EQ(v.esatto, c.esatto);
    EXPECT_EQ(v.messaggio, c.messaggio);
    EXPECT_EQ(v.colore, c.esatto ? Colore{0xFF0000} : Colore{0x0000FF});
    EXPECT_EQ(punti.esatte, c.esatto ? 4 : 3);
    EXPECT_EQ(punti.errate, c.esatto ? 2 : 3);
    EXPECT_EQ(punti.totale(), 6);
}

INSTANTIATE_TEST_SUITE_P(Tabella, GiudizioTest,
                         ::testing::Values(CasoGiudizio{"18", 18, true, "Esatto, è incredibile!!!"},
                                           CasoGiudizio{"0018", 18, true, "Esatto, è incredibile!!!"},
                                           CasoGiudizio{"", 0, true, "Esatto, è incredibile!!!"},
                                           CasoGiudizio{"0", 0, true, "Esatto, è incredibile!!!"},
                                           CasoGiudizio{"", 5, false, "Sbagliato!! 5"},
                                           CasoGiudizio{"17", 18, false, "Sbagliato!! 18"},
                                           CasoGiudizio{"99999", 90, false, "Sbagliato!! 90"},
                                           CasoGiudizio{"32768", 8, false, "Sbagliato!! 8"},
                                           CasoGiudizio{"1e9", 2, false, "Sbagliato!! 2"},
                                           CasoGiudizio{"32767", 2, false, "Sbagliato!! 2"}));

TEST(Punteggio, CountersStopAtTheirLargestValueInsteadOfOverflowing) {
    Punteggio punti{32767, 32767};
    EXPECT_NO_THROW(giudica("1", 1, punti));
    EXPECT_NO_THROW(giudica("2", 1, punti));
    EXPECT_EQ(punti.esatte, 32767);
    EXPECT_EQ(punti.errate, 32767);
    EXPECT_EQ(punti.totale(), 65534);
}

} // namespace
