#include <gtest/gtest.h>

#include "runtime/esterno.h"

using namespace vorbello;

namespace {

struct CasoEsterno {
    const char* nome;
    std::string testo;
    std::string atteso;
};
class IsolatoTest : public ::testing::TestWithParam<CasoEsterno> {};

#define FSI "\xE2\x81\xA8"
#define PDI "\xE2\x81\xA9"
#define RLO "\xE2\x80\xAE"
#define RLI "\xE2\x81\xA7"
#define RLM "\xE2\x80\x8F"

TEST_P(IsolatoTest, KeepsTheTextInsideItsOwnIsolate) { EXPECT_EQ(isolato(GetParam().testo), GetParam().atteso); }

INSTANTIATE_TEST_SUITE_P(
    Tabella, IsolatoTest,
    ::testing::Values(CasoEsterno{"latino", "Anna", "Anna"},
                      CasoEsterno{"accenti", "Nicol\xC3\xB2 \xC3\x89lise", "Nicol\xC3\xB2 \xC3\x89lise"},
                      CasoEsterno{"punti", "120\r\n", "120\r\n"},
                      CasoEsterno{"euro_e_cinese", "\xE2\x82\xAC \xE4\xB8\xAD", "\xE2\x82\xAC \xE4\xB8\xAD"},
                      CasoEsterno{"vuoto", "", ""},
                      CasoEsterno{"ebraico", "\xD7\xA9\xD7\xA8\xD7\x94", FSI "\xD7\xA9\xD7\xA8\xD7\x94" PDI},
                      CasoEsterno{"arabo_e_cifre", "\xD9\x84\xD9\x8A\xD9\x84\xD9\x89 7",
                                  FSI "\xD9\x84\xD9\x8A\xD9\x84\xD9\x89 7" PDI},
                      CasoEsterno{"forzatura_non_chiusa", RLO "anna", FSI RLO "anna" PDI},
                      CasoEsterno{"segno_invisibile", "Anna" RLM, FSI "Anna" RLM PDI},
                      CasoEsterno{"chiusura_orfana", PDI RLO "anna", FSI RLO "anna" PDI},
                      CasoEsterno{"isolato_proprio", RLI "x" PDI "y", FSI RLI "x" PDI "y" PDI},
                      CasoEsterno{"due_chiusure", RLI "x" PDI PDI RLO "y", FSI RLI "x" PDI RLO "y" PDI},
                      CasoEsterno{"byte_non_validi", "a\xFF" RLO, FSI "a\xFF" RLO PDI}),
    [](const auto& info) { return std::string(info.param.nome); });

#undef FSI
#undef PDI
#undef RLO
#undef RLI
#undef RLM

} // namespace

struct CasoBreve {
    std::string testo;
    std::size_t massimo;
    std::string atteso;
};
class TestoBreveTest : public ::testing::TestWithParam<CasoBreve> {};

TEST_P(TestoBreveTest, KeepsOneShortLine) {
    EXPECT_EQ(testoBreve(GetParam().testo, GetParam().massimo), GetParam().atteso);
}

INSTANTIATE_TEST_SUITE_P(Tabella, TestoBreveTest,
                         ::testing::Values(CasoBreve{"Scuola Primaria Collodi", 60, "Scuola Primaria Collodi"},
                                           CasoBreve{"  Via Roma 1\r\nFirenze\t", 60, "Via Roma 1  Firenze"},
                                           CasoBreve{"abcdef", 4, "abcd\xE2\x80\xA6"}, CasoBreve{"abcd", 4, "abcd"},
                                           // Cut between code points, never inside one: "città" is five of them.
                                           CasoBreve{"citt\xC3\xA0 di mare", 5, "citt\xC3\xA0\xE2\x80\xA6"},
                                           CasoBreve{"\n\t ", 60, ""},
                                           CasoBreve{"riga\xE2\x80\xA8seconda", 60, "riga seconda"},
                                           CasoBreve{"\xFF\xFEok", 60, "\xFF\xFEok"}));
