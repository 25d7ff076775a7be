// The installer's own actions, in a DLL that the MSI carries in its Binary
// table. They keep the school's menu file, %ProgramData%\Vorbello\vorbello.ini:
//
// - PreparaMenu (immediate): reads the four public properties and the file's
//   path (FileMenu) and hands the text to ScriviMenu. No property given, no
//   text: an existing file stays as it is, as at an upgrade that sets nothing.
// - ScriviMenu (deferred, as the system): writes the file whole, through a
//   new file that replaces the old one, never through a link or a junction
//   (an ordinary user can make the folder before the game is installed),
//   into a folder that only the system and the administrators may write.
//
// A menu file that cannot be written never fails the installation: the
// action writes a warning into the installer's log ("Vorbello: avviso: ...")
// and the game installs all the same, with the game's own menu texts.
//
// Nothing removes the file: like the record files it is the school's, and
// stays when the game is removed. (A removal at uninstall only would also
// need UPGRADINGPRODUCTCODE to tell an upgrade's removal apart, which wine's
// installer never sets.) Each action writes what it did into the
// installer's log (msiexec /l*v).

#include <windows.h>
#include <aclapi.h>
#include <msi.h>
#include <msiquery.h>
#include <sddl.h>

#include <array>
#include <string>

#include "installer/menu.h"
#include "runtime/codifica.h"

namespace {

std::wstring proprieta(MSIHANDLE sessione, const wchar_t* nome) {
    wchar_t vuoto[1] = L"";
    DWORD n = 0;
    if (MsiGetPropertyW(sessione, nome, vuoto, &n) != ERROR_MORE_DATA) return {};
    std::wstring valore(n, L'\0');
    ++n;
    if (MsiGetPropertyW(sessione, nome, valore.data(), &n) != ERROR_SUCCESS) return {};
    valore.resize(n);
    return valore;
}

void registra(MSIHANDLE sessione, INSTALLMESSAGE tipo, const std::wstring& testo) {
    MSIHANDLE riga = MsiCreateRecord(1);
    MsiRecordSetStringW(riga, 0, L"Vorbello: [1]");
    MsiRecordSetStringW(riga, 1, testo.c_str());
    MsiProcessMessage(sessione, tipo, riga);
    MsiCloseHandle(riga);
}

std::wstring codice(DWORD errore) { return L" (errore " + std::to_wstring(errore) + L")"; }

// A warning in the installer's log: the installation goes on.
void avvisa(MSIHANDLE sessione, const std::wstring& testo) {
    registra(sessione, INSTALLMESSAGE_INFO, L"avviso: " + testo);
}

// The folder of the menu file: only the system and the administrators
// write in it, the users read it (and the file, which inherits this).
constexpr wchar_t kSicurezzaCartella[] = L"O:BAD:P(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)(A;OICI;0x1200a9;;;BU)";

class Maniglia {
public:
    explicit Maniglia(HANDLE h = INVALID_HANDLE_VALUE) : h_(h) {}
    ~Maniglia() {
        if (valida()) CloseHandle(h_);
    }
    Maniglia(const Maniglia&) = delete;
    Maniglia& operator=(const Maniglia&) = delete;
    bool valida() const { return h_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return h_; }

private:
    HANDLE h_;
};

// Opens what is at the path itself, a link or a junction included, never
// what it points at. A folder opened without FILE_SHARE_DELETE cannot be
// renamed or replaced while the handle is held.
HANDLE apri(const std::wstring& percorso, DWORD accesso, DWORD condivisione) {
    return CreateFileW(percorso.c_str(), accesso, condivisione, nullptr, OPEN_EXISTING,
                       FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
}

// Where a handle really is: a link that Windows does not mark as a reparse
// point (wine's own, a Unix symbolic link) shows there.
std::wstring percorsoFinale(HANDLE h) {
    std::wstring p(MAX_PATH, L'\0');
    DWORD n = GetFinalPathNameByHandleW(h, p.data(), DWORD(p.size()), FILE_NAME_NORMALIZED);
    if (n >= p.size()) {
        p.resize(n);
        n = GetFinalPathNameByHandleW(h, p.data(), DWORD(p.size()), FILE_NAME_NORMALIZED);
    }
    p.resize(n < p.size() ? n : 0);
    return p;
}

bool stessoPercorso(const std::wstring& a, const std::wstring& b) {
    return !a.empty() && CompareStringOrdinal(a.c_str(), int(a.size()), b.c_str(), int(b.size()), TRUE) == CSTR_EQUAL;
}

// Why what is at the path is not the plain entry expected right inside the
// folder whose real path is `dentro`; empty when it is.
std::wstring nonDiretto(HANDLE h, const std::wstring& dentro, const std::wstring& nome, bool cartella) {
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(h, &info)) return L"non leggo che cosa sia" + codice(GetLastError());
    if (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)
        return L"è un collegamento (link simbolico o giunzione), che non seguo";
    if (!stessoPercorso(percorsoFinale(h), dentro + L'\\' + nome))
        return L"porta altrove (" + percorsoFinale(h) + L"), e non lo seguo";
    if (bool(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != cartella)
        return cartella ? L"al suo posto c'è un file" : L"al suo posto c'è una cartella";
    return {};
}

// Writes the menu file whole: never through a link or a junction, into a
// folder that only the system and the administrators may write, through a
// new file that replaces the old one at once. Why it could not, or empty.
std::wstring scriviMenu(const std::wstring& percorso, const std::string& contenuto) {
    const auto barra = percorso.find_last_of(L'\\');
    if (barra == std::wstring::npos) return L"il percorso non ha una cartella";
    const std::wstring cartella = percorso.substr(0, barra), nomeFile = percorso.substr(barra + 1);
    const auto barraSopra = cartella.find_last_of(L'\\');
    if (barraSopra == std::wstring::npos) return L"il percorso non ha una cartella";
    const std::wstring sopra = cartella.substr(0, barraSopra), nomeCartella = cartella.substr(barraSopra + 1);

    const Maniglia genitore(apri(sopra, FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE));
    if (!genitore.valida()) return L"non trovo la cartella " + sopra + codice(GetLastError());
    const std::wstring realeSopra = percorsoFinale(genitore.get());

    PSECURITY_DESCRIPTOR sicurezza = nullptr;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(kSicurezzaCartella, SDDL_REVISION_1, &sicurezza, nullptr))
        return L"non preparo i permessi della cartella" + codice(GetLastError());
    SECURITY_ATTRIBUTES attributi{sizeof attributi, sicurezza, FALSE};
    const bool creata = CreateDirectoryW(cartella.c_str(), &attributi);
    const DWORD erroreCreazione = GetLastError();
    if (!creata && erroreCreazione != ERROR_ALREADY_EXISTS) {
        LocalFree(sicurezza);
        return L"non posso creare la cartella " + cartella + codice(erroreCreazione);
    }
    const Maniglia dentro(apri(cartella, FILE_READ_ATTRIBUTES | READ_CONTROL | WRITE_DAC | WRITE_OWNER,
                               FILE_SHARE_READ | FILE_SHARE_WRITE));
    std::wstring perche;
    if (!dentro.valida()) perche = L"non apro la cartella " + cartella + codice(GetLastError());
    else if (const std::wstring no = nonDiretto(dentro.get(), realeSopra, nomeCartella, true); !no.empty())
        perche = L"la cartella " + cartella + L" " + no;
    // A folder that was there already (made by anyone) gets the same
    // permissions as a new one, and the administrators as its owner.
    if (perche.empty() && !creata) {
        BOOL presente = FALSE, predefinito = FALSE;
        PACL lista = nullptr;
        PSID proprietario = nullptr;
        GetSecurityDescriptorDacl(sicurezza, &presente, &lista, &predefinito);
        GetSecurityDescriptorOwner(sicurezza, &proprietario, &predefinito);
        const DWORD e = SetSecurityInfo(dentro.get(), SE_FILE_OBJECT,
                                        DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION, nullptr,
                                        nullptr, lista, nullptr);
        if (e != ERROR_SUCCESS) perche = L"non posso dare i permessi alla cartella " + cartella + codice(e);
    }
    LocalFree(sicurezza);
    if (!perche.empty()) return perche;
    const std::wstring realeCartella = realeSopra + L'\\' + nomeCartella;

    // The file in place, if any, is replaced only where it is a plain file.
    {
        const Maniglia vecchio(
            apri(percorso, FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE));
        if (vecchio.valida()) {
            if (const std::wstring no = nonDiretto(vecchio.get(), realeCartella, nomeFile, false); !no.empty())
                return percorso + L" " + no;
        } else if (GetLastError() != ERROR_FILE_NOT_FOUND) {
            return L"non apro " + percorso + codice(GetLastError());
        }
    }
    // The new file is made afresh: whatever was left at its name (a link
    // included) goes first, and it is never opened.
    const std::wstring nuovo = percorso + L".nuovo";
    DeleteFileW(nuovo.c_str());
    RemoveDirectoryW(nuovo.c_str());
    {
        const Maniglia file(CreateFileW(nuovo.c_str(), GENERIC_WRITE | FILE_READ_ATTRIBUTES, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
        if (!file.valida()) return L"non posso scrivere " + nuovo + codice(GetLastError());
        if (const std::wstring no = nonDiretto(file.get(), realeCartella, nomeFile + L".nuovo", false); !no.empty())
            perche = nuovo + L" " + no;
        DWORD scritti = 0;
        if (perche.empty() && !(WriteFile(file.get(), contenuto.data(), DWORD(contenuto.size()), &scritti, nullptr) &&
                                scritti == contenuto.size() && FlushFileBuffers(file.get())))
            perche = L"non posso scrivere " + nuovo + codice(GetLastError());
    }
    if (perche.empty() &&
        !MoveFileExW(nuovo.c_str(), percorso.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        perche = L"non posso sostituire " + percorso + codice(GetLastError());
    if (!perche.empty()) DeleteFileW(nuovo.c_str());
    return perche;
}

} // namespace

extern "C" __declspec(dllexport) UINT __stdcall PreparaMenu(MSIHANDLE sessione) {
    std::array<std::u16string, 4> valori;
    for (std::size_t k = 0; k < valori.size(); ++k) {
        const std::wstring nome(vorbello::kProprietaMenu[k].begin(), vorbello::kProprietaMenu[k].end());
        const std::wstring valore = proprieta(sessione, nome.c_str());
        valori[k].assign(valore.begin(), valore.end());
    }
    const std::u16string testo = vorbello::testoMenu(valori);
    if (testo.empty()) {
        registra(sessione, INSTALLMESSAGE_INFO, L"nessuna voce del menu data, il file del menu resta com'era");
        return ERROR_SUCCESS;
    }
    const std::wstring percorso = proprieta(sessione, L"FileMenu");
    if (percorso.empty()) {
        registra(sessione, INSTALLMESSAGE_ERROR, L"manca il percorso del file del menu (FileMenu)");
        return ERROR_INSTALL_FAILURE;
    }
    // The deferred action sees one text: the path, a line break, the file.
    const std::wstring dati = percorso + L'\n' + std::wstring(testo.begin(), testo.end());
    return MsiSetPropertyW(sessione, L"ScriviMenu", dati.c_str()) == ERROR_SUCCESS ? ERROR_SUCCESS
                                                                                   : ERROR_INSTALL_FAILURE;
}

extern "C" __declspec(dllexport) UINT __stdcall ScriviMenu(MSIHANDLE sessione) {
    const std::wstring dati = proprieta(sessione, L"CustomActionData");
    const auto a_capo = dati.find(L'\n');
    if (a_capo == std::wstring::npos) return ERROR_SUCCESS;
    const std::wstring percorso = dati.substr(0, a_capo);
    const std::wstring testo = dati.substr(a_capo + 1);
    const std::string contenuto = vorbello::utf8DaUtf16(std::u16string(testo.begin(), testo.end()));
    if (const std::wstring guasto = scriviMenu(percorso, contenuto); !guasto.empty()) {
        avvisa(sessione, L"il file del menu " + percorso + L" non è stato scritto: " + guasto +
                             L". Il gioco è installato e mostra i testi di sempre nel menu.");
        return ERROR_SUCCESS;
    }
    registra(sessione, INSTALLMESSAGE_INFO, L"scritto il file del menu " + percorso);
    return ERROR_SUCCESS;
}
