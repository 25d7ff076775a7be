// The Windows start-up benchmark's observer, run under wine in the same
// prefix and on the same display as the programs measured, which
// bench/confronto.py starts from Linux (wine PROGRAM.exe), round after round.
// The observer ends each program at the moment measured, so that the time
// from exec to exit is the time to that moment, as the Qt driver does:
//
//   avvio_win32 dialogo    ends a program once its first window titled
//                          "Vorbello" (the name prompt) has painted;
//   avvio_win32 finestra   answers the dialogs titled "Vorbello" as soon as
//                          they have painted (an edit field gets "Anna", then
//                          Enter), and ends the program once its window
//                          titled "Vorbellare" has painted.
//
// A window counts as painted once it is visible and neither it nor any
// window inside it has anything left to paint: its update region is empty,
// its WM_PAINT has run. The observer looks every millisecond. For each
// program it ends it prints one line on standard output: the program's file
// name and its peak working set in kB, read just before the end. It runs
// until standard input closes.

#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Visibili {
    std::vector<HWND> finestre;
};

BOOL CALLBACK raccogli(HWND w, LPARAM dati) {
    if (IsWindowVisible(w)) reinterpret_cast<Visibili*>(dati)->finestre.push_back(w);
    return TRUE;
}

BOOL CALLBACK daDipingere(HWND w, LPARAM dati) {
    if (IsWindowVisible(w) && GetUpdateRect(w, nullptr, FALSE)) {
        *reinterpret_cast<bool*>(dati) = true;
        return FALSE;
    }
    return TRUE;
}

bool dipinta(HWND w) {
    if (!IsWindowVisible(w) || GetUpdateRect(w, nullptr, FALSE)) return false;
    bool resta = false;
    EnumChildWindows(w, daDipingere, reinterpret_cast<LPARAM>(&resta));
    return !resta;
}

std::wstring titolo(HWND w) {
    wchar_t t[128] = L"";
    GetWindowTextW(w, t, 128);
    return t;
}

BOOL CALLBACK campo(HWND w, LPARAM dati) {
    wchar_t c[16] = L"";
    GetClassNameW(w, c, 16);
    if (_wcsicmp(c, L"Edit") == 0) {
        *reinterpret_cast<HWND*>(dati) = w;
        return FALSE;
    }
    return TRUE;
}

// Enter, posted to the window: the dialog's own loop takes it as a key.
void invio(HWND w) {
    PostMessageW(w, WM_KEYDOWN, VK_RETURN, 0x001C0001);
    PostMessageW(w, WM_KEYUP, VK_RETURN, 0xC01C0001);
}

void termina(HWND w) {
    DWORD pid = 0;
    GetWindowThreadProcessId(w, &pid);
    HANDLE processo =
        OpenProcess(PROCESS_TERMINATE | PROCESS_QUERY_LIMITED_INFORMATION | PROCESS_VM_READ | SYNCHRONIZE, FALSE, pid);
    if (!processo) return;
    PROCESS_MEMORY_COUNTERS memoria{};
    GetProcessMemoryInfo(processo, &memoria, sizeof memoria);
    wchar_t percorso[MAX_PATH] = L"";
    DWORD n = MAX_PATH;
    QueryFullProcessImageNameW(processo, 0, percorso, &n);
    TerminateProcess(processo, 0);
    WaitForSingleObject(processo, 10000);
    CloseHandle(processo);
    const std::wstring nome(percorso);
    std::printf("%ls %zu\n", nome.substr(nome.find_last_of(L"\\/") + 1).c_str(), memoria.PeakWorkingSetSize / 1024);
    std::fflush(stdout);
}

// Ends when standard input closes.
DWORD WINAPI ascolta(void*) {
    char c;
    DWORD letti = 0;
    while (ReadFile(GetStdHandle(STD_INPUT_HANDLE), &c, 1, &letti, nullptr) && letti) {}
    ExitProcess(0);
}

} // namespace

int wmain(int argc, wchar_t* argv[]) {
    if (argc != 2 || (std::wstring(argv[1]) != L"dialogo" && std::wstring(argv[1]) != L"finestra")) {
        std::fprintf(stderr, "uso: avvio_win32 dialogo|finestra\n");
        return 2;
    }
    const bool finestra = std::wstring(argv[1]) == L"finestra";
    CreateThread(nullptr, 0, ascolta, nullptr, 0, nullptr);
    std::vector<HWND> risposte; // the dialogs already answered
    for (;;) {
        Visibili v;
        EnumWindows(raccogli, reinterpret_cast<LPARAM>(&v));
        for (HWND w : v.finestre) {
            const std::wstring t = titolo(w);
            if (t == L"Vorbello" && dipinta(w)) {
                if (!finestra) {
                    termina(w);
                } else if (std::find(risposte.begin(), risposte.end(), w) == risposte.end()) {
                    HWND testo = nullptr;
                    EnumChildWindows(w, campo, reinterpret_cast<LPARAM>(&testo));
                    if (testo) SendMessageW(testo, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Anna"));
                    invio(testo ? testo : w);
                    risposte.push_back(w);
                }
            } else if (finestra && t == L"Vorbellare" && dipinta(w)) {
                termina(w);
                risposte.clear();
            }
        }
        Sleep(1);
    }
}
