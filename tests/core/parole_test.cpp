#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "exercises/parole.h"
#include "exercises/problema.h"
#include "runtime/generatore.h"

using namespace vorbello;

struct CasoFrazione {
    int nume, deno;
    const char* parole;
};
class FrazioneTest : public ::testing::TestWithParam<CasoFrazione> {};

TEST_P(FrazioneTest, IsSaidWithACardinalAndAnOrdinal) {
    EXPECT_EQ(frazioneInParole(GetParam().nume, GetParam().deno), GetParam().parole);
}

INSTANTIATE_TEST_SUITE_P(Tabella, FrazioneTest,
                         ::testing::Values(CasoFrazione{1, 2, "un mezzo"}, CasoFrazione{2, 2, "due mezzi"},
                                           CasoFrazione{1, 3, "un terzo"}, CasoFrazione{2, 3, "due terzi"},
                                           CasoFrazione{3, 4, "tre quarti"}, CasoFrazione{4, 5, "quattro quinti"},
                                           CasoFrazione{5, 6, "cinque sesti"}, CasoFrazione{1, 7, "un settimo"},
                                           CasoFrazione{7, 8, "sette ottavi"}, CasoFrazione{6, 9, "sei noni"},
                                           CasoFrazione{8, 9, "otto noni"}, CasoFrazione{1, 10, "un decimo"},
                                           CasoFrazione{9, 10, "nove decimi"}, CasoFrazione{10, 10, "dieci decimi"}));

TEST(FrazioneTest, OutsideTheGamesFractionsIsAFault) {
    for (auto [nume, deno] : {std::pair{0, 4}, {11, 10}, {1, 1}, {1, 11}, {-1, 3}})
        EXPECT_THROW(frazioneInParole(nume, deno), std::logic_error) << nume << "/" << deno;
}

TEST(ProblemaInParole, SaysTheWholeProblem) {
    EXPECT_EQ(problemaInParole(6, 9, 36), "Calcola i sei noni di 36");
    EXPECT_EQ(problemaInParole(1, 3, 36), "Calcola un terzo di 36");
    EXPECT_EQ(problemaInParole(1, 2, 180), "Calcola un mezzo di 180");
}

// Whatever the generator draws can be said.
TEST(ProblemaInParole, EveryProblemTheGameDrawsCanBeSaid) {
    Generatore g(20261218);
    for (int k = 0; k < 20'000; ++k) {
        const Problema p = estraiProblema(g, estraiSeme(g));
        const std::string parole = problemaInParole(p.nume, p.deno, p.intero);
        ASSERT_EQ(parole.substr(parole.size() - std::to_string(p.intero).size() - 4), " di " + std::to_string(p.intero))
            << parole;
    }
}

TEST(PunteggioInParole, NamesEachCounter) {
    EXPECT_EQ(punteggioInParole(Punteggio{3, 1}), "Risposte esatte 3, errate 1, totali 4");
    EXPECT_EQ(punteggioInParole(Punteggio{32767, 32767}), "Risposte esatte 32767, errate 32767, totali 65534");
}
