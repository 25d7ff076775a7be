#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>

#include <gtest/gtest.h>

#include "records/record.h"

#ifndef _WIN32
#include <unistd.h>
#endif

using namespace vorbello;
namespace fs = std::filesystem;

namespace {

std::string utf8(const fs::path& p) {
    const auto s = p.u8string();
    return std::string(s.begin(), s.end());
}

bool comeRoot() {
#ifdef _WIN32
    return false;
#else
    return ::geteuid() == 0;
#endif
}

// A data directory of the test's own, removed afterwards.
class CartellaRecord : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device caso;
        radice = fs::temp_directory_path() / ("vorbello-record-" + std::to_string(caso()));
        fs::create_directories(radice);
        cartella = conSeparatore(utf8(radice));
    }
    void TearDown() override {
        std::error_code e;
        fs::permissions(radice, fs::perms::owner_all, fs::perm_options::add, e);
        fs::remove_all(radice, e);
    }

    void scrivi(const std::string& nome, std::string_view byte) {
        std::ofstream(radice / nome, std::ios::binary) << byte;
    }
    std::string leggiByte(const std::string& nome) {
        std::ifstream in(radice / nome, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path radice;
    std::string cartella;
};

TEST_F(CartellaRecord, MissingFilesAreCreatedEmpty) {
    for (const char* nome : {kFilePunti, kFileNome}) {
        EXPECT_EQ(creaSeManca(cartella + nome), std::nullopt);
        ASSERT_TRUE(fs::is_regular_file(radice / nome));
        EXPECT_EQ(fs::file_size(radice / nome), 0u);
        const Lettura l = Leggifiletxt(cartella + nome);
        EXPECT_EQ(l.errore, std::nullopt);
        EXPECT_EQ(l.testo, "");
    }
}

TEST_F(CartellaRecord, ExistingFilesAreLeftAsTheyAre) {
    scrivi(kFilePunti, "120");
    scrivi(kFileNome, "Anna");
    const auto prima = fs::last_write_time(radice / kFilePunti);
    fs::permissions(radice / kFileNome, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    EXPECT_EQ(creaSeManca(cartella + kFilePunti), std::nullopt);
    EXPECT_EQ(creaSeManca(cartella + kFileNome), std::nullopt);

    EXPECT_EQ(Leggifiletxt(cartella + kFilePunti).testo, "120");
    EXPECT_EQ(Leggifiletxt(cartella + kFileNome).testo, "Anna");
    EXPECT_EQ(leggiByte(kFilePunti), "120");
    EXPECT_EQ(leggiByte(kFileNome), "Anna");
    EXPECT_EQ(fs::last_write_time(radice / kFilePunti), prima);
}

struct CasoTesto { const char* nome; std::string byte; std::string testo; };
class TestoRecord : public CartellaRecord, public ::testing::WithParamInterface<CasoTesto> {};

TEST_P(TestoRecord, IsReadWholeAsText) {
    scrivi(kFileNome, GetParam().byte);
    const Lettura l = Leggifiletxt(cartella + kFileNome);
    EXPECT_EQ(l.errore, std::nullopt);
    EXPECT_EQ(l.testo, GetParam().testo);
    EXPECT_EQ(leggiByte(kFileNome), GetParam().byte);
}

INSTANTIATE_TEST_SUITE_P(Tabella, TestoRecord, ::testing::Values(
    CasoTesto{"a_capo", "Anna\n", "Anna\n"},
    CasoTesto{"a_capo_windows", "120\r\n", "120\r\n"},
    CasoTesto{"spazi", "  Anna  Maria ", "  Anna  Maria "},
    CasoTesto{"windows1252", "Perch\xE8 \x80 \x93x\x94", "Perch\xC3\xA8 \xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D"},
    CasoTesto{"windows1252_non_assegnati", "\x81\x8D", "\xC2\x81\xC2\x8D"},
    CasoTesto{"latin1_alto", "Nicol\xF2", "Nicol\xC3\xB2"},
    CasoTesto{"utf8", "Nicol\xC3\xB2 \xE2\x82\xAC", "Nicol\xC3\xB2 \xE2\x82\xAC"},
    CasoTesto{"utf8_troncato", "ab\xC3", "ab\xC3\x83"},
    CasoTesto{"utf8_overlong", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
    CasoTesto{"markup", "<b>x</b>", "<b>x</b>"},
    CasoTesto{"vuoto", "", ""}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(CartellaRecord, ADirectoryInPlaceOfAFileIsReportedAndLeftAlone) {
    fs::create_directory(radice / kFilePunti);
    EXPECT_EQ(creaSeManca(cartella + kFilePunti), std::nullopt);
    const Lettura l = Leggifiletxt(cartella + kFilePunti);
    ASSERT_TRUE(l.errore.has_value());
    EXPECT_NE(l.errore->find(cartella + kFilePunti), std::string::npos);
    EXPECT_NE(l.errore->find("cartella"), std::string::npos);
    EXPECT_EQ(l.testo, "");
    EXPECT_TRUE(fs::is_directory(radice / kFilePunti));
}

TEST_F(CartellaRecord, AMissingDirectoryIsCreated) {
    const std::string dentro = conSeparatore(cartella + "giochi" + kSeparatore + "vorbello");
    EXPECT_EQ(preparaCartella(dentro), std::nullopt);
    EXPECT_TRUE(fs::is_directory(radice / "giochi" / "vorbello"));
    EXPECT_EQ(preparaCartella(dentro), std::nullopt);
}

TEST_F(CartellaRecord, AFileInPlaceOfTheDirectoryIsReported) {
    scrivi("bloccato", "x");
    const std::string sotto = conSeparatore(cartella + "bloccato");
    const auto problema = preparaCartella(sotto);
    ASSERT_TRUE(problema.has_value());
    EXPECT_NE(problema->find(sotto), std::string::npos);
    const auto creazione = creaSeManca(sotto + kFilePunti);
    ASSERT_TRUE(creazione.has_value());
    EXPECT_NE(creazione->find("Non riesco a creare il file del record"), std::string::npos);
    EXPECT_EQ(leggiByte("bloccato"), "x");
}

TEST_F(CartellaRecord, AFileInAMissingDirectoryIsReported) {
    const std::string percorso = cartella + "manca" + kSeparatore + kFileNome;
    const auto creazione = creaSeManca(percorso);
    ASSERT_TRUE(creazione.has_value());
    EXPECT_NE(creazione->find(percorso), std::string::npos);
    const Lettura l = Leggifiletxt(percorso);
    ASSERT_TRUE(l.errore.has_value());
    EXPECT_NE(l.errore->find("non esiste"), std::string::npos);
}

TEST_F(CartellaRecord, AnUnwritableDirectoryIsReported) {
    if (comeRoot()) GTEST_SKIP() << "the superuser writes into any directory";
    fs::permissions(radice, fs::perms::owner_read | fs::perms::owner_exec);
    const auto creazione = creaSeManca(cartella + kFilePunti);
#ifdef _WIN32
    // Windows keeps no write permission for a directory: its read-only
    // attribute does not stop a file being created in it.
    EXPECT_EQ(creazione, std::nullopt);
    EXPECT_EQ(fs::file_size(radice / kFilePunti), 0u);
#else
    ASSERT_TRUE(creazione.has_value());
    EXPECT_NE(creazione->find("accesso negato"), std::string::npos);
#endif
}

TEST_F(CartellaRecord, AnUnreadableFileIsReported) {
    if (comeRoot()) GTEST_SKIP() << "the superuser reads any file";
    scrivi(kFilePunti, "120");
    fs::permissions(radice / kFilePunti, fs::perms::none);
    const Lettura l = Leggifiletxt(cartella + kFilePunti);
#ifdef _WIN32
    // On Windows removing the permissions only makes the file read-only,
    // and a read-only file is read as any other.
    EXPECT_EQ(l.errore, std::nullopt);
    EXPECT_EQ(l.testo, "120");
#else
    ASSERT_TRUE(l.errore.has_value());
    EXPECT_NE(l.errore->find("accesso negato"), std::string::npos);
#endif
}

// Data directories with letters beyond ASCII and paths longer than 128
// characters work like any other.
class CartellaInsolita : public CartellaRecord, public ::testing::WithParamInterface<std::string> {};

TEST_P(CartellaInsolita, IsCreatedAndItsRecordsAreRead) {
    const std::string dentro = conSeparatore(cartella + GetParam());
    ASSERT_EQ(preparaCartella(dentro), std::nullopt);
    EXPECT_EQ(creaSeManca(dentro + kFilePunti), std::nullopt);
    EXPECT_EQ(Leggifiletxt(dentro + kFilePunti).testo, "");
    const fs::path file = fs::path(std::u8string(dentro.begin(), dentro.end())) / kFileNome;
    std::ofstream(file, std::ios::binary) << "Anna\r\n";
    EXPECT_EQ(creaSeManca(dentro + kFileNome), std::nullopt);
    const Lettura l = Leggifiletxt(dentro + kFileNome);
    EXPECT_EQ(l.errore, std::nullopt);
    EXPECT_EQ(l.testo, "Anna\r\n");
    EXPECT_GT(dentro.size(), GetParam().size());
}

INSTANTIATE_TEST_SUITE_P(Tabella, CartellaInsolita, ::testing::Values(
    std::string("Scuola") + kSeparatore + "classe \xC3\xA8",
    std::string("una cartella dal nome molto lungo per vedere che nessun limite di 128 caratteri") + kSeparatore +
        "resta nel percorso della cartella dei record, nemmeno su Windows"));

#ifndef _WIN32
TEST_F(CartellaRecord, CreationDoesNotFollowALink) {
    const fs::path altrove = radice / "altrove.txt";
    fs::create_symlink(altrove, radice / kFilePunti);
    EXPECT_EQ(creaSeManca(cartella + kFilePunti), std::nullopt);
    EXPECT_FALSE(fs::exists(altrove));
}
#endif

struct CasoCartella { const char* percorso; char separatore; const char* atteso; };
class SeparatoreTest : public ::testing::TestWithParam<CasoCartella> {};
TEST_P(SeparatoreTest, AddsTheSeparatorOnlyWhenMissing) {
    EXPECT_EQ(conSeparatore(GetParam().percorso, GetParam().separatore), GetParam().atteso);
}
INSTANTIATE_TEST_SUITE_P(Tabella, SeparatoreTest, ::testing::Values(
    CasoCartella{"C:\\WINDOWS", '\\', "C:\\WINDOWS\\"}, CasoCartella{"C:\\", '\\', "C:\\"},
    CasoCartella{"/var/games/vorbello", '/', "/var/games/vorbello/"},
    CasoCartella{"/var/games/vorbello/", '/', "/var/games/vorbello/"}));

TEST(GetSystemDir, EndsInTheSeparator) {
    const std::string cartella = GetSystemDir();
    ASSERT_GE(cartella.size(), 2u);
    EXPECT_EQ(cartella.back(), kSeparatore);
    EXPECT_NE(cartella[cartella.size() - 2], kSeparatore);
#ifdef _WIN32
    // The Windows directory, as the system names it, with one backslash.
    const wchar_t* radice = _wgetenv(L"SystemRoot");
    ASSERT_NE(radice, nullptr);
    const auto atteso = fs::path(radice).u8string();
    EXPECT_EQ(cartella, conSeparatore(std::string(atteso.begin(), atteso.end()), '\\'));
    EXPECT_TRUE(fs::is_directory(fs::path(radice)));
    EXPECT_EQ(cartella[1], ':');
#else
    EXPECT_EQ(cartella, "/var/games/vorbello/");
#endif
}

TEST(GetSystemDir, TheWindowsDirectoryJoinsTheFileNames) {
    EXPECT_EQ(conSeparatore("C:\\WINDOWS", '\\') + kFilePunti, "C:\\WINDOWS\\mirtal.txt");
    EXPECT_EQ(conSeparatore("C:\\", '\\') + kFileNome, "C:\\nmirtal.txt");
}

} // namespace
