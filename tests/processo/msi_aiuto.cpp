// The Windows side of the installer's test (tests/processo/msi.sh), run
// under wine in the test's prefix:
//
//   msi_aiuto comando FILE
//       runs the command line held in FILE (UTF-8) exactly as written, as a
//       command prompt hands it on, and ends with its exit status;
//   msi_aiuto installa MSI FILE
//       installs the package with the properties held in FILE (UTF-8), as
//       the installer itself reads them (PROPERTY="value", "" for a quote
//       inside the value), silently; ends with the installer's status;
//   msi_aiuto collegamento LNK
//       reads the shortcut, prints its target, starts that program as the
//       shortcut says (folder, arguments) and waits for its first window;
//       prints the window's title and the program's path, then ends it;
//   msi_aiuto permessi PATH
//       prints whether the path is a reparse point (a link or a junction),
//       as "collegamento sì|no", and its access list in SDDL ("dacl ...");
//   msi_aiuto tieni FILE SECONDI
//       opens the file as an editor that locks it does (no sharing), prints
//       "aperto", and holds it that long.

#include <windows.h>
#include <msi.h>
#include <shlobj.h>
#include <shobjidl.h>
#include <sddl.h>

#include <string>

namespace {

std::wstring daUtf8(const std::string& s) {
    const int n = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, s.data(), static_cast<int>(s.size()), nullptr, 0);
    std::wstring w(n, L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, s.data(), static_cast<int>(s.size()), w.data(), n);
    return w;
}

void scrivi(const std::wstring& riga) {
    const int n = WideCharToMultiByte(CP_UTF8, 0, riga.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string s(n - 1, '\0');
    WideCharToMultiByte(CP_UTF8, 0, riga.c_str(), -1, s.data(), n, nullptr, nullptr);
    s += '\n';
    DWORD scritti = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), s.data(), static_cast<DWORD>(s.size()), &scritti, nullptr);
}

int errore(const std::wstring& testo) {
    scrivi(L"msi_aiuto: " + testo + L" (" + std::to_wstring(GetLastError()) + L")");
    return 2;
}

// The first line of a UTF-8 file.
bool primaRiga(const wchar_t* file, std::wstring& testo) {
    HANDLE h = CreateFileW(file, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    std::string byte(GetFileSize(h, nullptr), '\0');
    DWORD letti = 0;
    const bool letto = ReadFile(h, byte.data(), static_cast<DWORD>(byte.size()), &letti, nullptr);
    CloseHandle(h);
    byte.resize(letti);
    byte = byte.substr(0, byte.find_first_of("\r\n"));
    testo = daUtf8(byte);
    return letto;
}

int comando(const wchar_t* file) {
    std::wstring riga;
    if (!primaRiga(file, riga)) return errore(L"non leggo il comando");
    STARTUPINFOW avvio{};
    avvio.cb = sizeof avvio;
    PROCESS_INFORMATION processo{};
    if (!CreateProcessW(nullptr, riga.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &avvio, &processo))
        return errore(L"non avvio " + riga);
    WaitForSingleObject(processo.hProcess, INFINITE);
    DWORD stato = 0;
    GetExitCodeProcess(processo.hProcess, &stato);
    CloseHandle(processo.hThread);
    CloseHandle(processo.hProcess);
    return static_cast<int>(stato);
}

int installa(const wchar_t* pacchetto, const wchar_t* file) {
    std::wstring proprieta;
    if (!primaRiga(file, proprieta)) return errore(L"non leggo le proprietà");
    MsiSetInternalUI(INSTALLUILEVEL_NONE, nullptr);
    return static_cast<int>(MsiInstallProductW(pacchetto, proprieta.c_str()));
}

struct Cerca {
    DWORD pid;
    HWND trovata;
};

BOOL CALLBACK guarda(HWND w, LPARAM dati) {
    auto* cerca = reinterpret_cast<Cerca*>(dati);
    DWORD pid = 0;
    GetWindowThreadProcessId(w, &pid);
    if (pid == cerca->pid && IsWindowVisible(w)) {
        cerca->trovata = w;
        return FALSE;
    }
    return TRUE;
}

int collegamento(const wchar_t* lnk) {
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return errore(L"COM");
    IShellLinkW* link = nullptr;
    IPersistFile* file = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void**>(&link))) ||
        FAILED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))) ||
        FAILED(file->Load(lnk, STGM_READ)))
        return errore(L"non leggo il collegamento");
    wchar_t bersaglio[MAX_PATH] = L"", cartella[MAX_PATH] = L"", argomenti[1024] = L"";
    link->GetPath(bersaglio, MAX_PATH, nullptr, 0);
    link->GetWorkingDirectory(cartella, MAX_PATH);
    link->GetArguments(argomenti, 1024);
    scrivi(L"bersaglio " + std::wstring(bersaglio));
    scrivi(L"cartella " + std::wstring(cartella));

    std::wstring riga = L"\"" + std::wstring(bersaglio) + L"\"";
    if (argomenti[0]) riga += L" " + std::wstring(argomenti);
    STARTUPINFOW avvio{};
    avvio.cb = sizeof avvio;
    PROCESS_INFORMATION processo{};
    if (!CreateProcessW(bersaglio, riga.data(), nullptr, nullptr, FALSE, 0, nullptr, cartella[0] ? cartella : nullptr,
                        &avvio, &processo))
        return errore(L"non avvio " + riga);
    Cerca cerca{processo.dwProcessId, nullptr};
    for (int k = 0; k < 200 && !cerca.trovata; ++k) {
        if (WaitForSingleObject(processo.hProcess, 50) == WAIT_OBJECT_0) break;
        EnumWindows(guarda, reinterpret_cast<LPARAM>(&cerca));
    }
    int stato = 0;
    if (cerca.trovata) {
        wchar_t titolo[256] = L"";
        GetWindowTextW(cerca.trovata, titolo, 256);
        wchar_t percorso[MAX_PATH] = L"";
        DWORD n = MAX_PATH;
        QueryFullProcessImageNameW(processo.hProcess, 0, percorso, &n);
        scrivi(L"finestra " + std::wstring(titolo));
        scrivi(L"programma " + std::wstring(percorso));
    } else {
        stato = errore(L"nessuna finestra del programma");
    }
    TerminateProcess(processo.hProcess, 0);
    WaitForSingleObject(processo.hProcess, 5000);
    CloseHandle(processo.hThread);
    CloseHandle(processo.hProcess);
    file->Release();
    link->Release();
    CoUninitialize();
    return stato;
}

int permessi(const wchar_t* percorso) {
    HANDLE h = CreateFileW(percorso, READ_CONTROL | FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE) return errore(L"non apro " + std::wstring(percorso));
    BY_HANDLE_FILE_INFORMATION info{};
    GetFileInformationByHandle(h, &info);
    scrivi(std::wstring(L"collegamento ") + (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT ? L"sì" : L"no"));
    wchar_t finale[MAX_PATH] = L"";
    GetFinalPathNameByHandleW(h, finale, MAX_PATH, FILE_NAME_NORMALIZED);
    scrivi(L"percorso " + std::wstring(finale));
    DWORD n = 0;
    GetKernelObjectSecurity(h, DACL_SECURITY_INFORMATION, nullptr, 0, &n);
    std::string descrittore(n, '\0');
    wchar_t* sddl = nullptr;
    if (n && GetKernelObjectSecurity(h, DACL_SECURITY_INFORMATION, descrittore.data(), n, &n) &&
        ConvertSecurityDescriptorToStringSecurityDescriptorW(descrittore.data(), SDDL_REVISION_1,
                                                             DACL_SECURITY_INFORMATION, &sddl, nullptr)) {
        scrivi(L"dacl " + std::wstring(sddl));
        LocalFree(sddl);
    } else {
        scrivi(L"dacl ?");
    }
    CloseHandle(h);
    return 0;
}

int tieni(const wchar_t* file, const wchar_t* secondi) {
    HANDLE h = CreateFileW(file, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) return errore(L"non apro " + std::wstring(file));
    scrivi(L"aperto");
    Sleep(static_cast<DWORD>(_wtoi(secondi)) * 1000);
    CloseHandle(h);
    return 0;
}

} // namespace

int wmain(int argc, wchar_t* argv[]) {
    if (argc == 3 && std::wstring(argv[1]) == L"comando") return comando(argv[2]);
    if (argc == 4 && std::wstring(argv[1]) == L"installa") return installa(argv[2], argv[3]);
    if (argc == 3 && std::wstring(argv[1]) == L"collegamento") return collegamento(argv[2]);
    if (argc == 3 && std::wstring(argv[1]) == L"permessi") return permessi(argv[2]);
    if (argc == 4 && std::wstring(argv[1]) == L"tieni") return tieni(argv[2], argv[3]);
    scrivi(L"uso: msi_aiuto comando FILE | installa MSI FILE | collegamento LNK | permessi PATH | tieni FILE SECONDI");
    return 2;
}
