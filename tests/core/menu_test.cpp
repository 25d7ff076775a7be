// The school's menu file as the Windows installer writes it, and as the
// game reads it back.

#include <filesystem>
#include <fstream>
#include <random>

#include <gtest/gtest.h>

#include "installer/menu.h"
#include "records/scuola.h"
#include "runtime/codifica.h"
#include "runtime/file.h"
#include "tests/core/percorsi.h"

using namespace vorbello;
namespace fs = std::filesystem;

namespace {

// The four values in the file's order: recapito, scuola, sito, insegnante.
struct CasoScritturaMenu {
    const char* nome;
    std::array<std::u16string, 4> valori;
    std::u16string atteso;
};
void PrintTo(const CasoScritturaMenu& c, std::ostream* os) { *os << c.nome; }
class ScritturaMenuTest : public ::testing::TestWithParam<CasoScritturaMenu> {};

TEST_P(ScritturaMenuTest, WritesOneLinePerValueGiven) { EXPECT_EQ(testoMenu(GetParam().valori), GetParam().atteso); }

INSTANTIATE_TEST_SUITE_P(
    Tabella, ScritturaMenuTest,
    ::testing::Values(
        CasoScritturaMenu{"tutte",
                          {u"055 123456", u"Scuola Collodi", u"www.collodi.it", u"maestra@collodi.it"},
                          u"[menu]\r\nrecapito=055 123456\r\nscuola=Scuola Collodi\r\nsito=www.collodi.it\r\n"
                          u"insegnante=maestra@collodi.it\r\n"},
        CasoScritturaMenu{"nessuna", {}, u""},
        CasoScritturaMenu{"solo_alcune",
                          {u"", u"Scuola Collodi", u"", u"Maestra Rossi"},
                          u"[menu]\r\nscuola=Scuola Collodi\r\ninsegnante=Maestra Rossi\r\n"},
        CasoScritturaMenu{
            "segni_tenuti", {u"", u" a=b; \"c\" [d] #e ", u"", u""}, u"[menu]\r\nscuola= a=b; \"c\" [d] #e \r\n"},
        CasoScritturaMenu{"a_capo_diventa_spazio",
                          {u"", u"Scuola\r\nsito=altro", u"x\ny", u""},
                          u"[menu]\r\nscuola=Scuola  sito=altro\r\nsito=x y\r\n"}),
    [](const auto& info) { return std::string(info.param.nome); });

struct CasoUtf8DaUtf16 {
    const char* nome;
    std::u16string testo;
    std::string atteso;
};
void PrintTo(const CasoUtf8DaUtf16& c, std::ostream* os) { *os << c.nome; }
class Utf8DaUtf16Test : public ::testing::TestWithParam<CasoUtf8DaUtf16> {};

TEST_P(Utf8DaUtf16Test, EncodesEveryCharacter) { EXPECT_EQ(utf8DaUtf16(GetParam().testo), GetParam().atteso); }

INSTANTIATE_TEST_SUITE_P(
    Tabella, Utf8DaUtf16Test,
    ::testing::Values(CasoUtf8DaUtf16{"ascii", u"Anna 12", "Anna 12"},
                      CasoUtf8DaUtf16{"due_byte", u"citt\u00E0 \u00D1", "citt\xC3\xA0 \xC3\x91"},
                      CasoUtf8DaUtf16{"tre_byte", u"\u2014\u20AC", "\xE2\x80\x94\xE2\x82\xAC"},
                      CasoUtf8DaUtf16{"coppia_surrogata", u"\U0001F600", "\xF0\x9F\x98\x80"},
                      CasoUtf8DaUtf16{"alto_solo_in_fondo", std::u16string(u"a") + char16_t(0xD83D), "a\xEF\xBF\xBD"},
                      CasoUtf8DaUtf16{"alto_seguito_da_lettera", std::u16string{char16_t(0xD83D), u'b'},
                                      "\xEF\xBF\xBD"
                                      "b"},
                      CasoUtf8DaUtf16{"basso_solo", std::u16string{char16_t(0xDE00), u'c'},
                                      "\xEF\xBF\xBD"
                                      "c"}),
    [](const auto& info) { return std::string(info.param.nome); });

// The file the installer writes, read by the game's own reader.
TestiScuola rilette(const std::array<std::u16string, 4>& valori) {
    std::random_device caso;
    const fs::path cartella = fs::temp_directory_path() / ("vorbello-installatore-" + std::to_string(caso()));
    fs::create_directories(cartella);
    std::ofstream(cartella / kFileScuola, std::ios::binary) << utf8DaUtf16(testoMenu(valori));
    TestiScuola t = leggiTestiScuola(macchinaDelSistema(), {utf8Da(cartella / kFileScuola)});
    std::error_code e;
    fs::remove_all(cartella, e);
    return t;
}

TEST(MenuInstallato, TheGameReadsEveryTextAsGiven) {
    const TestiScuola t = rilette({u"Segreteria: 055 123456; int. 3", u"Scuola \"G. Rodari\" \u2014 citt\u00E0",
                                   u"https://rodari.example.it/?a=1;b=2", u"Maestra \u00D1u\u00F1ez & C."});
    EXPECT_EQ(t.recapito, "Segreteria: 055 123456; int. 3");
    EXPECT_EQ(t.scuola, "Scuola \"G. Rodari\" \xE2\x80\x94 citt\xC3\xA0");
    EXPECT_EQ(t.sito, "https://rodari.example.it/?a=1;b=2");
    EXPECT_EQ(t.insegnante, "Maestra \xC3\x91u\xC3\xB1"
                            "ez & C.");
    EXPECT_TRUE(t.avvisi.empty());
}

TEST(MenuInstallato, ATextLeftOutKeepsTheGamesOwn) {
    const TestiScuola t = rilette({u"", u"Scuola Collodi", u"", u""});
    const TestiScuola nostri;
    EXPECT_EQ(t.scuola, "Scuola Collodi");
    EXPECT_EQ(t.recapito, nostri.recapito);
    EXPECT_EQ(t.sito, nostri.sito);
    EXPECT_EQ(t.insegnante, nostri.insegnante);
}

} // namespace
