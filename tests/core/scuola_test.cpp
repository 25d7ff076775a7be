// The school's menu file: plain text read by the game's own reader.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include <gtest/gtest.h>

#include "records/scuola.h"
#include "runtime/file.h"
#include "runtime/macchina.h"
#include "tests/core/percorsi.h"

#include <cstdlib>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace vorbello;
namespace fs = std::filesystem;

namespace {

// Directories of the test's own, standing for the machine's, removed
// afterwards.
class FileScuola : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device caso;
        radice = fs::temp_directory_path() / ("vorbello-scuola-" + std::to_string(caso()));
        fs::create_directories(radice / "prima");
        fs::create_directories(radice / "seconda");
    }
    void TearDown() override {
        std::error_code e;
        fs::remove_all(radice, e);
    }
    fs::path file(const char* cartella = "prima") const { return radice / cartella / kFileScuola; }
    void scrivi(std::string_view byte, const char* cartella = "prima") const {
        std::ofstream(file(cartella), std::ios::binary) << byte;
    }
    TestiScuola leggi() const {
        return leggiTestiScuola(macchinaDelSistema(), {utf8Da(file("prima")), utf8Da(file("seconda"))});
    }

    fs::path radice;
};

const TestiScuola kNostri;

// Bytes written as a literal, zeros included.
template <std::size_t N>
std::string byte(const char (&s)[N]) {
    return std::string(s, N - 1);
}

// What the menu shows for a file: each empty expected text stands for the
// game's own.
struct CasoMenu {
    const char* nome;
    std::string byte;
    std::string recapito, scuola, sito, insegnante;
};
void PrintTo(const CasoMenu& c, std::ostream* os) { *os << c.nome; }
class MenuDaFile : public FileScuola, public ::testing::WithParamInterface<CasoMenu> {};

TEST_P(MenuDaFile, ShowsTheTextsAsWritten) {
    scrivi(GetParam().byte);
    const TestiScuola t = leggi();
    const auto atteso = [](const std::string& a, const std::string& nostro) { return a.empty() ? nostro : a; };
    EXPECT_EQ(t.recapito, atteso(GetParam().recapito, kNostri.recapito));
    EXPECT_EQ(t.scuola, atteso(GetParam().scuola, kNostri.scuola));
    EXPECT_EQ(t.sito, atteso(GetParam().sito, kNostri.sito));
    EXPECT_EQ(t.insegnante, atteso(GetParam().insegnante, kNostri.insegnante));
    EXPECT_TRUE(t.avvisi.empty()) << t.avvisi.front();
}

std::string binario() {
    std::mt19937 caso(16);
    std::string s;
    for (int i = 0; i < 4096; ++i) s += static_cast<char>(caso() & 0xFF);
    return s;
}

const std::string kTutte = "[menu]\n"
                           "recapito=Segreteria: 055 123456; fax 055 654321\n"
                           "scuola=Scuola \"Carlo Collodi\"\n"
                           "sito=https://collodi.example.it/#classi\n"
                           "insegnante=M. Rossi & L. Bianchi\n";

INSTANTIATE_TEST_SUITE_P(
    Tabella, MenuDaFile,
    ::testing::Values(
        CasoMenu{"tutte_le_voci", kTutte, "Segreteria: 055 123456; fax 055 654321", "Scuola \"Carlo Collodi\"",
                 "https://collodi.example.it/#classi", "M. Rossi & L. Bianchi"},
        CasoMenu{"commento_e_virgolette_sono_testo", "[menu]\nscuola=\"Collodi\" ; la nostra\nsito='x' # y\n", "",
                 "\"Collodi\" ; la nostra", "'x' # y", ""},
        CasoMenu{"barre_rovesciate", "[menu]\nrecapito=\\\\server\\segreteria\\n\\t055\n",
                 "\\\\server\\segreteria\\n\\t055", "", "", ""},
        CasoMenu{"bianchi_attorno_all_uguale", "[menu]\n  sito  =   www.collodi.example.it \t\n\tscuola\t=\tCollodi\n",
                 "", "Collodi", "www.collodi.example.it", ""},
        CasoMenu{"un_secondo_uguale_nel_testo", "[menu]\nsito=https://x.example.it/?a=1&b=2\n", "", "",
                 "https://x.example.it/?a=1&b=2", ""},
        CasoMenu{"altre_sezioni", "scuola=Prima\n[altro]\nscuola=Altra\n[menu]\nsito=Sito\n[fine]\nscuola=Dopo\n", "",
                 "", "Sito", ""},
        CasoMenu{"sezione_in_due_parti", "[menu]\nscuola=Collodi\n[altro]\nsito=No\n[menu]\nsito=Si\n", "", "Collodi",
                 "Si", ""},
        CasoMenu{"maiuscole_e_bianchi_nella_sezione", "[ Menu ]\nScuola=Collodi\nSITO=Sito\n", "", "Collodi", "Sito",
                 ""},
        CasoMenu{"chiavi_e_righe_sconosciute", "[menu]\nindirizzo=Via Roma\nsolo testo\n=senza chiave\nscuola x=no\n",
                 "", "", "", ""},
        CasoMenu{"l_ultima_riga_di_una_chiave", "[menu]\nscuola=Prima\nscuola=Ultima\n", "", "Ultima", "", ""},
        CasoMenu{"testo_vuoto", "[menu]\nscuola=\nsito=   \n", "", "", "", ""},
        CasoMenu{"a_capo_windows", "[menu]\r\nscuola=Collodi\r\nsito=Sito\r\n", "", "Collodi", "Sito", ""},
        CasoMenu{"senza_a_capo_finale", "[menu]\nscuola=Collodi", "", "Collodi", "", ""},
        CasoMenu{"troppo_lungo_per_una_voce", "[menu]\nscuola=" + std::string(100, 'x'), "",
                 std::string(kLunghezzaVoce, 'x') + "\xE2\x80\xA6", "", ""},
        CasoMenu{"caratteri_di_controllo",
                 "[menu]\nscuola=Collodi\x01\x7F"
                 "Firenze\n",
                 "", "Collodi  Firenze", "", ""},
        CasoMenu{"da_destra_a_sinistra", "[menu]\nscuola=\xD7\xA9\xD7\xA8\xD7\x94 1\n", "",
                 "\xE2\x81\xA8\xD7\xA9\xD7\xA8\xD7\x94 1\xE2\x81\xA9", "", ""},
        CasoMenu{"utf8_con_bom", "\xEF\xBB\xBF[menu]\nscuola=Citt\xC3\xA0\n", "", "Citt\xC3\xA0", "", ""},
        CasoMenu{"utf16_le", byte("\xFF\xFE[\0m\0e\0n\0u\0]\0\r\0\n\0s\0i\0t\0o\0=\0\xE0\0\x3D\xD8\x00\xDE"), "", "",
                 "\xC3\xA0\xF0\x9F\x98\x80", ""},
        CasoMenu{"utf16_be", byte("\xFE\xFF\0[\0m\0e\0n\0u\0]\0\n\0s\0i\0t\0o\0=\0\xE0\x20\xAC"), "", "",
                 "\xC3\xA0\xE2\x82\xAC", ""},
        CasoMenu{"windows1252",
                 "[menu]\nscuola=Citt\xE0 \x93"
                 "Collodi\x94 \x80\n",
                 "",
                 "Citt\xC3\xA0 \xE2\x80\x9C"
                 "Collodi\xE2\x80\x9D \xE2\x82\xAC",
                 "", ""},
        // As iconv -t UTF-16LE and some Windows tools write it: no byte-order mark.
        CasoMenu{"utf16_le_senza_bom", byte("[\0m\0e\0n\0u\0]\0\r\0\n\0s\0i\0t\0o\0=\0c\0i\0t\0t\0\xE0\0"), "", "",
                 "citt\xC3\xA0", ""},
        CasoMenu{"utf16_be_senza_bom", byte("\0[\0m\0e\0n\0u\0]\0\n\0s\0i\0t\0o\0=\x20\xAC\0!"), "", "",
                 "\xE2\x82\xAC!", ""},
        // Blanks and marks alone only look like a text: the game's stays.
        CasoMenu{"solo_invisibili",
                 "[menu]\nscuola=\xC2\xA0\xE3\x80\x80\xE2\x80\x8B\xEF\xBB\xBF\xE2\x80\x8F\xE2\x81\xA8\xE2\x81\xA9\n"
                 "sito=\xE2\x80\x8E\xE2\x80\x8D\xE2\x81\xA0\x01\n",
                 "", "", "", ""},
        CasoMenu{"taglio_su_soli_bianchi",
                 "[menu]\nscuola=" + std::string(kLunghezzaVoce, 'x') + "\xC2\xA0\xE3\x80\x80\x01", "",
                 std::string(kLunghezzaVoce, 'x'), "", ""},
        CasoMenu{"taglio_dopo_un_accento",
                 "[menu]\nscuola=" + std::string(kLunghezzaVoce - 1, 'x') + "e\xCC\x81\xCC\xA3tto", "",
                 std::string(kLunghezzaVoce - 1, 'x') + "e\xCC\x81\xCC\xA3\xE2\x80\xA6", "", ""},
        CasoMenu{"nul_e_controlli_c1", byte("[menu]\nscuola=Anna\0Rossi\xC2\x85\tB\n"), "", "Anna Rossi  B", "", ""},
        // A header left open starts another section all the same.
        CasoMenu{"sezione_non_chiusa", "[menu]\nscuola=Collodi\n[altro\nsito=No\n", "", "Collodi", "", ""},
        CasoMenu{"binario", binario(), "", "", "", ""},
        CasoMenu{"binario_dopo_il_menu", "[menu]\nscuola=Collodi\n" + binario(), "", "Collodi", "", ""},
        CasoMenu{"vuoto", "", "", "", "", ""}),
    [](const auto& info) { return std::string(info.param.nome); });

// Up to 64 KiB the file is read; beyond it the game's texts stay and the
// reason is told.
TEST_F(FileScuola, AtMost64KiBAreRead) {
    std::string pieno = "[menu]\nscuola=Collodi\n";
    pieno += std::string(kMassimoByteScuola - pieno.size(), '\n');
    ASSERT_EQ(pieno.size(), 65536u);
    scrivi(pieno);
    TestiScuola t = leggi();
    EXPECT_EQ(t.scuola, "Collodi");
    EXPECT_TRUE(t.avvisi.empty());

    scrivi(pieno + "\n");
    t = leggi();
    EXPECT_EQ(t.scuola, kNostri.scuola);
    ASSERT_EQ(t.avvisi.size(), 1u);
    EXPECT_EQ(t.avvisi[0], "non riesco a leggere il file del menu \"" + utf8Da(file()) +
                               "\": è più lungo di 64 KiB. Il menu mostra i testi del gioco.");
}

TEST_F(FileScuola, AHugeFileIsToldWithoutReadingIt) {
    {
        std::ofstream grande(file(), std::ios::binary);
        grande << "[menu]\nscuola=Collodi\n";
        grande.seekp(std::streamoff{16} << 20); // 16 MiB
        grande << 'x';
    }
    const TestiScuola t = leggi();
    EXPECT_EQ(t.scuola, kNostri.scuola);
    ASSERT_EQ(t.avvisi.size(), 1u);
    EXPECT_NE(t.avvisi[0].find("64 KiB"), std::string::npos) << t.avvisi[0];
}

// A missing file is no failure: nothing is told.
TEST_F(FileScuola, NoFileKeepsTheGamesTextsSilently) {
    const TestiScuola t = leggi();
    EXPECT_EQ(t.recapito, kNostri.recapito);
    EXPECT_EQ(t.scuola, kNostri.scuola);
    EXPECT_EQ(t.sito, kNostri.sito);
    EXPECT_EQ(t.insegnante, kNostri.insegnante);
    EXPECT_TRUE(t.avvisi.empty());
    EXPECT_TRUE(leggiTestiScuola(macchinaDelSistema(), {}).avvisi.empty());
}

// With a file in several places, each key comes from the first place whose
// file gives it a text.
TEST_F(FileScuola, TheFirstPlaceWinsKeyByKey) {
    scrivi("[menu]\nscuola=Prima\nsito=\n");
    scrivi("[menu]\nscuola=Seconda\nsito=Sito seconda\ninsegnante=Rossi\n", "seconda");
    TestiScuola t = leggi();
    EXPECT_EQ(t.scuola, "Prima");
    EXPECT_EQ(t.sito, "Sito seconda");
    EXPECT_EQ(t.insegnante, "Rossi");
    EXPECT_EQ(t.recapito, kNostri.recapito);

    fs::remove(file());
    t = leggi();
    EXPECT_EQ(t.scuola, "Seconda");
    EXPECT_TRUE(t.avvisi.empty());
}

// A file that is there but cannot be used is told, and the next place is
// still read.
TEST_F(FileScuola, AnUnusableFileIsToldAndTheNextPlaceRead) {
    fs::create_directory(file());
    scrivi("[menu]\nscuola=Seconda\n", "seconda");
    const TestiScuola t = leggi();
    EXPECT_EQ(t.scuola, "Seconda");
    ASSERT_EQ(t.avvisi.size(), 1u);
    EXPECT_EQ(t.avvisi[0], "non riesco a leggere il file del menu \"" + utf8Da(file()) +
                               "\": al suo posto c'è una cartella. Il menu mostra i testi del gioco.");
}

#ifndef _WIN32
// Nothing but a regular file is ever read: a pipe with no writer (which
// would make a plain open wait for ever) and a device that never ends are
// told and left, and the start goes on.
struct CasoSpeciale {
    const char* nome;
    std::function<void(const fs::path&)> prepara;
};
void PrintTo(const CasoSpeciale& c, std::ostream* os) { *os << c.nome; }
class MenuSpeciale : public FileScuola, public ::testing::WithParamInterface<CasoSpeciale> {};

TEST_P(MenuSpeciale, IsNeverWaitedFor) {
    GetParam().prepara(file());
    const auto inizio = std::chrono::steady_clock::now();
    const TestiScuola t = leggi();
    EXPECT_LT(std::chrono::steady_clock::now() - inizio, std::chrono::seconds(5));
    EXPECT_EQ(t.scuola, kNostri.scuola);
    ASSERT_EQ(t.avvisi.size(), 1u);
    EXPECT_EQ(t.avvisi[0], "non riesco a leggere il file del menu \"" + utf8Da(file()) +
                               "\": non è un file di testo normale. Il menu mostra i testi del gioco.");
}

INSTANTIATE_TEST_SUITE_P(
    Tabella, MenuSpeciale,
    ::testing::Values(CasoSpeciale{"pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
                      CasoSpeciale{"dispositivo_senza_fine",
                                   [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(FileScuola, AnUnreadableFileIsTold) {
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser reads any file";
    scrivi("[menu]\nscuola=Collodi\n");
    fs::permissions(file(), fs::perms::none);
    const TestiScuola t = leggi();
    EXPECT_EQ(t.scuola, kNostri.scuola);
    ASSERT_EQ(t.avvisi.size(), 1u);
    EXPECT_NE(t.avvisi[0].find("accesso negato"), std::string::npos) << t.avvisi[0];
}
#endif

// Where the file is looked for on Linux: vorbello.ini in each directory of
// XDG_CONFIG_DIRS, in its order; /etc/xdg when it names none.
struct CasoXdg {
    const char* nome;
    const char* valore;
    std::vector<std::string> percorsi;
};
void PrintTo(const CasoXdg& c, std::ostream* os) { *os << c.nome; }
class PercorsiXdg : public ::testing::TestWithParam<CasoXdg> {};

TEST_P(PercorsiXdg, FollowTheVariable) { EXPECT_EQ(percorsiXdg(GetParam().valore), GetParam().percorsi); }

INSTANTIATE_TEST_SUITE_P(
    Tabella, PercorsiXdg,
    ::testing::Values(
        CasoXdg{"non_impostata", nullptr, {"/etc/xdg/vorbello.ini"}}, CasoXdg{"vuota", "", {"/etc/xdg/vorbello.ini"}},
        CasoXdg{"una", "/etc/scuola", {"/etc/scuola/vorbello.ini"}},
        CasoXdg{"due_in_ordine", "/etc/scuola/:/etc/xdg", {"/etc/scuola/vorbello.ini", "/etc/xdg/vorbello.ini"}},
        CasoXdg{"voci_vuote", ":/etc/scuola::", {"/etc/scuola/vorbello.ini"}},
        CasoXdg{"relative_lasciate", "scuola:./x:/etc/xdg", {"/etc/xdg/vorbello.ini"}},
        CasoXdg{"solo_relative", "scuola", {"/etc/xdg/vorbello.ini"}},
        CasoXdg{"la_stessa_due_volte",
                "/etc/xdg:/etc/scuola:/etc/xdg/",
                {"/etc/xdg/vorbello.ini", "/etc/scuola/vorbello.ini"}},
        CasoXdg{"scritta_in_altri_modi", "//etc//xdg/:/etc/./xdg:/etc/xdg/.", {"/etc/xdg/vorbello.ini"}},
        CasoXdg{"la_radice", "/:///", {"/vorbello.ini"}}),
    [](const auto& info) { return std::string(info.param.nome); });

// A machine whose warnings a test reads: the system's, but for the channel.
class MacchinaCheAscolta : public CartellaAltrove {
public:
    MacchinaCheAscolta() : CartellaAltrove(macchinaDelSistema(), [] { return std::string(); }) {}
    std::vector<std::string> percorsi;
    std::vector<std::string> avvisi;
    std::vector<std::string> percorsiScuola() override { return percorsi; }

protected:
    void scriviAvviso(const std::string& testo) override { avvisi.push_back(testo); }
};

// The teacher hears of each problem once, by the file's name: a place
// listed twice is looked at once, and a file read again at a new game is
// not told again; another problem is told in its turn.
TEST_F(FileScuola, EachProblemIsToldOnceByTheFilesName) {
    fs::create_directory(file());
    MacchinaCheAscolta m;
    m.percorsi = {utf8Da(file()), utf8Da(file()), utf8Da(file("seconda"))};
    const std::string cartella = "non riesco a leggere il file del menu \"" + utf8Da(file()) +
                                 "\": al suo posto c'è una cartella. Il menu mostra i testi del gioco.";
    EXPECT_EQ(leggiTestiScuola(m, m.percorsi).avvisi, std::vector<std::string>{cartella});
    leggiTestiScuola(m);
    leggiTestiScuola(m); // a new game
    EXPECT_EQ(m.avvisi, std::vector<std::string>{cartella});

    fs::remove(file());
    scrivi(std::string(kMassimoByteScuola + 1, '\n'));
    leggiTestiScuola(m);
    ASSERT_EQ(m.avvisi.size(), 2u);
    EXPECT_NE(m.avvisi[1].find("64 KiB"), std::string::npos) << m.avvisi[1];
}

TEST(PercorsiScuola, AreThoseOfThisSystem) {
#ifdef _WIN32
    // The machine's shared data folder (C:\ProgramData), as the system names it.
    const wchar_t* dati = _wgetenv(L"ProgramData");
    ASSERT_NE(dati, nullptr);
    const std::vector<std::string> percorsi = macchinaDelSistema().percorsiScuola();
    ASSERT_EQ(percorsi.size(), 1u);
    EXPECT_EQ(percorsi[0], utf8Da(fs::path(dati) / "Vorbello" / "vorbello.ini"));
#else
    const char* prima = std::getenv("XDG_CONFIG_DIRS");
    const std::string salvata = prima ? prima : "";
    ::setenv("XDG_CONFIG_DIRS", "/etc/scuola:/etc/xdg", 1);
    EXPECT_EQ(macchinaDelSistema().percorsiScuola(),
              (std::vector<std::string>{"/etc/scuola/vorbello.ini", "/etc/xdg/vorbello.ini"}));
    ::unsetenv("XDG_CONFIG_DIRS");
    EXPECT_EQ(macchinaDelSistema().percorsiScuola(), std::vector<std::string>{"/etc/xdg/vorbello.ini"});
    if (prima) ::setenv("XDG_CONFIG_DIRS", salvata.c_str(), 1);
#endif
}

} // namespace
