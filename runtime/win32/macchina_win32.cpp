// The machine on Windows, through the Windows API alone: the Windows
// directory for the record files, %ProgramData%\Vorbello for the school's
// menu file, files through CreateFileW and ReadFile with Windows' own reason
// for a failure, and the warnings in the event log (Application, source
// Vorbello), where a windowed program's standard error goes nowhere.

#include "runtime/macchina.h"

#include <windows.h>

#include <string_view>

#include "records/scuola.h"
#include "runtime/win32/eventi.h"

namespace vorbello {

namespace {

std::wstring largo(std::string_view utf8) {
    if (utf8.empty()) return {};
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring w(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), w.data(), n);
    return w;
}

std::string stretto(std::wstring_view utf16) {
    if (utf16.empty()) return {};
    const int n =
        WideCharToMultiByte(CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()), nullptr, 0, nullptr, nullptr);
    std::string s(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()), s.data(), n, nullptr, nullptr);
    return s;
}

// Windows' error codes of these steps, as the portable conditions whose
// reasons the game tells.
std::error_code erroreWindows(DWORD e) {
    using std::errc;
    switch (e) {
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return std::make_error_code(errc::file_exists);
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH: return std::make_error_code(errc::no_such_file_or_directory);
    case ERROR_ACCESS_DENIED: return std::make_error_code(errc::permission_denied);
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return std::make_error_code(errc::device_or_resource_busy);
    case ERROR_WRITE_PROTECT: return std::make_error_code(errc::read_only_file_system);
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return std::make_error_code(errc::no_space_on_device);
    case ERROR_FILENAME_EXCED_RANGE: return std::make_error_code(errc::filename_too_long);
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_DIRECTORY: return std::make_error_code(errc::invalid_argument);
    case ERROR_NOT_READY: return std::make_error_code(errc::no_such_device);
    case ERROR_CRC:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
    case ERROR_GEN_FAILURE: return std::make_error_code(errc::io_error);
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY: return std::make_error_code(errc::not_enough_memory);
    case ERROR_TOO_MANY_OPEN_FILES: return std::make_error_code(errc::too_many_files_open);
    case ERROR_SEM_TIMEOUT:
    case ERROR_NETNAME_DELETED: return std::make_error_code(errc::timed_out);
    default: return {static_cast<int>(e), std::system_category()};
    }
}
std::error_code ultimoErrore() { return erroreWindows(GetLastError()); }

FileBreve nonLetto(FileBreve::Esito esito, std::error_code e = {}) { return {esito, {}, e}; }

// A handle closed when its holder goes.
struct Aperto {
    HANDLE h;
    ~Aperto() {
        if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
    }
};

bool separa(wchar_t c) { return c == L'\\' || c == L'/'; }

// The folder of the data that every user of the machine shares, as the
// system records it for every profile (the known folder ProgramData is
// this value), so that SHELL32, with SHLWAPI and SHCORE, is not loaded for
// it: under wine they took 1.1 MB and some milliseconds of the start.
std::optional<std::wstring> cartellaProgramData() {
    wchar_t cartella[MAX_PATH] = L"";
    DWORD lunghezza = sizeof cartella;
    if (RegGetValueW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\ProfileList",
                     L"ProgramData", RRF_RT_REG_SZ, nullptr, cartella, &lunghezza) == ERROR_SUCCESS &&
        *cartella)
        return std::wstring(cartella);
    return std::nullopt;
}

std::optional<std::wstring> variabileLarga(const wchar_t* nome) {
    std::wstring valore(64, L'\0');
    for (;;) {
        SetLastError(ERROR_SUCCESS);
        const DWORD n = GetEnvironmentVariableW(nome, valore.data(), static_cast<DWORD>(valore.size()));
        if (n == 0) {
            if (GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
            return std::wstring();
        }
        if (n < valore.size()) {
            valore.resize(n);
            return valore;
        }
        valore.resize(n); // n counts the terminating null when the buffer was short
    }
}

std::error_code creaCartelle(std::wstring p) {
    while (p.size() > 1 && separa(p.back())) p.pop_back();
    const auto guarda = [&p]() -> std::optional<std::error_code> {
        const DWORD a = GetFileAttributesW(p.c_str());
        if (a == INVALID_FILE_ATTRIBUTES) return std::nullopt;
        if (a & FILE_ATTRIBUTE_DIRECTORY) return std::error_code{};
        return std::make_error_code(std::errc::file_exists);
    };
    if (auto c = guarda()) return *c;
    const DWORD visto = GetLastError();
    if (visto != ERROR_FILE_NOT_FOUND && visto != ERROR_PATH_NOT_FOUND) return erroreWindows(visto);
    if (CreateDirectoryW(p.c_str(), nullptr)) return {};
    DWORD e = GetLastError();
    if (e == ERROR_ALREADY_EXISTS) return guarda().value_or(erroreWindows(e));
    if (e != ERROR_PATH_NOT_FOUND) return erroreWindows(e);
    const auto taglio = p.find_last_of(L"\\/");
    if (taglio == std::wstring::npos || taglio == 0) return erroreWindows(e);
    if (const std::error_code padre = creaCartelle(p.substr(0, taglio))) return padre;
    if (CreateDirectoryW(p.c_str(), nullptr)) return {};
    e = GetLastError();
    if (e == ERROR_ALREADY_EXISTS) return guarda().value_or(erroreWindows(e));
    return erroreWindows(e);
}

class MacchinaWin32 : public Macchina {
public:
    char separatore() const override { return '\\'; }

    // Asked with the wide-character call, in a buffer as long as the answer.
    std::string cartellaDati() override {
        std::wstring buffer(MAX_PATH, L'\0');
        for (;;) {
            const UINT n = GetWindowsDirectoryW(buffer.data(), static_cast<UINT>(buffer.size()));
            if (n == 0) return "C:\\Windows";
            if (n < buffer.size()) {
                buffer.resize(n);
                return stretto(buffer);
            }
            buffer.resize(n); // n includes the terminating null when the buffer was short
        }
    }

    // The known folder, else the ProgramData variable.
    std::vector<std::string> percorsiScuola() override {
        std::optional<std::wstring> cartella = cartellaProgramData();
        if (!cartella || cartella->empty()) cartella = variabileLarga(L"ProgramData");
        if (!cartella || cartella->empty()) return {};
        std::string percorso = stretto(*cartella);
        if (percorso.back() != '\\') percorso += '\\';
        return {percorso + "Vorbello\\" + kFileScuola};
    }

    std::optional<std::string> variabile(const char* nome) override {
        const auto valore = variabileLarga(largo(nome).c_str());
        if (!valore) return std::nullopt;
        return stretto(*valore);
    }

    // The file is shared with programs that read or write it; one that holds
    // it for itself (ERROR_SHARING_VIOLATION), or has locked the bytes
    // (ERROR_LOCK_VIOLATION), is told as a file in use.
    FileBreve leggiFileBreve(const std::string& percorso, std::size_t massimo) override {
        const std::wstring p = largo(percorso);
        const DWORD attributi = GetFileAttributesW(p.c_str());
        if (attributi == INVALID_FILE_ATTRIBUTES) {
            const DWORD e = GetLastError();
            // A file that another program holds for itself may not even be
            // looked at: opening it tells why.
            if (e != ERROR_SHARING_VIOLATION) return nonLetto(FileBreve::Esito::errore, erroreWindows(e));
        } else if (attributi & FILE_ATTRIBUTE_DIRECTORY) {
            return nonLetto(FileBreve::Esito::errore, std::make_error_code(std::errc::is_a_directory));
        }
        const Aperto f{CreateFileW(p.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                   nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)};
        if (f.h == INVALID_HANDLE_VALUE) return nonLetto(FileBreve::Esito::errore, ultimoErrore());
        // A pipe, a console or another device: never read.
        if (GetFileType(f.h) != FILE_TYPE_DISK) return nonLetto(FileBreve::Esito::nonNormale);
        LARGE_INTEGER lunghezza{};
        if (GetFileSizeEx(f.h, &lunghezza) && static_cast<unsigned long long>(lunghezza.QuadPart) > massimo)
            return nonLetto(FileBreve::Esito::troppoLungo);
        // One byte beyond the limit tells a file that grew meanwhile.
        std::string byte(massimo + 1, '\0');
        std::size_t letti = 0;
        while (letti < byte.size()) {
            DWORD n = 0;
            if (!ReadFile(f.h, byte.data() + letti, static_cast<DWORD>(byte.size() - letti), &n, nullptr))
                return nonLetto(FileBreve::Esito::errore, ultimoErrore());
            if (n == 0) break;
            letti += n;
        }
        if (letti > massimo) return nonLetto(FileBreve::Esito::troppoLungo);
        byte.resize(letti);
        return {FileBreve::Esito::letto, std::move(byte), {}};
    }

    std::error_code creaCartella(const std::string& percorso) override { return creaCartelle(largo(percorso)); }

    // Created only when nothing is there; what exists is never opened.
    std::error_code creaFileVuoto(const std::string& percorso) override {
        const Aperto f{CreateFileW(largo(percorso).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                   FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr)};
        if (f.h == INVALID_HANDLE_VALUE) return ultimoErrore();
        return {};
    }

protected:
    // One warning event of the source Vorbello in the Application log, its
    // text the one insertion string of the message MSG_AVVISO (eventi.mc),
    // which is that string alone. A log that cannot be opened or written
    // loses the warning, nothing more.
    void scriviAvviso(const std::string& testo) override {
        HANDLE registro = RegisterEventSourceW(nullptr, L"Vorbello");
        if (!registro) return;
        const std::wstring largoTesto = largo(testo);
        const wchar_t* stringhe[] = {largoTesto.c_str()};
        ReportEventW(registro, EVENTLOG_WARNING_TYPE, 0, MSG_AVVISO, nullptr, 1, 0, stringhe, nullptr);
        DeregisterEventSource(registro);
    }
};

} // namespace

Macchina& macchinaDelSistema() {
    static MacchinaWin32 macchina;
    return macchina;
}

} // namespace vorbello
