#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <fstream>
#include <random>

#include <gtest/gtest.h>

#include "records/cartella.h"
#include "records/record.h"
#include "runtime/file.h"
#include "runtime/macchina.h"
#include "runtime/prove.h"
#include "tests/core/percorsi.h"

#include <cstdlib>
#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace vorbello;
namespace fs = std::filesystem;

namespace {

Macchina& sistema() { return macchinaDelSistema(); }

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
        cartella = conSeparatore(utf8Da(radice), kSeparatore);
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
        EXPECT_EQ(creaSeManca(sistema(), cartella + nome), std::nullopt);
        ASSERT_TRUE(fs::is_regular_file(radice / nome));
        EXPECT_EQ(fs::file_size(radice / nome), 0u);
        const Lettura l = Leggifiletxt(sistema(), cartella + nome);
        EXPECT_EQ(l.errore, std::nullopt);
        EXPECT_EQ(l.testo, "");
    }
}

TEST_F(CartellaRecord, ExistingFilesAreLeftAsTheyAre) {
    scrivi(kFilePunti, "120");
    scrivi(kFileNome, "Anna");
    const auto prima = fs::last_write_time(radice / kFilePunti);
    fs::permissions(radice / kFileNome, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    EXPECT_EQ(creaSeManca(sistema(), cartella + kFilePunti), std::nullopt);
    EXPECT_EQ(creaSeManca(sistema(), cartella + kFileNome), std::nullopt);

    EXPECT_EQ(Leggifiletxt(sistema(), cartella + kFilePunti).testo, "120");
    EXPECT_EQ(Leggifiletxt(sistema(), cartella + kFileNome).testo, "Anna");
    EXPECT_EQ(leggiByte(kFilePunti), "120");
    EXPECT_EQ(leggiByte(kFileNome), "Anna");
    EXPECT_EQ(fs::last_write_time(radice / kFilePunti), prima);
}

// Bytes written as a literal, zeros included.
template <std::size_t N>
std::string byte(const char (&s)[N]) {
    return std::string(s, N - 1);
}

struct CasoTesto {
    const char* nome;
    std::string byte;
    std::string testo;
};
class TestoRecord : public CartellaRecord, public ::testing::WithParamInterface<CasoTesto> {};

TEST_P(TestoRecord, IsReadWholeAsText) {
    scrivi(kFileNome, GetParam().byte);
    const Lettura l = Leggifiletxt(sistema(), cartella + kFileNome);
    EXPECT_EQ(l.errore, std::nullopt);
    EXPECT_EQ(l.testo, GetParam().testo);
    EXPECT_EQ(leggiByte(kFileNome), GetParam().byte);
}

INSTANTIATE_TEST_SUITE_P(
    Tabella, TestoRecord,
    ::testing::Values(
        CasoTesto{"a_capo", "Anna\n", "Anna\n"}, CasoTesto{"a_capo_windows", "120\r\n", "120\r\n"},
        CasoTesto{"spazi", "  Anna  Maria ", "  Anna  Maria "},
        CasoTesto{"windows1252", "Perch\xE8 \x80 \x93x\x94", "Perch\xC3\xA8 \xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D"},
        CasoTesto{"windows1252_non_assegnati", "\x81\x8D", "\xC2\x81\xC2\x8D"},
        CasoTesto{"latin1_alto", "Nicol\xF2", "Nicol\xC3\xB2"},
        CasoTesto{"utf8", "Nicol\xC3\xB2 \xE2\x82\xAC", "Nicol\xC3\xB2 \xE2\x82\xAC"},
        CasoTesto{"utf8_troncato", "ab\xC3", "ab\xC3\x83"}, CasoTesto{"utf8_overlong", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
        CasoTesto{"markup", "<b>x</b>", "<b>x</b>"}, CasoTesto{"vuoto", "", ""},
        // As Windows' Notepad saves them: "UTF-8" with its byte-order mark,
        // "Unicode" (UTF-16 little-endian) and "Unicode big endian", each with
        // its mark, which is not text.
        CasoTesto{"utf8_con_bom", "\xEF\xBB\xBFNicol\xC3\xB2\r\n", "Nicol\xC3\xB2\r\n"},
        CasoTesto{"utf8_con_bom_solo", "\xEF\xBB\xBF", ""},
        CasoTesto{"windows1252_dopo_un_bom", "\xEF\xBB\xBFNicol\xF2", "Nicol\xC3\xB2"},
        CasoTesto{"utf16_le", byte("\xFF\xFEM\0a\0r\0i\0a\0 \0\xF2\0\xAC\x20\r\0\n\0"),
                  "Maria \xC3\xB2\xE2\x82\xAC\r\n"},
        CasoTesto{"utf16_be", byte("\xFE\xFF\0M\0a\0r\0i\0a\0 \0\xF2\x20\xAC\0\r\0\n"),
                  "Maria \xC3\xB2\xE2\x82\xAC\r\n"},
        CasoTesto{"utf16_le_solo_bom", "\xFF\xFE", ""},
        // Without its mark, as iconv -t UTF-16LE writes it, told by its zero
        // bytes; an odd byte count, or zeros on both sides, is no UTF-16.
        CasoTesto{"utf16_le_senza_bom",
                  byte("4\0"
                       "2\0"),
                  "42"},
        CasoTesto{"utf16_le_senza_bom_lettere", byte("M\0a\0r\0i\0a\0 \0\xF2\0\xAC\x20\r\0\n\0"),
                  "Maria \xC3\xB2\xE2\x82\xAC\r\n"},
        CasoTesto{"utf16_be_senza_bom",
                  byte("\0N\0i\0"
                       "c\0o\0l\0\xF2"),
                  "Nicol\xC3\xB2"},
        CasoTesto{"dispari_con_zeri",
                  byte("4\0"
                       "2\0"
                       "0"),
                  byte("4\0"
                       "2\0"
                       "0")},
        CasoTesto{"zeri_da_entrambe_le_parti",
                  byte("\0"
                       "a"
                       "b\0"),
                  byte("\0"
                       "ab\0")},
        CasoTesto{"utf16_le_coppia_surrogata", byte("\xFF\xFE\x3D\xD8\x00\xDE!\0"), "\xF0\x9F\x98\x80!"},
        CasoTesto{"utf16_be_coppia_surrogata", byte("\xFE\xFF\xD8\x3D\xDE\x00\0!"), "\xF0\x9F\x98\x80!"},
        CasoTesto{"utf16_alta_da_sola",
                  byte("\xFF\xFE\x3D\xD8"
                       "A\0"),
                  "\xEF\xBF\xBD"
                  "A"},
        CasoTesto{"utf16_alta_alla_fine",
                  byte("\xFF\xFE"
                       "A\0\x3D\xD8"),
                  "A\xEF\xBF\xBD"},
        CasoTesto{"utf16_bassa_da_sola",
                  byte("\xFF\xFE\x00\xDE"
                       "A\0"),
                  "\xEF\xBF\xBD"
                  "A"},
        CasoTesto{"utf16_due_alte", byte("\xFF\xFE\x3D\xD8\x3D\xD8\x00\xDE"), "\xEF\xBF\xBD\xF0\x9F\x98\x80"},
        CasoTesto{"utf16_byte_dispari",
                  byte("\xFF\xFE"
                       "A\0B"),
                  "A\xEF\xBF\xBD"},
        CasoTesto{"utf16_be_byte_dispari", byte("\xFE\xFF\0A\0"), "A\xEF\xBF\xBD"},
        CasoTesto{"utf16_zero",
                  byte("\xFF\xFE"
                       "A\0\0\0B\0"),
                  byte("A\0B")}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(CartellaRecord, ADirectoryInPlaceOfAFileIsReportedAndLeftAlone) {
    fs::create_directory(radice / kFilePunti);
    EXPECT_EQ(creaSeManca(sistema(), cartella + kFilePunti), std::nullopt);
    const Lettura l = Leggifiletxt(sistema(), cartella + kFilePunti);
    ASSERT_TRUE(l.errore.has_value());
    EXPECT_NE(l.errore->find(cartella + kFilePunti), std::string::npos);
    EXPECT_NE(l.errore->find("cartella"), std::string::npos);
    EXPECT_EQ(l.testo, "");
    EXPECT_TRUE(fs::is_directory(radice / kFilePunti));
}

TEST_F(CartellaRecord, AMissingDirectoryIsCreated) {
    const std::string dentro = conSeparatore(cartella + "giochi" + kSeparatore + "vorbello", kSeparatore);
    EXPECT_EQ(preparaCartella(sistema(), dentro), std::nullopt);
    EXPECT_TRUE(fs::is_directory(radice / "giochi" / "vorbello"));
    EXPECT_EQ(preparaCartella(sistema(), dentro), std::nullopt);
}

// A file where the directory should be, named with and without the trailing
// separator, is told as such, and left alone.
class FileAlPostoDellaCartella : public CartellaRecord, public ::testing::WithParamInterface<bool> {};

TEST_P(FileAlPostoDellaCartella, IsReportedWithItsReason) {
    scrivi("bloccato", "x");
    const std::string sotto = GetParam() ? conSeparatore(cartella + "bloccato", kSeparatore) : cartella + "bloccato";
    const auto problema = preparaCartella(sistema(), sotto);
    ASSERT_TRUE(problema.has_value());
    EXPECT_EQ(*problema, "Non riesco a usare la cartella dei record \"" + sotto + "\": al suo posto c'è un file.");
    const auto creazione = creaSeManca(sistema(), conSeparatore(sotto, kSeparatore) + kFilePunti);
    ASSERT_TRUE(creazione.has_value());
    EXPECT_NE(creazione->find("Non riesco a creare il file del record"), std::string::npos);
    EXPECT_EQ(creazione->find("codice"), std::string::npos) << *creazione;
    EXPECT_EQ(leggiByte("bloccato"), "x");
}

INSTANTIATE_TEST_SUITE_P(Tabella, FileAlPostoDellaCartella, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "con_separatore" : "senza_separatore"; });

// A record file holds a short text: up to the limit it is read whole, beyond
// it the failure is told and nothing is shown.
TEST_F(CartellaRecord, AtMostTheLimitIsRead) {
    const std::string pieno(kMassimoByteRecord, '7');
    scrivi(kFilePunti, pieno);
    EXPECT_EQ(Leggifiletxt(sistema(), cartella + kFilePunti).testo, pieno);

    scrivi(kFilePunti, pieno + "7");
    const Lettura l = Leggifiletxt(sistema(), cartella + kFilePunti);
    ASSERT_TRUE(l.errore.has_value());
    EXPECT_NE(l.errore->find("è più lungo di 1024 byte"), std::string::npos) << *l.errore;
    EXPECT_EQ(l.testo, "");
}

// The limit counts the file's bytes, not its letters: a UTF-16 file of 1024
// bytes holds its mark and 511 letters.
TEST_F(CartellaRecord, TheLimitCountsBytesOfTheFile) {
    std::string utf16 = "\xFF\xFE";
    for (int i = 0; i < 511; ++i) utf16 += std::string("7\0", 2);
    ASSERT_EQ(utf16.size(), kMassimoByteRecord);
    scrivi(kFilePunti, utf16);
    Lettura l = Leggifiletxt(sistema(), cartella + kFilePunti);
    EXPECT_EQ(l.errore, std::nullopt);
    EXPECT_EQ(l.testo, std::string(511, '7'));

    scrivi(kFilePunti, utf16 + std::string("7\0", 2));
    l = Leggifiletxt(sistema(), cartella + kFilePunti);
    ASSERT_TRUE(l.errore.has_value());
    EXPECT_NE(l.errore->find("è più lungo di 1024 byte"), std::string::npos) << *l.errore;
}

// However long the path, the message names the file and says why: the path
// loses its middle, never its end.
TEST_F(CartellaRecord, ALongPathLeavesTheNameAndTheReasonInTheMessage) {
    std::string lunga = cartella;
    for (int i = 0; i < 12; ++i) lunga += std::string(200, 'a' + i) + kSeparatore;
    const Lettura l = Leggifiletxt(sistema(), lunga + kFileNome);
    ASSERT_TRUE(l.errore.has_value());
    const std::string& messaggio = *l.errore;
    const std::string inizio = "Non riesco a leggere il file del record \"";
    ASSERT_TRUE(messaggio.starts_with(inizio)) << messaggio;
    const auto chiusa = messaggio.find("\": ");
    ASSERT_NE(chiusa, std::string::npos) << messaggio;
    const std::string percorso = messaggio.substr(inizio.size(), chiusa - inizio.size());
    EXPECT_EQ(percorso, percorsoBreve(lunga + kFileNome, kSeparatore));
    EXPECT_LT(percorso.size(), 130u) << percorso;
    EXPECT_TRUE(percorso.ends_with(std::string("l") + kSeparatore + kFileNome)) << percorso;
    EXPECT_TRUE(percorso.starts_with(cartella.substr(0, 10))) << percorso;
    // The reason: the path does not exist, or (on Windows) is too long.
    const std::string perche = messaggio.substr(chiusa + 3);
    EXPECT_TRUE(perche == "la cartella o il file non esiste." || perche == "il percorso è troppo lungo.") << perche;
}

TEST_F(CartellaRecord, AHugeFileIsReportedWithoutReadingIt) {
    {
        std::ofstream grande(radice / kFileNome, std::ios::binary);
        grande.seekp(std::streamoff{64} << 20); // 64 MiB
        grande << 'x';
    }
    const Lettura l = Leggifiletxt(sistema(), cartella + kFileNome);
    ASSERT_TRUE(l.errore.has_value());
    EXPECT_NE(l.errore->find("è più lungo di"), std::string::npos) << *l.errore;
}

#ifndef _WIN32
// Nothing that is not a regular file is ever read: neither a pipe with no
// writer (which would make a plain open wait for ever) nor a device that
// never ends. Each is told, and the creation step leaves it alone.
struct CasoNonFile {
    const char* nome;
    std::function<void(const fs::path&)> prepara;
};
class NonUnFile : public CartellaRecord, public ::testing::WithParamInterface<CasoNonFile> {};

TEST_P(NonUnFile, IsToldAndNeverWaitedFor) {
    const fs::path p = radice / kFilePunti;
    GetParam().prepara(p);
    EXPECT_EQ(creaSeManca(sistema(), cartella + kFilePunti), std::nullopt);
    const auto inizio = std::chrono::steady_clock::now();
    const Lettura l = Leggifiletxt(sistema(), cartella + kFilePunti);
    EXPECT_LT(std::chrono::steady_clock::now() - inizio, std::chrono::seconds(5));
    ASSERT_TRUE(l.errore.has_value());
    EXPECT_EQ(*l.errore, "Non riesco a leggere il file del record \"" + cartella + kFilePunti +
                             "\": non è un file di testo normale.");
    EXPECT_EQ(l.testo, "");
}

INSTANTIATE_TEST_SUITE_P(
    Tabella, NonUnFile,
    ::testing::Values(CasoNonFile{"pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
                      CasoNonFile{"dispositivo_senza_fine",
                                  [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
                      CasoNonFile{"collegamento_a_una_pipe",
                                  [](const fs::path& p) {
                                      const fs::path pipe = p.parent_path() / "pipe";
                                      ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
                                      fs::create_symlink(pipe, p);
                                  }}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(CartellaRecord, ALinkToARegularFileIsRead) {
    scrivi("vero.txt", "Anna");
    fs::create_symlink(radice / "vero.txt", radice / kFileNome);
    EXPECT_EQ(Leggifiletxt(sistema(), cartella + kFileNome).testo, "Anna");
}
#endif

// Every error that the directory and file steps can meet has an Italian
// reason of its own, never a bare number.
struct CasoMotivo {
    int errore;
    const char* motivo;
};
class MotivoTest : public ::testing::TestWithParam<CasoMotivo> {};

TEST_P(MotivoTest, IsInItalian) {
    EXPECT_EQ(motivoGuasto({GetParam().errore, std::generic_category()}), GetParam().motivo);
}

const CasoMotivo kMotivi[] = {
    CasoMotivo{EACCES, "accesso negato"},
    CasoMotivo{EPERM, "accesso negato"},
    CasoMotivo{ENOENT, "la cartella o il file non esiste"},
    CasoMotivo{EEXIST, "al suo posto c'è un file"},
    CasoMotivo{EISDIR, "al suo posto c'è una cartella"},
    CasoMotivo{ENOTDIR, "una parte del percorso è un file, non una cartella"},
    CasoMotivo{EROFS, "il disco è di sola lettura"},
    CasoMotivo{ENOSPC, "il disco è pieno"},
    CasoMotivo{ENAMETOOLONG, "il percorso è troppo lungo"},
    CasoMotivo{ELOOP, "il percorso ha troppi collegamenti"},
    CasoMotivo{EBUSY, "il file è in uso da un altro programma"},
    CasoMotivo{ETXTBSY, "il file è in uso da un altro programma"},
    CasoMotivo{EIO, "il disco non si lascia leggere o scrivere"},
    CasoMotivo{EMLINK, "la cartella che lo contiene è piena"},
    CasoMotivo{ENOMEM, "la memoria non basta"},
    CasoMotivo{EMFILE, "il gioco ha troppi file aperti"},
    CasoMotivo{ENFILE, "il computer ha troppi file aperti"},
    CasoMotivo{EINTR, "l'operazione è stata interrotta"},
    CasoMotivo{EAGAIN, "il file non è pronto"},
    CasoMotivo{ENXIO, "il dispositivo non c'è"},
    CasoMotivo{ENODEV, "il dispositivo non c'è"},
    CasoMotivo{EFBIG, "il file è troppo grande"},
    CasoMotivo{EOVERFLOW, "il file è troppo grande"},
    CasoMotivo{EINVAL, "il nome non è valido"},
    CasoMotivo{EOPNOTSUPP, "il disco non permette l'operazione"},
    CasoMotivo{EFAULT, "il percorso non è valido"},
    CasoMotivo{EBADF, "il file si è chiuso da solo"},
    CasoMotivo{ETIMEDOUT, "il disco di rete non risponde"},
    CasoMotivo{ENETDOWN, "la rete non risponde"},
    CasoMotivo{EPROTO, "il server non ha dato il file"},
#ifdef EDQUOT
    CasoMotivo{EDQUOT, "lo spazio concesso sul disco è finito"},
#endif
#ifdef ESTALE
    CasoMotivo{ESTALE, "il disco di rete non risponde"},
#endif
};

INSTANTIATE_TEST_SUITE_P(Tabella, MotivoTest, ::testing::ValuesIn(kMotivi));

// A page's record files come from its web server: each answer is one error
// of the record steps, and a missing file is only a missing file.
TEST(MotivoTest, EachAnswerOfAServerIsAnErrorOfTheSteps) {
    struct Caso {
        int stato;
        std::error_code atteso;
    };
    const Caso casi[] = {
        {200, {}},
        {206, {}},
        {404, std::make_error_code(std::errc::no_such_file_or_directory)},
        {410, std::make_error_code(std::errc::no_such_file_or_directory)},
        {403, std::make_error_code(std::errc::permission_denied)},
        {401, std::make_error_code(std::errc::permission_denied)},
        {0, std::make_error_code(std::errc::network_down)},
        {500, std::make_error_code(std::errc::protocol_error)},
        {302, std::make_error_code(std::errc::protocol_error)},
    };
    for (const Caso& c : casi) EXPECT_EQ(erroreServer(c.stato), c.atteso) << c.stato;
    EXPECT_EQ(motivoGuasto(erroreServer(503)), "il server non ha dato il file");
}

TEST(MotivoTest, AnErrorNobodyForesawIsNamedByItsCode) {
    EXPECT_EQ(motivoGuasto({EDOM, std::generic_category()}), "errore imprevisto (codice " + std::to_string(EDOM) + ")");
}

TEST_F(CartellaRecord, AFileInAMissingDirectoryIsReported) {
    const std::string percorso = cartella + "manca" + kSeparatore + kFileNome;
    const auto creazione = creaSeManca(sistema(), percorso);
    ASSERT_TRUE(creazione.has_value());
    EXPECT_NE(creazione->find(percorso), std::string::npos);
    const Lettura l = Leggifiletxt(sistema(), percorso);
    ASSERT_TRUE(l.errore.has_value());
    EXPECT_NE(l.errore->find("non esiste"), std::string::npos);
}

TEST_F(CartellaRecord, AnUnwritableDirectoryIsReported) {
    if (comeRoot()) GTEST_SKIP() << "the superuser writes into any directory";
    fs::permissions(radice, fs::perms::owner_read | fs::perms::owner_exec);
    const auto creazione = creaSeManca(sistema(), cartella + kFilePunti);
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
    const Lettura l = Leggifiletxt(sistema(), cartella + kFilePunti);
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

#ifdef _WIN32
// A record file that another program holds for itself (a spreadsheet keeps
// it open) is in use, not forbidden: Windows' own reason reaches the
// message. (Bytes locked by another program, ERROR_LOCK_VIOLATION, are told
// the same way; wine does not enforce such locks on a read, so no case of
// them is played here.)
struct CasoInUso {
    const char* nome;
    std::function<HANDLE(const std::wstring&)> tieni;
};
void PrintTo(const CasoInUso& c, std::ostream* os) { *os << c.nome; }
class FileInUso : public CartellaRecord, public ::testing::WithParamInterface<CasoInUso> {};

TEST_P(FileInUso, IsToldAsInUse) {
    scrivi(kFilePunti, "120");
    const HANDLE h = GetParam().tieni((radice / kFilePunti).wstring());
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    const Lettura l = Leggifiletxt(sistema(), cartella + kFilePunti);
    CloseHandle(h);
    ASSERT_TRUE(l.errore.has_value());
    EXPECT_EQ(*l.errore, "Non riesco a leggere il file del record \"" + cartella + kFilePunti +
                             "\": il file è in uso da un altro programma.");
    EXPECT_EQ(Leggifiletxt(sistema(), cartella + kFilePunti).testo, "120"); // once it is let go
}

INSTANTIATE_TEST_SUITE_P(Tabella, FileInUso,
                         ::testing::Values(CasoInUso{"aperto_senza_condivisione",
                                                     [](const std::wstring& p) {
                                                         return CreateFileW(p.c_str(), GENERIC_READ | GENERIC_WRITE, 0,
                                                                            nullptr, OPEN_EXISTING,
                                                                            FILE_ATTRIBUTE_NORMAL, nullptr);
                                                     }}),
                         [](const auto& info) { return std::string(info.param.nome); });
#endif

// The record steps of a start-up, as one: what each file holds, or each
// failure, in order.
TEST_F(CartellaRecord, TheStartUpStepsGiveThePointsTheNameAndTheFailures) {
    const Record vuoto = leggiRecord(sistema(), cartella);
    EXPECT_EQ(vuoto.punti, "");
    EXPECT_EQ(vuoto.nome, "");
    EXPECT_TRUE(vuoto.guasti.empty());
    EXPECT_TRUE(fs::is_regular_file(radice / kFilePunti));
    EXPECT_TRUE(fs::is_regular_file(radice / kFileNome));

    scrivi(kFilePunti, "120");
    scrivi(kFileNome, "Anna\n");
    const Record pieno = leggiRecord(sistema(), cartella);
    EXPECT_EQ(pieno.punti, "120");
    EXPECT_EQ(pieno.nome, "Anna\n"); // the line break as the file holds it
    EXPECT_TRUE(pieno.guasti.empty());

    fs::remove(radice / kFilePunti);
    fs::create_directory(radice / kFilePunti);
    const Record meta = leggiRecord(sistema(), cartella);
    EXPECT_EQ(meta.punti, "");
    EXPECT_EQ(meta.nome, "Anna\n");
    ASSERT_EQ(meta.guasti.size(), 1u);
    EXPECT_NE(meta.guasti[0].find(kFilePunti), std::string::npos);

    scrivi("bloccato", "x");
    const Record senza = leggiRecord(sistema(), conSeparatore(cartella + "bloccato", kSeparatore));
    ASSERT_EQ(senza.guasti.size(), 1u); // the directory alone: the files are not tried
    EXPECT_NE(senza.guasti[0].find("cartella dei record"), std::string::npos);
}

// Every control character of a record file, C0 and C1 alike, is a blank in
// the texts the labels get (a NUL would end the text a screen reader gets);
// line breaks stay.
TEST_F(CartellaRecord, ControlCharactersAreBlanks) {
    scrivi(kFileNome, byte("Anna\0Rossi\tB\x7F\r\nC\xC2\x85\xC2\x9F\xE2\x80\xA8"
                           "D"));
    scrivi(kFilePunti, byte("\x01"
                            "12\x1F"));
    const Record r = leggiRecord(sistema(), cartella);
    EXPECT_EQ(r.nome, "Anna Rossi B \r\nC   D");
    EXPECT_EQ(r.punti, " 12 ");
    EXPECT_TRUE(r.guasti.empty());
}

// Data directories with letters beyond ASCII and paths longer than 128
// characters work like any other.
struct CasoInsolito {
    std::string nome;
    std::size_t almeno;
}; // the path is at least this long
class CartellaInsolita : public CartellaRecord, public ::testing::WithParamInterface<CasoInsolito> {};

TEST_P(CartellaInsolita, IsCreatedAndItsRecordsAreRead) {
    const std::string dentro = conSeparatore(cartella + GetParam().nome, kSeparatore);
    ASSERT_GE(dentro.size(), GetParam().almeno);
    ASSERT_EQ(preparaCartella(sistema(), dentro), std::nullopt);
    EXPECT_EQ(creaSeManca(sistema(), dentro + kFilePunti), std::nullopt);
    EXPECT_EQ(Leggifiletxt(sistema(), dentro + kFilePunti).testo, "");
    const fs::path file = percorsoDa(dentro) / kFileNome;
    std::ofstream(file, std::ios::binary) << "Anna\r\n";
    EXPECT_EQ(creaSeManca(sistema(), dentro + kFileNome), std::nullopt);
    const Lettura l = Leggifiletxt(sistema(), dentro + kFileNome);
    EXPECT_EQ(l.errore, std::nullopt);
    EXPECT_EQ(l.testo, "Anna\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Tabella, CartellaInsolita,
    ::testing::Values(
        CasoInsolito{std::string("Scuola") + kSeparatore + "classe \xC3\xA8", 0},
        CasoInsolito{std::string("una cartella dal nome molto lungo per vedere che nessun limite di 128 caratteri") +
                         kSeparatore + "resta nel percorso della cartella dei record, nemmeno su Windows",
                     129}));

#ifndef _WIN32
TEST_F(CartellaRecord, CreationDoesNotFollowALink) {
    const fs::path altrove = radice / "altrove.txt";
    fs::create_symlink(altrove, radice / kFilePunti);
    EXPECT_EQ(creaSeManca(sistema(), cartella + kFilePunti), std::nullopt);
    EXPECT_FALSE(fs::exists(altrove));
}
#endif

struct CasoCartella {
    const char* percorso;
    char separatore;
    const char* atteso;
};
class SeparatoreTest : public ::testing::TestWithParam<CasoCartella> {};
TEST_P(SeparatoreTest, AddsTheSeparatorOnlyWhenMissing) {
    EXPECT_EQ(conSeparatore(GetParam().percorso, GetParam().separatore), GetParam().atteso);
}
INSTANTIATE_TEST_SUITE_P(Tabella, SeparatoreTest,
                         ::testing::Values(CasoCartella{"C:\\WINDOWS", '\\', "C:\\WINDOWS\\"},
                                           CasoCartella{"C:\\", '\\', "C:\\"},
                                           CasoCartella{"/var/games/vorbello", '/', "/var/games/vorbello/"},
                                           CasoCartella{"/var/games/vorbello/", '/', "/var/games/vorbello/"}));

TEST(GetSystemDir, EndsInTheSeparator) {
    const std::string cartella = GetSystemDir(sistema());
    ASSERT_GE(cartella.size(), 2u);
    EXPECT_EQ(cartella.back(), kSeparatore);
    EXPECT_NE(cartella[cartella.size() - 2], kSeparatore);
#ifdef _WIN32
    // The Windows directory, as the system names it, with one backslash.
    const wchar_t* radice = _wgetenv(L"SystemRoot");
    ASSERT_NE(radice, nullptr);
    EXPECT_EQ(cartella, conSeparatore(utf8Da(fs::path(radice)), '\\'));
    EXPECT_TRUE(fs::is_directory(fs::path(radice)));
    EXPECT_EQ(cartella[1], ':');
#else
    EXPECT_EQ(cartella, conSeparatore(kCartellaDatiSistema, '/'));
#endif
}

void poni(const char* nome, const char* valore) {
#ifdef _WIN32
    _putenv_s(nome, valore);
#else
    if (*valore) ::setenv(nome, valore, 1);
    else ::unsetenv(nome);
#endif
}

#ifdef _WIN32
const char* const kAltrove = "D:\\Scuola\\record";
#else
const char* const kAltrove = "/tmp/scuola/record";
#endif

// The system's own machine, the one that ships, takes the record files from
// the system's place alone: no variable points it anywhere else, so no pupil
// can make a record of their own.
TEST(GetSystemDir, TheSystemsMachineIgnoresTheEnvironment) {
    const std::string proprio = GetSystemDir(sistema());
    poni("VORBELLO_DATI", kAltrove);
    EXPECT_EQ(GetSystemDir(sistema()), proprio);
    poni("VORBELLO_DATI", "");
}

// The development build's edge (runtime/prove.cpp, which this test program
// links) follows VORBELLO_DATI for a run; anything else stays the system's.
TEST(GetSystemDir, TheDevelopmentBuildFollowsTheVariable) {
    poni("VORBELLO_DATI", "");
    EXPECT_EQ(&macchinaDelProgramma(sistema()), &sistema());
    poni("VORBELLO_DATI", kAltrove);
    Macchina& prova = macchinaDelProgramma(sistema());
    poni("VORBELLO_DATI", "");
    EXPECT_EQ(GetSystemDir(prova), conSeparatore(kAltrove, kSeparatore));
    EXPECT_EQ(prova.percorsiScuola(), sistema().percorsiScuola());
    EXPECT_EQ(GetSystemDir(sistema()), GetSystemDir(macchinaDelSistema()));
}

TEST(SeparatoreTest, TheWindowsDirectoryJoinsTheFileNames) {
    EXPECT_EQ(conSeparatore("C:\\WINDOWS", '\\') + kFilePunti, "C:\\WINDOWS\\mirtal.txt");
    EXPECT_EQ(conSeparatore("C:\\", '\\') + kFileNome, "C:\\nmirtal.txt");
}

} // namespace
