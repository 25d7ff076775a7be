// The installer's own actions, in a DLL that the MSI carries in its Binary
// table. They keep the school's menu file, %ProgramData%\Vorbello\vorbello.ini:
//
// - PreparaMenu (immediate): reads the four public properties and the file's
//   path (FileMenu) and hands the text to ScriviMenu. No property given, no
//   text: an existing file stays as it is, as at an upgrade that sets nothing.
// - ScriviMenu (deferred, as the system): writes the file whole, through a
//   new file that replaces the old one.
//
// Nothing removes the file: like the record files it is the school's, and
// stays when the game is removed. (A removal at uninstall only would also
// need UPGRADINGPRODUCTCODE to tell an upgrade's removal apart, which wine's
// installer never sets.) Each action writes what it did into the
// installer's log (msiexec /l*v).

#include <windows.h>
#include <msi.h>
#include <msiquery.h>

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

std::wstring cartellaDi(const std::wstring& percorso) {
    const auto fine = percorso.find_last_of(L'\\');
    return fine == std::wstring::npos ? std::wstring() : percorso.substr(0, fine);
}

std::wstring codice(DWORD errore) { return L" (errore " + std::to_wstring(errore) + L")"; }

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

    const std::wstring cartella = cartellaDi(percorso);
    if (!CreateDirectoryW(cartella.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
        registra(sessione, INSTALLMESSAGE_ERROR, L"non posso creare la cartella " + cartella + codice(GetLastError()));
        return ERROR_INSTALL_FAILURE;
    }
    const std::wstring nuovo = percorso + L".nuovo";
    HANDLE file = CreateFileW(nuovo.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        registra(sessione, INSTALLMESSAGE_ERROR, L"non posso scrivere " + nuovo + codice(GetLastError()));
        return ERROR_INSTALL_FAILURE;
    }
    DWORD scritti = 0;
    const bool scritto = WriteFile(file, contenuto.data(), static_cast<DWORD>(contenuto.size()), &scritti, nullptr) &&
                         scritti == contenuto.size() && FlushFileBuffers(file);
    const DWORD errore = GetLastError();
    CloseHandle(file);
    if (!scritto || !MoveFileExW(nuovo.c_str(), percorso.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        registra(sessione, INSTALLMESSAGE_ERROR,
                 L"non posso scrivere " + percorso + codice(scritto ? GetLastError() : errore));
        DeleteFileW(nuovo.c_str());
        return ERROR_INSTALL_FAILURE;
    }
    registra(sessione, INSTALLMESSAGE_INFO, L"scritto il file del menu " + percorso);
    return ERROR_SUCCESS;
}
