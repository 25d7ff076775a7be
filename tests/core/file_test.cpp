// A path in a message: shortened in its middle when it is too long, so that
// its start, its file name and what follows it always show.

#include <gtest/gtest.h>

#include "runtime/file.h"

using namespace vorbello;

namespace {

#define E_GRAVE "\xC3\xA8"
#define PUNTINI "\xE2\x80\xA6"

struct CasoPercorso {
    const char* nome;
    std::string percorso;
    std::size_t massimo;
    std::string atteso;
};
void PrintTo(const CasoPercorso& c, std::ostream* os) { *os << c.nome; }
class PercorsoBreve : public ::testing::TestWithParam<CasoPercorso> {};

TEST_P(PercorsoBreve, KeepsTheStartAndTheWholeName) {
    EXPECT_EQ(percorsoBreve(GetParam().percorso, '/', GetParam().massimo), GetParam().atteso);
}

std::string ripeti(std::string_view s, int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += s;
    return r;
}

INSTANTIATE_TEST_SUITE_P(
    Tabella, PercorsoBreve,
    ::testing::Values(
        CasoPercorso{"corto", "/var/games/vorbello/mirtal.txt", 120, "/var/games/vorbello/mirtal.txt"},
        CasoPercorso{"giusto", "/scuola/quinta/mirtal.txt", 25, "/scuola/quinta/mirtal.txt"},
        CasoPercorso{"un_carattere_di_troppo", "/scuola/quinta/mirtal.txt", 24, "/scuol" PUNTINI "quinta/mirtal.txt"},
        CasoPercorso{"cartella_lunga", "/scuola/classi/quinta/vorbello/mirtal.txt", 20,
                     "/scu" PUNTINI "ello/mirtal.txt"},
        CasoPercorso{"cartella_con_separatore_finale", "/scuola/classi/quinta/vorbello/", 20,
                     "/scuo" PUNTINI "inta/vorbello/"},
        CasoPercorso{"nome_lungo", "/var/games/" + std::string(150, 'n') + ".txt", 120,
                     PUNTINI "/" + std::string(150, 'n') + ".txt"},
        CasoPercorso{"nome_che_riempie", "/var/" + std::string(20, 'n'), 22, PUNTINI "/" + std::string(20, 'n')},
        CasoPercorso{"solo_un_nome", std::string(200, 'n'), 120, std::string(200, 'n')},
        CasoPercorso{"lettere_di_piu_byte",
                     "/" + ripeti(E_GRAVE, 100) +
                         "/citt"
                         "\xC3\xA0"
                         ".txt",
                     20, "/" + ripeti(E_GRAVE, 4) + PUNTINI + ripeti(E_GRAVE, 4) + "/citt\xC3\xA0.txt"},
        CasoPercorso{"lettere_di_quattro_byte", "/" + ripeti("\xF0\x9F\x98\x80", 50) + "/a.txt", 10,
                     "/\xF0\x9F\x98\x80" PUNTINI "\xF0\x9F\x98\x80/a.txt"},
        CasoPercorso{"byte_non_validi", std::string(30, '\xFF') + "/a.txt", 10, "\xFF\xFF" PUNTINI "\xFF/a.txt"},
        CasoPercorso{"sequenza_troncata", "/\xC3/" + std::string(20, 'x') + "/a.txt", 10, "/\xC3" PUNTINI "x/a.txt"}),
    [](const auto& info) { return std::string(info.param.nome); });

// A backslash separates a path's parts where it is the system's separator
// (Windows, where "/" does too); elsewhere it is a letter of a name like any
// other.
TEST(PercorsoBreveTest, TheSystemsSeparator) {
    const std::string percorso = "C:\\Scuola\\Classi\\Quinta\\mirtal.txt";
    EXPECT_EQ(percorsoBreve(percorso, '\\', 20), "C:\\S" PUNTINI "inta\\mirtal.txt");
    EXPECT_EQ(percorsoBreve("C:/Scuola/Classi/Quinta/mirtal.txt", '\\', 20), "C:/S" PUNTINI "inta/mirtal.txt");
    EXPECT_EQ(percorsoBreve(percorso, '/', 20), percorso);
    EXPECT_EQ(percorsoBreve("/scuola/classi/quinta/a\\b.txt", '/', 16), "/scu" PUNTINI "nta/a\\b.txt");
}

// The default is long enough for the paths a school has, whole.
TEST(PercorsoBreveTest, TheUsualPathsShowWhole) {
    const std::string percorso = "C:\\Users\\maestra.rossi\\Documents\\Scuola Primaria Carlo Collodi\\Classe quinta B\\"
                                 "nmirtal.txt";
    EXPECT_EQ(percorsoBreve(percorso, '\\'), percorso);
    const std::string lungo = "/home/" + std::string(300, 'x') + "/nmirtal.txt";
    const std::string breve = percorsoBreve(lungo, '/');
    EXPECT_EQ(breve.size(), kMassimoPercorsoMessaggio - 1 + std::string_view(PUNTINI).size());
    EXPECT_TRUE(breve.ends_with("x/nmirtal.txt")) << breve;
    EXPECT_TRUE(breve.starts_with("/home/x")) << breve;
}

#undef E_GRAVE
#undef PUNTINI

} // namespace
