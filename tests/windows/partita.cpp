// Plays the real vorbello.exe from outside, as a pupil would, in the same
// wine prefix and display: every key goes with SendInput to whatever has the
// focus, every check reads the program's windows (their texts, what MSAA
// says of them). Its modes:
//   partita PROGRAM        a whole game: the name, the greeting, the record
//                          read from the Windows directory, answers right and
//                          wrong, refused keys and pastes, Enter with
//                          modifiers, the clock, the tab order, the close
//                          request, Alt+X answered No then Yes, a new game,
//                          the farewell and the exit status
//   insoliti PROGRAM       a name too long for the screen, a record file
//                          that cannot be read
//   righe PROGRAM          the record failure told from the Windows
//                          directory: every line of the message whole
//   menu PROGRAM           the school's menu file: the menu bar shows each
//                          of its texts whole
//   guasto PROGRAM         a fatal run-time error: its box, then status 1
//   in_uso PROGRAM         a record file that another program holds open:
//                          the message says it is in use
//   spedito PROGRAM        the program as it ships: the record of the
//                          Windows directory, whatever VORBELLO_DATI names,
//                          and no failure on VORBELLO_GUASTO_PROVA=1
//   schermo PROGRAM        a screen too small for the window at the system's
//                          DPI: the window fits its work area, in proportion
//   geometria PROGRAM FILE RATIO
//                          every control within 2 pixels of the Qt window's
//                          rectangle at that device-pixel ratio (FILE from
//                          the Qt tests), and stacked as the design lists
//                          them
//   schermate PROGRAM DIR  stops at each sight for a screenshot: writes
//                          DIR/NAME.pronto and waits for DIR/NAME.fatto
//   messaggio PROGRAM      the event log's warning as the Event Viewer
//                          writes it from PROGRAM's message table: the
//                          warning's own text, nothing before or after it

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "records/record.h"
#include "records/scuola.h"
#include "runtime/codifica.h"
#include "runtime/esterno.h"
#include "runtime/win32/eventi.h"
#include "tests/windows/pilota.h"
#include "window/descrizione.h"
#include "window/disegno.h"
#include "window/menu.h"
#include "window/disposizione.h"

using namespace prova;

namespace {

constexpr const wchar_t* kTavola = L"VorbelloTavola";

// The tooltip window the game window owns, if it has made it.
HWND suggerimentiDi(HWND tavola) {
    struct Cerca {
        HWND tavola, trovata = nullptr;
    } cerca{tavola};
    EnumThreadWindows(
        GetWindowThreadProcessId(tavola, nullptr),
        [](HWND w, LPARAM dati) -> BOOL {
            auto* c = reinterpret_cast<Cerca*>(dati);
            wchar_t classe[32] = L"";
            GetClassNameW(w, classe, 32);
            if (_wcsicmp(classe, TOOLTIPS_CLASSW) != 0 || GetWindow(w, GW_OWNER) != c->tavola) return TRUE;
            c->trovata = w;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&cerca));
    return cerca.trovata;
}

// The answer to the problem on show, read from its labels.
int risposta(HWND t) {
    const int nume = _wtoi(testo(t, "lblnum2").c_str()), deno = _wtoi(testo(t, "lbldeno").c_str());
    const int intero = _wtoi(testo(t, "lblnum1").c_str());
    return deno ? intero * nume / deno : 0;
}

std::wstring cartellaWindows() {
    wchar_t c[MAX_PATH] = {};
    GetWindowsDirectoryW(c, MAX_PATH);
    return c;
}

void scriviFile(const std::wstring& percorso, const std::string& byte) {
    HANDLE h = CreateFileW(percorso.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD scritti = 0;
    WriteFile(h, byte.data(), DWORD(byte.size()), &scritti, nullptr);
    CloseHandle(h);
}

// A data directory of this run's own, with the two record files empty.
std::wstring cartellaVuota() {
    wchar_t tmp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, tmp);
    const std::wstring c = std::wstring(tmp) + L"vorbello-prova-" + std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(c.c_str(), nullptr);
    scriviFile(c + L"\\mirtal.txt", "");
    scriviFile(c + L"\\nmirtal.txt", "");
    return c;
}

// Through the name prompt (answered with the name, or Annulla) and the
// greeting, to the game window.
HWND entra(Esito& e, const Gioco& g, const std::wstring& nome, bool annulla = false) {
    HWND prompt = g.aspettaDialogo(L"Vorbello");
    if (!e.verifica(prompt != nullptr, "the name prompt opens, titled Vorbello")) return nullptr;
    e.uguale(testo(GetDlgItem(prompt, 100)), L"Come ti chiami?", "the prompt");
    e.uguale(testo(GetDlgItem(prompt, IDOK)), L"&OK", "its first button");
    e.uguale(testo(GetDlgItem(prompt, IDCANCEL)), L"&Annulla", "its second button");
    e.verifica(g.fuoco() == GetDlgItem(prompt, 101), "the edit field has the focus");
    e.verifica(g.tavola() == nullptr, "the game window is not shown yet");
    g.aspettaFuocoIn(prompt);
    if (annulla) tasto(VK_ESCAPE);
    else {
        scrivi(nome);
        tasto(VK_RETURN);
    }
    HWND saluto = nullptr;
    aspetta([&] { return (saluto = g.finestra(L"#32770")) != nullptr && saluto != prompt && IsWindow(saluto); });
    if (!e.verifica(saluto != nullptr, "the greeting opens")) return nullptr;
    Sleep(150);
    e.uguale(testo(GetDlgItem(saluto, 100)), L" " + nome + L" vediamo se sei un vero campione  ", "the greeting");
    e.uguale(testo(GetDlgItem(saluto, IDOK)), L"&OK", "its only button");
    e.verifica(GetDlgItem(saluto, IDCANCEL) == nullptr, "and no other");
    g.aspettaFuocoIn(saluto);
    tasto(VK_RETURN);
    HWND t = g.aspettaFinestra(kTavola, L"Vorbellare");
    e.verifica(t != nullptr, "the game window shows, captioned Vorbellare");
    return t;
}

// The exit confirmation, opened by the keys given; answered with the key given.
HWND conferma(Esito& e, const Gioco& g, const std::string& come) {
    HWND d = g.aspettaDialogo(L"Uscire dal programma");
    if (!e.verifica(d != nullptr, come + " asks the exit confirmation")) return nullptr;
    e.uguale(testo(GetDlgItem(d, 100)), L"Vuoi veramente lasciarmi  ?", "the question");
    const auto domanda = vorbello::descrizione::msgBox("", 292, "");
    e.uguale(testo(GetDlgItem(d, IDYES)), largo(domanda.pulsanti.at(0).testo), "its first button");
    e.uguale(testo(GetDlgItem(d, IDNO)), largo(domanda.pulsanti.at(1).testo), "its second button");
    std::string misure;
    const bool intere = righeIntere(d, 100, misure);
    e.verifica(intere, "its text shows whole: " + misure);
    e.verifica((GetWindowLongW(GetDlgItem(d, IDNO), GWL_STYLE) & 0x0F) == BS_DEFPUSHBUTTON &&
                   g.fuoco() == GetDlgItem(d, IDNO),
               "No is the default button and has the focus");
    e.verifica(GetDlgItem(d, 102) != nullptr, "with the question icon");
    g.aspettaFuocoIn(d);
    return d;
}

// Every item of the menu bar shows its whole text, the school's texts as the
// program reads them: on the screen each is as wide as its text drawn whole
// in the system's menu font. An item that lost the end of its text is
// narrower by at least that end's last letter and the room before it.
void vociIntere(Esito& e, HWND t) {
    std::vector<std::string> testi;
    for (const auto& voce : vorbello::disegno::menuFinestra(vorbello::leggiTestiScuola(vorbello::macchinaDelSistema())))
        testi.push_back(voce.testo);
    const UINT dpi = GetDpiForWindow(t);
    const std::vector<int> mostrate = vociMenuMostrate(t);
    e.verifica(mostrate.size() == testi.size(),
               "the menu bar shows " + std::to_string(mostrate.size()) + " items at " + std::to_string(dpi) + " DPI");
    for (std::size_t k = 0; k < testi.size(); ++k) {
        const int intera = larghezzaVoceIntera(largo(testi[k]), dpi), vista = k < mostrate.size() ? mostrate[k] : 0;
        e.verifica(vista == intera, "the menu item \"" + testi[k] + "\" shows its whole text: " +
                                        std::to_string(vista) + " pixels wide, the text " + std::to_string(intera));
    }
}

int partita(const std::wstring& programma) {
    Esito e;
    const std::wstring windows = cartellaWindows();
    scriviFile(windows + L"\\mirtal.txt", "120");
    // UTF-8, as Notepad saves it; longer than the room before "con punti".
    scriviFile(windows + L"\\nmirtal.txt", "Zo\xC3\xA8 Annamaria Bianchi de' Rossi");
    Gioco g(programma, {L"VORBELLO_DATI="});
    HWND t = entra(e, g, L"Bea");
    if (!t) return e.stato();

    // What the window shows and what a screen reader is told.
    vociIntere(e, t);
    e.uguale(testo(t, "lblnome1"), L"Bea", "the challenger");
    e.uguale(testo(t, "lblpunti"), L"120", "the record's points, from the Windows directory");
    e.uguale(testo(t, "lblnome"), L"Zoè Annamaria Bianchi de' Rossi", "the record holder");
    // Labels that size to their caption: the points widen theirs; the long
    // name widens its label, and "con punti" and the points move right,
    // keeping the line's distance from it (window/disposizione.h).
    const auto larghezza = [](HWND h) {
        RECT r;
        GetWindowRect(h, &r);
        return int(r.right - r.left);
    };
    const auto sinistra = [t](HWND h) {
        RECT r;
        GetWindowRect(h, &r);
        MapWindowPoints(nullptr, t, reinterpret_cast<POINT*>(&r), 2);
        return int(r.left);
    };
    const int dpi = int(GetDpiForWindow(t));
    std::vector<vorbello::VoceRiga> voci;
    for (const auto& m : vorbello::disegno::kRigaRecord)
        for (const auto& c : vorbello::disegno::kControlli)
            if (std::string_view(c.nome) == m.nome)
                voci.push_back({MulDiv(c.L, dpi, 1440), MulDiv(c.W, dpi, 1440), 0, false});
    const int distanza = vorbello::distanzaRiga(voci);
    HWND nome = controllo(t, "lblnome"), conPunti = controllo(t, "Label13"), punti = controllo(t, "lblpunti");
    e.verifica(larghezza(punti) > voci[3].larghezzaDisegno + 10, "lblpunti widens with its points");
    e.verifica(larghezza(nome) > voci[1].larghezzaDisegno + 150, "lblnome widens with the long name");
    e.verifica(sinistra(conPunti) == sinistra(nome) + larghezza(nome) + distanza &&
                   sinistra(punti) == sinistra(conPunti) + larghezza(conPunti) + distanza,
               "\"con punti\" and the points move right, each " + std::to_string(distanza) +
                   " pixels from the label before");
    e.verifica(pixelColorati(controllo(t, "lblnome"), RGB(0, 0, 255), 60, 100) > 20,
               "its caption is drawn across its whole width");
    e.verifica(pixelColorati(controllo(t, "lblpunti"), RGB(192, 0, 192), 50, 100) > 20, "and the points across theirs");
    HWND box = controllo(t, "txtAnswer");
    e.verifica(g.fuoco() == box, "the answer box has the focus");
    e.uguale(nomeAccessibile(box), L"Risposta", "the answer box's name");
    e.verifica(descrizioneAccessibile(box).rfind(L"Calcola ", 0) == 0,
               "its description says the problem: \"" + stretto(descrizioneAccessibile(box)) + "\"");
    e.uguale(nomeAccessibile(controllo(t, "cmdNext")), L"Nuovo calcolo", "cmdNext's name");
    e.uguale(nomeAccessibile(controllo(t, "cmdExit")), L"Esci", "cmdExit's name");
    e.uguale(descrizioneAccessibile(controllo(t, "cmdExit")), L"Esci dal gioco", "cmdExit's description");
    e.uguale(nomeAccessibile(controllo(t, "Label6")), L"Risposte esatte", "a label's name is its caption");
    e.uguale(nomeAccessibile(controllo(t, "lblScore")), L"Risposte esatte: 0", "a counter's name carries its heading");
    e.uguale(descrizioneAccessibile(controllo(t, "lblScore")), L"Questo è il tuo punteggio. Forza con il  record",
             "and its description is its tooltip");
    e.uguale(nomeAccessibile(GetDlgItem(t, vorbello::win32::kIdImmagine)), L"Cronometro", "the stopwatch's name");
    // The tooltips come once the window has painted: one for each control
    // the design gives one, one for every label (the whole caption while it
    // is cut), and the stopwatch's.
    LRESULT conSuggerimento = 1;
    for (const auto& c : vorbello::disegno::kControlli)
        if (c.suggerimento || c.tipo == vorbello::disegno::TipoControllo::Etichetta) ++conSuggerimento;
    LRESULT suggerimenti = 0;
    aspetta([&] {
        HWND s = suggerimentiDi(t);
        return s && (suggerimenti = SendMessageW(s, TTM_GETTOOLCOUNT, 0, 0)) == conSuggerimento;
    });
    e.verifica(suggerimenti == conSuggerimento,
               "the window's tooltips: " + std::to_string(suggerimenti) + " of " + std::to_string(conSuggerimento));
    int mostrate = 0;
    for (std::size_t k = 1; k <= vorbello::disegno::kBarre.size(); ++k) {
        HWND b = GetDlgItem(t, vorbello::win32::kIdPrimaBarra + int(k));
        if (!IsWindowVisible(b)) continue;
        ++mostrate;
        e.uguale(nomeAccessibile(b), L"Barra da A a B", "the bar's name");
        const std::wstring d = descrizioneAccessibile(b);
        e.verifica(d.find(L" su " + testo(t, "lbldeno")) != std::wstring::npos,
                   "it says its parts: \"" + stretto(d) + "\"");
    }
    e.verifica(mostrate == 1, "exactly one bar shows");

    // The pointers: the racing driver over the window, the icon-shaped one
    // over cmdNext and the verdict, the text pointer over the box, the arrow
    // over cmdExit (the arrow of the menu bar). Their handles are the
    // program's own, so they are told apart, not named.
    // The pointer at a point of a window's client area.
    const auto puntatoreSu = [&](HWND h, int x, int y) {
        POINT p{x, y};
        ClientToScreen(h, &p);
        INPUT mossa{};
        mossa.type = INPUT_MOUSE;
        mossa.mi.dx = LONG(std::lround(p.x * 65535.0 / (GetSystemMetrics(SM_CXSCREEN) - 1)));
        mossa.mi.dy = LONG(std::lround(p.y * 65535.0 / (GetSystemMetrics(SM_CYSCREEN) - 1)));
        mossa.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
        SendInput(1, &mossa, sizeof mossa);
        Sleep(200);
        CURSORINFO info{};
        info.cbSize = sizeof info;
        GetCursorInfo(&info);
        return info.hCursor;
    };
    RECT cliente;
    GetClientRect(t, &cliente);
    const HCURSOR pilota = puntatoreSu(t, cliente.right - 40, cliente.bottom - 40);
    const HCURSOR icona = puntatoreSu(controllo(t, "cmdNext"), 10, 10);
    const HCURSOR testuale = puntatoreSu(box, 10, 10);
    const HCURSOR freccia = puntatoreSu(controllo(t, "cmdExit"), 10, 10);
    const HCURSOR barra = puntatoreSu(t, cliente.right - 40, -5); // the menu bar, right of its last item
    const HCURSOR verdetto = puntatoreSu(controllo(t, "lblMessage"), 10, 10);
    e.verifica(pilota && icona && testuale && freccia && pilota != icona && pilota != testuale && pilota != freccia &&
                   icona != testuale && icona != freccia && testuale != freccia,
               "the window, cmdNext, the box and cmdExit each have their own pointer");
    e.verifica(freccia == barra, "cmdExit's is the menu bar's arrow");
    e.verifica(verdetto == icona, "the verdict has cmdNext's");
    e.verifica(puntatoreSu(GetDlgItem(t, vorbello::win32::kIdImmagine), 5, 5) == pilota, "the stopwatch the window's");
    e.verifica(puntatoreSu(controllo(t, "Label6"), 5, 5) == pilota, "and so has a label");
    puntatoreSu(t, cliente.right - 40, cliente.bottom - 40);

    // Keys the box refuses, and what it takes.
    scrivi(L"a");
    e.uguale(testo(box), L"", "a letter is refused");
    scrivi(L"12345");
    e.uguale(testo(box), L"1234", "a fifth digit is refused");
    for (int i = 0; i < 4; ++i) tasto(VK_BACK);
    e.uguale(testo(box), L"", "Backspace empties the box");
    appunti(L"7x");
    tasto('V', {VK_CONTROL});
    e.uguale(testo(box), L"", "Ctrl+V of \"7x\" leaves nothing");
    // Ctrl+V and Ctrl+Z paste and undo, as Shift+Insert and the context menu do.
    appunti(L"42");
    tasto('V', {VK_CONTROL});
    e.uguale(testo(box), L"42", "Ctrl+V of \"42\" is taken");
    tasto('Z', {VK_CONTROL});
    e.uguale(testo(box), L"", "Ctrl+Z undoes it");
    appunti(L"99999");
    tasto('V', {VK_CONTROL});
    const std::wstring incollato = testo(box);
    e.verifica(incollato.size() <= 4 && incollato.find_first_not_of(L"0123456789") == std::wstring::npos,
               "Ctrl+V of five digits leaves at most four: \"" + stretto(incollato) + "\"");
    SendMessageW(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
    appunti(L"7x");
    SendMessageW(box, WM_PASTE, 0, 0);
    e.uguale(testo(box), L"", "WM_PASTE of \"7x\" from outside leaves nothing");
    appunti(L"42");
    SendMessageW(box, WM_PASTE, 0, 0);
    e.uguale(testo(box), L"42", "WM_PASTE of \"42\" is taken");
    const LRESULT preso = SendMessageW(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"99999"));
    e.uguale(testo(box), L"42", "WM_SETTEXT of five digits from outside is refused");
    e.verifica(preso == FALSE, "and its sender is told so");
    SendMessageW(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
    e.uguale(testo(box), L"", "WM_SETTEXT of nothing is taken");
    e.verifica(g.fuoco() == box, "the box keeps the focus");

    // Before a verdict, Ctrl+Enter and Alt+Enter judge nothing.
    scrivi(L"3");
    tasto(VK_RETURN, {VK_CONTROL});
    tasto(VK_RETURN, {VK_MENU});
    e.uguale(testo(t, "lblMessage") + L"|" + testo(box) + L"|" + testo(t, "lblScore2"), L"|3|0",
             "Ctrl+Enter and Alt+Enter before a verdict judge nothing");
    tasto(VK_BACK);

    // A right answer, then Shift+Enter: the next problem.
    scrivi(std::to_wstring(risposta(t)));
    tasto(VK_RETURN);
    e.uguale(testo(t, "lblMessage"), L"Esatto, è incredibile!!!", "a right answer");
    e.uguale(testo(t, "lblScore") + L"/" + testo(t, "lblScore1") + L"/" + testo(t, "lblScore2"), L"1/0/1",
             "the counters");
    e.verifica(g.fuoco() == controllo(t, "cmdNext"), "cmdNext has the focus");
    e.verifica(
        descrizioneAccessibile(controllo(t, "cmdNext")).rfind(L"Esatto, è incredibile!!! Risposte esatte 1", 0) == 0,
        "its description says the verdict and the score");
    e.uguale(nomeAccessibile(controllo(t, "lblScore")), L"Risposte esatte: 1", "the counter's name follows");
    tasto(VK_RETURN, {VK_SHIFT});
    e.uguale(testo(t, "lblMessage"), L"", "Shift+Enter after a verdict poses the next problem");
    e.uguale(testo(t, "lblScore2"), L"1", "and judges nothing");
    e.verifica(g.fuoco() == box && !IsWindowEnabled(controllo(t, "cmdNext")),
               "the box has the focus, cmdNext is disabled");

    // A wrong answer, then Ctrl+Enter.
    const int giusta = risposta(t);
    scrivi(std::to_wstring(giusta + 1));
    tasto(VK_RETURN);
    e.uguale(testo(t, "lblMessage"), L"Sbagliato!! " + std::to_wstring(giusta), "a wrong answer");
    e.uguale(testo(t, "lblScore") + L"/" + testo(t, "lblScore1") + L"/" + testo(t, "lblScore2"), L"1/1/2",
             "the counters");
    tasto(VK_RETURN, {VK_CONTROL});
    e.uguale(testo(t, "lblMessage"), L"", "Ctrl+Enter after a verdict poses the next problem");
    e.uguale(testo(t, "lblScore2"), L"2", "and judges nothing");
    // Alt+N poses the next problem after a verdict, and does nothing before.
    scrivi(std::to_wstring(risposta(t)));
    tasto(VK_RETURN);
    e.uguale(testo(t, "lblScore2"), L"3", "a third answer");
    tasto('N', {VK_MENU});
    e.uguale(testo(t, "lblMessage") + L"|" + testo(box), L"|", "Alt+N after a verdict poses the next problem");
    e.verifica(g.fuoco() == box, "the box has the focus again");

    // After a verdict, Enter in the box (the focus brought back to it)
    // poses the next problem and judges nothing, not even the new one.
    scrivi(std::to_wstring(risposta(t)));
    tasto(VK_RETURN);
    tasto(VK_TAB, {VK_SHIFT});
    tasto(VK_TAB, {VK_SHIFT});
    e.verifica(g.fuoco() == box && IsWindowEnabled(controllo(t, "cmdNext")),
               "Shift+Tab twice brings the focus back to the box");
    tasto(VK_RETURN);
    e.uguale(testo(t, "lblMessage") + L"|" + testo(t, "lblScore2"), L"|4",
             "Enter there poses the next problem, judging nothing");
    scrivi(std::to_wstring(risposta(t)));
    tasto(VK_RETURN);
    tasto(VK_RETURN, {VK_MENU});
    e.uguale(testo(t, "lblMessage") + L"|" + testo(t, "lblScore2"), L"|5",
             "Alt+Enter after a verdict poses the next problem");
    scrivi(L"7");
    tasto('N', {VK_MENU});
    e.uguale(testo(box), L"7", "Alt+N while cmdNext is disabled does nothing");
    tasto(VK_BACK);

    // Enter held down for two seconds acts once: the press judges, its
    // repeats neither judge nor pose; held again, one new problem.
    {
        const std::wstring problema = testo(t, "lblnum2") + L"/" + testo(t, "lbldeno") + L"/" + testo(t, "lblnum1");
        scrivi(std::to_wstring(risposta(t)));
        tenuto(VK_RETURN, 18);
        e.uguale(testo(t, "lblScore2"), L"6", "Enter held down judges once");
        e.uguale(testo(t, "lblnum2") + L"/" + testo(t, "lbldeno") + L"/" + testo(t, "lblnum1"), problema,
                 "and poses no problem");
        e.verifica(g.fuoco() == controllo(t, "cmdNext"), "cmdNext has the focus");
        tenuto(VK_RETURN, 18);
        e.uguale(testo(t, "lblMessage") + L"|" + testo(box) + L"|" + testo(t, "lblScore2"), L"||6",
                 "held again: one new problem, judged by no repeat");
        e.verifica(g.fuoco() == box && !IsWindowEnabled(controllo(t, "cmdNext")), "left for the pupil to answer");
    }

    // F10 gives the menu bar the keyboard; no key reaches the box meanwhile;
    // Escape gives it back.
    const auto inMenu = [&g] {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        return GetGUIThreadInfo(0, &info) && (info.flags & GUI_INMENUMODE) != 0;
    };
    tasto(VK_F10);
    e.verifica(aspetta(inMenu, 2000), "F10 gives the menu bar the keyboard");
    scrivi(L"5");
    e.uguale(testo(box), L"", "a digit typed then does not reach the box");
    tasto(VK_ESCAPE);
    e.verifica(aspetta([&] { return !inMenu(); }, 2000) && g.fuoco() == box,
               "Escape gives the keyboard back to the box");

    // The tab order: cmdExit, cmdNext (disabled now), txtAnswer.
    tasto(VK_TAB);
    e.verifica(g.fuoco() == controllo(t, "cmdExit"), "Tab goes from the box to cmdExit");
    tasto(VK_TAB);
    e.verifica(g.fuoco() == box, "and past the disabled cmdNext to the box");
    tasto(VK_TAB, {VK_SHIFT});
    e.verifica(g.fuoco() == controllo(t, "cmdExit"), "Shift+Tab goes back");
    tasto(VK_TAB);

    // The clock, F2, the minimised caption.
    const std::wstring prima = testo(t, "lblconto");
    e.verifica(prima.rfind(L"00:14:", 0) == 0, "the clock counts down: " + stretto(prima));
    e.verifica(aspetta([&] { return testo(t, "lblconto") != prima; }, 2500), "one second later it reads another time");
    tasto(VK_F2);
    const std::wstring detto = testo(GetDlgItem(t, vorbello::win32::kIdAnnuncio));
    e.verifica(detto.rfind(L"Mancano 14 minuti", 0) == 0, "F2 says the remaining time: " + stretto(detto));
    e.uguale(testo(box), L"", "and types nothing");
    ShowWindow(t, SW_MINIMIZE);
    e.verifica(aspetta([&] { return testo(t).rfind(L"00:14:", 0) == 0; }, 3000),
               "minimised, the caption is the time: " + stretto(testo(t)));
    ShowWindow(t, SW_RESTORE);
    e.verifica(aspetta([&] { return testo(t) == L"Vorbellare"; }, 3000), "restored, Vorbellare again");
    SetForegroundWindow(t);
    aspetta([&] { return g.fuoco() == box; }, 2000);

    // The close request and Alt+X, answered No: the game goes on, and the
    // clock counts under the confirmation.
    tasto(VK_F4, {VK_MENU});
    if (HWND d = conferma(e, g, "Alt+F4")) {
        const std::wstring sotto = testo(t, "lblconto");
        e.verifica(aspetta([&] { return testo(t, "lblconto") != sotto; }, 2500),
                   "the clock counts under the confirmation");
        tasto(VK_RETURN);
        e.verifica(aspetta([&] { return !IsWindow(d); }), "Enter answers No");
        e.verifica(IsWindowVisible(t) && testo(t, "lblScore2") == L"6", "the game goes on");
    }
    tasto('X', {VK_MENU});
    if (HWND d = conferma(e, g, "Alt+X")) {
        tasto('N');
        e.verifica(aspetta([&] { return !IsWindow(d); }), "N answers No");
    }
    e.verifica(g.fuoco() == controllo(t, "cmdExit"), "Alt+X left the focus on cmdExit");

    // A new game from the menu: the prompt again, cancelled this time.
    PostMessageW(t, WM_COMMAND,
                 vorbello::win32::idVoceMenu(vorbello::disegno::menuFinestra({}), vorbello::disegno::kMenuNuovo.nome),
                 0);
    HWND nuova = entra(e, g, L"", true);
    if (!nuova) return e.stato();
    e.verifica(!IsWindow(t), "the old window is gone");
    e.uguale(testo(nuova, "lblScore") + L"/" + testo(nuova, "lblScore1") + L"/" + testo(nuova, "lblScore2"), L"0/0/0",
             "the new game's counters");
    e.uguale(testo(nuova, "lblnome1"), L"", "no challenger after Annulla");

    // Alt+X answered Yes: the farewell, then the end.
    aspetta([&] { return g.fuoco() == controllo(nuova, "txtAnswer"); }, 2000);
    tasto('X', {VK_MENU});
    if (conferma(e, g, "Alt+X")) tasto('S');
    HWND addio = g.aspettaDialogo(L"Data ");
    if (e.verifica(addio != nullptr, "the farewell opens, its title the date: " + stretto(testo(addio)))) {
        const std::wstring t2 = testo(GetDlgItem(addio, 100));
        const int ore = _wtoi(t2.substr(std::min<std::size_t>(t2.size(), 19)).c_str());
        e.verifica(t2.rfind(L"Ciao a presto. Ore ", 0) == 0 && ore > 880 && ore <= 900,
                   "it says the seconds left: " + stretto(t2));
        tasto(VK_RETURN);
    }
    e.verifica(g.aspettaFine() == 0, "the program ends with status 0");
    return e.stato();
}

// A name far too long for the greeting, and a record file that cannot be
// read: the greeting stays within the screen, cut with an ellipsis; the
// failure is told once, and the game goes on without the record.
int insoliti(const std::wstring& programma) {
    Esito e;
    const std::wstring dati = cartellaVuota();
    DeleteFileW((dati + L"\\mirtal.txt").c_str());
    CreateDirectoryW((dati + L"\\mirtal.txt").c_str(), nullptr);
    std::string lunghissimo;
    while (lunghissimo.size() < 300) lunghissimo += "Annamaria Bianchi ";
    scriviFile(dati + L"\\nmirtal.txt", lunghissimo);
    Gioco g(programma, {L"VORBELLO_DATI=" + dati});
    HWND prompt = g.aspettaDialogo(L"Vorbello");
    if (!e.verifica(prompt != nullptr, "the name prompt opens")) return e.stato();
    std::wstring lungo;
    while (lungo.size() < 30000) lungo += L"Annamaria ";
    SendMessageW(GetDlgItem(prompt, 101), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(lungo.c_str()));
    tasto(VK_RETURN);
    HWND saluto = nullptr;
    aspetta([&] { return (saluto = g.finestra(L"#32770")) != nullptr && saluto != prompt && IsWindow(saluto); });
    if (e.verifica(saluto != nullptr, "the greeting opens")) {
        Sleep(150);
        RECT r;
        GetWindowRect(saluto, &r);
        MONITORINFO m{};
        m.cbSize = sizeof m;
        GetMonitorInfoW(MonitorFromWindow(saluto, MONITOR_DEFAULTTOPRIMARY), &m);
        e.verifica(r.left >= m.rcWork.left && r.top >= m.rcWork.top && r.right <= m.rcWork.right &&
                       r.bottom <= m.rcWork.bottom,
                   "it stands within the screen: " + std::to_string(r.right - r.left) + "x" +
                       std::to_string(r.bottom - r.top));
        const std::wstring detto = testo(GetDlgItem(saluto, 100));
        e.verifica(detto.size() < lungo.size() && !detto.empty() && detto.back() == L'…',
                   "its text is cut with an ellipsis");
        e.verifica(IsWindowVisible(GetDlgItem(saluto, IDOK)), "its button is there");
        tasto(VK_RETURN);
    }
    HWND avviso = nullptr;
    aspetta([&] { return (avviso = g.finestra(L"#32770")) != nullptr && avviso != saluto && IsWindow(avviso); });
    if (e.verifica(avviso != nullptr, "a message tells the record's failure")) {
        Sleep(150);
        const std::wstring detto = testo(GetDlgItem(avviso, 100));
        e.verifica(detto.find(L"mirtal.txt") != std::wstring::npos, "it names the file: " + stretto(detto));
        e.verifica(detto.size() > 34 && detto.substr(detto.size() - 34) == L"Il gioco continua senza il record.",
                   "and says that the game goes on");
        std::string misure;
        const bool intere = righeIntere(avviso, 100, misure);
        e.verifica(intere, "every line of it shows whole: " + misure);
        tasto(VK_RETURN);
    }
    HWND t = g.aspettaFinestra(kTavola, L"Vorbellare");
    if (e.verifica(t != nullptr, "the game window shows")) {
        e.uguale(testo(t, "lblpunti"), L"", "without the record's points");
        // The record holder's name, far too long, is cut where the line
        // would pass the window's end.
        const auto rettangolo = [t](const char* nome) {
            RECT r;
            GetWindowRect(controllo(t, nome), &r);
            MapWindowPoints(nullptr, t, reinterpret_cast<POINT*>(&r), 2);
            return r;
        };
        RECT cliente;
        GetClientRect(t, &cliente);
        e.verifica(rettangolo("lblpunti").right <= cliente.right - rettangolo("Label12").left,
                   "the record line ends within the window, as far from its right edge as it starts from the left");
        e.verifica(rettangolo("lblnome").right < rettangolo("Label13").left, "the name stops before \"con punti\"");
        e.verifica(pixelColorati(controllo(t, "Label13"), RGB(192, 0, 192)) > 20, "which shows");
        e.verifica(g.finestra(L"#32770") == nullptr, "and no second message");
        // The challenger's box shows whole lines only, "…" where the name
        // goes on: nothing of a second line shows below the first, and a
        // screen reader hears the whole name.
        HWND sfidante = controllo(t, "lblnome1");
        const COLORREF verde = RGB(0, 192, 0);
        e.verifica(pixelColorati(sfidante, verde) > 20, "the challenger's name shows");
        e.verifica(pixelColoratiInAltezza(sfidante, verde, 75, 100) == 0,
                   "no half line below it: " + std::to_string(pixelColoratiInAltezza(sfidante, verde, 75, 100)));
        // (MSAA's standard object gives at most 1023 letters of a window text)
        const std::wstring detto = nomeAccessibile(sfidante);
        e.verifica(detto.size() >= 1000 && testo(sfidante).compare(0, detto.size(), detto) == 0,
                   "its whole name for a screen reader (" + std::to_string(detto.size()) + " letters)");
    }
    g.termina();
    return e.stato();
}

// The record failure in the Windows directory, as a school's machine tells
// it ("C:\windows\mirtal.txt"): every line of the message whole.
int righe(const std::wstring& programma) {
    Esito e;
    const std::wstring windows = cartellaWindows();
    DeleteFileW((windows + L"\\mirtal.txt").c_str());
    CreateDirectoryW((windows + L"\\mirtal.txt").c_str(), nullptr);
    {
        Gioco w(programma, {L"VORBELLO_DATI="});
        HWND nome = w.aspettaDialogo(L"Vorbello");
        if (e.verifica(nome != nullptr, "the name prompt opens")) {
            tasto(VK_RETURN);
            HWND ciao = nullptr, messaggio = nullptr;
            aspetta([&] { return (ciao = w.finestra(L"#32770")) != nullptr && ciao != nome && IsWindow(ciao); });
            tasto(VK_RETURN);
            aspetta([&] {
                return (messaggio = w.finestra(L"#32770")) != nullptr && messaggio != ciao && IsWindow(messaggio);
            });
            if (e.verifica(messaggio != nullptr, "the Windows directory's failure is told")) {
                Sleep(150);
                std::string misure;
                const bool intere = righeIntere(messaggio, 100, misure);
                e.verifica(intere, "every line of \"" + stretto(testo(GetDlgItem(messaggio, 100))) +
                                       "\" shows whole: " + misure);
            }
        }
        w.termina();
    }
    RemoveDirectoryW((windows + L"\\mirtal.txt").c_str());
    scriviFile(windows + L"\\mirtal.txt", "");
    return e.stato();
}

// The school's menu file, in %ProgramData%\Vorbello, for the time the
// program runs; gone afterwards, as it was.
class FileScuola {
public:
    explicit FileScuola(const std::string& testo) {
        const std::vector<std::string> percorsi = vorbello::macchinaDelSistema().percorsiScuola();
        if (percorsi.empty()) return;
        percorso_ = largo(percorsi.front());
        cartella_ = percorso_.substr(0, percorso_.rfind(L'\\'));
        nuova_ = CreateDirectoryW(cartella_.c_str(), nullptr) != FALSE;
        scriviFile(percorso_, testo);
    }
    ~FileScuola() {
        if (percorso_.empty()) return;
        DeleteFileW(percorso_.c_str());
        if (nuova_) RemoveDirectoryW(cartella_.c_str());
    }
    FileScuola(const FileScuola&) = delete;
    FileScuola& operator=(const FileScuola&) = delete;

private:
    std::wstring percorso_, cartella_;
    bool nuova_ = false;
};

// A school's menu texts: the menu bar shows each whole.
int menu(const std::wstring& programma) {
    Esito e;
    const FileScuola file("[menu]\r\nrecapito=Segreteria: 055 123456; fax 055 654321\r\n"
                          "scuola=Scuola \"Carlo Collodi\", Firenze\r\nsito=www.collodi.example.it\r\n"
                          "insegnante=maestra.rossi@collodi.example.it\r\n");
    e.uguale(largo(vorbello::leggiTestiScuola(vorbello::macchinaDelSistema()).sito), L"www.collodi.example.it",
             "the school's menu file is in place");
    Gioco g(programma, {L"VORBELLO_DATI=" + cartellaVuota()});
    HWND t = entra(e, g, L"Anna");
    if (!t) return e.stato();
    vociIntere(e, t);
    g.termina();
    return e.stato();
}

int guasto(const std::wstring& programma) {
    Esito e;
    Gioco g(programma, {L"VORBELLO_GUASTO_PROVA=1", L"VORBELLO_DATI=" + cartellaVuota()});
    HWND prompt = g.aspettaDialogo(L"Vorbello");
    if (!e.verifica(prompt != nullptr, "the name prompt opens")) return e.stato();
    scrivi(L"Bea");
    tasto(VK_RETURN);
    HWND d = nullptr;
    aspetta([&] { return (d = g.finestra(L"#32770")) != nullptr && d != prompt && IsWindow(d); });
    if (e.verifica(d != nullptr, "a box tells the error")) {
        Sleep(150);
        e.uguale(testo(GetDlgItem(d, 100)), L"Errore di run-time 5: Chiamata di routine o argomento non validi",
                 "it names the error");
        e.verifica(GetDlgItem(d, 102) != nullptr, "with the error icon");
        e.verifica(g.tavola() == nullptr, "the game window never shows");
        tasto(VK_RETURN);
    }
    e.verifica(g.aspettaFine() == 1, "the program ends with status 1");
    return e.stato();
}

// A record file that another program keeps open for itself (a spreadsheet,
// say): the pupil's message gives Windows' own reason, the file in use.
int inUso(const std::wstring& programma) {
    Esito e;
    const std::wstring dati = cartellaVuota();
    scriviFile(dati + L"\\mirtal.txt", "120");
    const HANDLE tenuto = CreateFileW((dati + L"\\mirtal.txt").c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (!e.verifica(tenuto != INVALID_HANDLE_VALUE, "the points file is held open, shared with nobody"))
        return e.stato();
    Gioco g(programma, {L"VORBELLO_DATI=" + dati});
    HWND prompt = g.aspettaDialogo(L"Vorbello");
    if (e.verifica(prompt != nullptr, "the name prompt opens")) {
        scrivi(L"Bea");
        tasto(VK_RETURN);
        HWND saluto = nullptr;
        aspetta([&] { return (saluto = g.finestra(L"#32770")) != nullptr && saluto != prompt && IsWindow(saluto); });
        g.aspettaFuocoIn(saluto);
        tasto(VK_RETURN);
        HWND d = nullptr;
        aspetta([&] { return (d = g.finestra(L"#32770")) != nullptr && d != saluto && IsWindow(d); });
        Sleep(150);
        if (e.verifica(d != nullptr, "a message tells the record file's failure")) {
            const std::wstring detto = testo(GetDlgItem(d, 100));
            e.verifica(detto.find(L"mirtal.txt\": il file \u00e8 in uso da un altro programma.") != std::wstring::npos,
                       "it says the file is in use: " + stretto(detto));
        }
    }
    g.termina();
    CloseHandle(tenuto);
    return e.stato();
}

// The program as it ships takes its record from the Windows directory alone:
// a directory named by VORBELLO_DATI, holding a pupil's own record, changes
// nothing, and VORBELLO_GUASTO_PROVA makes no error.
int spedito(const std::wstring& programma) {
    Esito e;
    const std::wstring windows = cartellaWindows();
    const auto mostrato = [&](const wchar_t* nome) {
        const std::string percorso = stretto(windows + L"\\" + nome);
        return largo(vorbello::isolato(
            vorbello::controlliComeBianchi(vorbello::Leggifiletxt(vorbello::macchinaDelSistema(), percorso).testo)));
    };
    const std::wstring punti = mostrato(L"mirtal.txt"), nome = mostrato(L"nmirtal.txt");
    const std::wstring altrove = cartellaVuota();
    scriviFile(altrove + L"\\mirtal.txt", "9999");
    scriviFile(altrove + L"\\nmirtal.txt", "Furbetto");
    Gioco g(programma, {L"VORBELLO_DATI=" + altrove, L"VORBELLO_GUASTO_PROVA=1"});
    HWND t = entra(e, g, L"Bea"); // the greeting comes as ever
    if (!t) return e.stato();
    e.uguale(testo(t, "lblpunti"), punti, "the points of the Windows directory's record");
    e.uguale(testo(t, "lblnome"), nome, "its holder");
    g.termina();
    return e.stato();
}

int geometria(const std::wstring& programma, const std::wstring& file, double rapporto) {
    Esito e;
    std::map<std::string, RECT> qt;
    std::ifstream in(stretto(file));
    std::string riga;
    while (std::getline(in, riga)) {
        std::istringstream campi(riga);
        double r;
        std::string nome;
        RECT q{};
        if (campi >> r >> nome >> q.left >> q.top >> q.right >> q.bottom && std::fabs(r - rapporto) < 0.01)
            qt[nome] = q;
    }
    if (!e.verifica(qt.size() > 30, "the Qt window's rectangles at ratio " + std::to_string(rapporto) + " are there"))
        return e.stato();
    Gioco g(programma, {L"VORBELLO_DATI=" + cartellaVuota()});
    HWND t = entra(e, g, L"Anna");
    if (!t) return e.stato();
    const UINT dpi = GetDpiForWindow(t);
    e.verifica(std::lround(dpi / 96.0 * 100) == std::lround(rapporto * 100),
               "the window's DPI is " + std::to_string(dpi));
    RECT cliente;
    GetClientRect(t, &cliente);
    e.verifica(std::abs(cliente.right - std::lround(952 * rapporto)) <= 1 &&
                   std::abs(cliente.bottom - std::lround(667 * rapporto)) <= 1,
               "the client area is " + std::to_string(cliente.right) + "x" + std::to_string(cliente.bottom));
    int confrontati = 0;
    for (const auto& [nome, q] : qt) {
        const int id = vorbello::win32::idControllo(nome);
        if (!id) continue; // the Qt window's helpers
        HWND h = GetDlgItem(t, id);
        RECT r{};
        GetWindowRect(h, &r);
        MapWindowPoints(nullptr, t, reinterpret_cast<POINT*>(&r), 2);
        const long w = r.right - r.left, hh = r.bottom - r.top;
        // An empty label with no border shows nothing: only its place counts.
        using vorbello::disegno::kControlli;
        const std::size_t riga = std::size_t(id - vorbello::win32::kIdPrimoControllo);
        const bool vuota = id < vorbello::win32::kIdPrimaBarra &&
                           kControlli[riga].tipo == vorbello::disegno::TipoControllo::Etichetta &&
                           !kControlli[riga].bordo && testo(h).empty();
        const bool vicino = std::labs(r.left - q.left) <= 2 && std::labs(r.top - q.top) <= 2 &&
                            (vuota || (std::labs(w - q.right) <= 2 && std::labs(hh - q.bottom) <= 2));
        e.verifica(vicino, nome + " at " + std::to_string(r.left) + "," + std::to_string(r.top) + " " +
                               std::to_string(w) + "x" + std::to_string(hh) +
                               (vicino ? ""
                                       : " (Qt: " + std::to_string(q.left) + "," + std::to_string(q.top) + " " +
                                             std::to_string(q.right) + "x" + std::to_string(q.bottom) + ")"));
        ++confrontati;
    }
    e.verifica(confrontati >= 30, std::to_string(confrontati) + " controls compared");

    // Stacked as the design lists them, the last on top (the line over the
    // numerator's label, the clock's border under "Tempo restante"): from the
    // top, the line, the picture, the design's controls last to first, the
    // bars last to first.
    namespace w32 = vorbello::win32;
    std::vector<int> attesi{w32::kIdLinea, w32::kIdImmagine};
    for (std::size_t i = vorbello::disegno::kControlli.size(); i-- > 0;)
        attesi.push_back(w32::kIdPrimoControllo + int(i));
    for (std::size_t k = vorbello::disegno::kBarre.size(); k-- > 0;) attesi.push_back(w32::kIdPrimaBarra + int(k) + 1);
    std::vector<int> impilati;
    for (HWND h = GetWindow(t, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
        if (std::find(attesi.begin(), attesi.end(), GetDlgCtrlID(h)) != attesi.end())
            impilati.push_back(GetDlgCtrlID(h));
    e.verifica(impilati == attesi, "the controls are stacked as the design lists them, the last on top (" +
                                       std::to_string(impilati.size()) + " of " + std::to_string(attesi.size()) + ")");
    g.termina();
    return e.stato();
}

// The window on a screen too small for it at the system's DPI: it stands
// whole within the work area, its controls in proportion at the largest
// scale that fits, and a pupil can reach every control.
int schermo(const std::wstring& programma) {
    Esito e;
    Gioco g(programma, {L"VORBELLO_DATI=" + cartellaVuota()});
    HWND t = entra(e, g, L"Anna");
    if (!t) return e.stato();
    MONITORINFO m{};
    m.cbSize = sizeof m;
    GetMonitorInfoW(MonitorFromWindow(t, MONITOR_DEFAULTTOPRIMARY), &m);
    const RECT a = m.rcWork;
    RECT f, cliente;
    GetWindowRect(t, &f);
    GetClientRect(t, &cliente);
    const UINT dpi = GetDpiForWindow(t);
    const std::string dove = std::to_string(f.right - f.left) + "x" + std::to_string(f.bottom - f.top) + " at " +
                             std::to_string(f.left) + "," + std::to_string(f.top) + ", the work area " +
                             std::to_string(a.right - a.left) + "x" + std::to_string(a.bottom - a.top) + ", " +
                             std::to_string(dpi) + " DPI";
    e.verifica(f.left >= a.left && f.top >= a.top && f.right <= a.right && f.bottom <= a.bottom,
               "the window stands within the work area: " + dove);
    const double scala = cliente.right / 952.0;
    e.verifica(scala < dpi / 96.0, "smaller than the system's scale: " + std::to_string(scala));
    e.verifica(std::abs(cliente.bottom - scala * 667) <= 2,
               "its client area in proportion: " + std::to_string(cliente.right) + "x" +
                   std::to_string(cliente.bottom));
    // As large as fits: one dot per inch more (some 10 by 7 pixels more of
    // client area) would pass the work area.
    e.verifica((f.right - f.left) + 10 > a.right - a.left || (f.bottom - f.top) + 7 > a.bottom - a.top,
               "as large as the work area allows");
    for (const char* nome : {"cmdExit", "cmdNext", "txtAnswer", "lblpunti"}) {
        RECT r;
        GetWindowRect(controllo(t, nome), &r);
        e.verifica(r.right <= a.right && r.bottom <= a.bottom && r.right - r.left > 0,
                   std::string(nome) + " within the screen, " + std::to_string(r.right - r.left) + "x" +
                       std::to_string(r.bottom - r.top));
    }
    // The controls follow the scale: the exit button's design width.
    RECT esci;
    GetWindowRect(controllo(t, "cmdExit"), &esci);
    e.verifica(std::abs((esci.right - esci.left) - scala * 1935 / 15) <= 2,
               "the exit button at the window's scale: " + std::to_string(esci.right - esci.left));
    g.termina();
    return e.stato();
}

// ---- Screenshots ----

void posa(const std::wstring& cartella, const std::wstring& nome) {
    Sleep(400);
    scriviFile(cartella + L"\\" + nome + L".pronto", "");
    const std::wstring fatto = cartella + L"\\" + nome + L".fatto";
    aspetta([&] { return GetFileAttributesW(fatto.c_str()) != INVALID_FILE_ATTRIBUTES; }, 30000);
}

int schermate(const std::wstring& programma, const std::wstring& cartella) {
    Esito e;
    Gioco g(programma, {L"VORBELLO_DATI=" + cartellaVuota()});
    HWND t = entra(e, g, L"Anna");
    if (!t) return e.stato();
    posa(cartella, L"problema");
    scrivi(std::to_wstring(risposta(t) + 1));
    tasto(VK_RETURN);
    posa(cartella, L"verdetto");
    tasto('X', {VK_MENU});
    if (conferma(e, g, "Alt+X")) posa(cartella, L"conferma");
    tasto('S');
    if (e.verifica(g.aspettaDialogo(L"Data ") != nullptr, "the farewell")) posa(cartella, L"congedo");
    tasto(VK_RETURN);
    e.verifica(g.aspettaFine() == 0, "the program ends");
    return e.stato();
}

// The Event Viewer loads the file that the source names as its
// EventMessageFile for its resources alone, and formats the event's message
// with the event's insertion strings, in the viewer's language or, without
// it, in any the file has.
int messaggio(const std::wstring& programma) {
    Esito e;
    const HMODULE modulo =
        LoadLibraryExW(programma.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (!e.verifica(modulo != nullptr, "the program loads as a resource file: " + stretto(programma))) return e.stato();
    // A real warning's shape, with what a message would otherwise read as
    // its own codes: an insertion is never formatted again.
    const std::wstring avviso =
        L"Non riesco a leggere il file del record \"C:\\Windows\\mirtal.txt\": il file \u00e8 in uso da un "
        L"altro programma. (%1 %0 %% 100%)";
    for (const LANGID lingua : {LANGID(0), LANGID(MAKELANGID(LANG_ITALIAN, SUBLANG_ITALIAN))}) {
        const DWORD_PTR inserti[] = {reinterpret_cast<DWORD_PTR>(avviso.c_str())};
        wchar_t* scritto = nullptr;
        const DWORD n =
            FormatMessageW(FORMAT_MESSAGE_FROM_HMODULE | FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_ARGUMENT_ARRAY,
                           modulo, MSG_AVVISO, lingua, reinterpret_cast<wchar_t*>(&scritto), 0,
                           reinterpret_cast<va_list*>(const_cast<DWORD_PTR*>(inserti)));
        const std::string errore = n ? "" : " (error " + std::to_string(GetLastError()) + ")";
        const std::string come = lingua == 0 ? "in any language" : "in Italian";
        if (e.verifica(n != 0, "event " + std::to_string(MSG_AVVISO) + " has a message " + come + errore))
            e.uguale(std::wstring(scritto, n), avviso, "its text is the warning alone");
        LocalFree(scritto);
    }
    FreeLibrary(modulo);
    return e.stato();
}

} // namespace

int wmain(int argc, wchar_t* argv[]) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    const std::wstring modo = argc > 1 ? argv[1] : L"";
    if (modo == L"partita" && argc == 3) return partita(argv[2]);
    if (modo == L"guasto" && argc == 3) return guasto(argv[2]);
    if (modo == L"in_uso" && argc == 3) return inUso(argv[2]);
    if (modo == L"spedito" && argc == 3) return spedito(argv[2]);
    if (modo == L"insoliti" && argc == 3) return insoliti(argv[2]);
    if (modo == L"righe" && argc == 3) return righe(argv[2]);
    if (modo == L"menu" && argc == 3) return menu(argv[2]);
    if (modo == L"geometria" && argc == 5) return geometria(argv[2], argv[3], _wtof(argv[4]));
    if (modo == L"schermate" && argc == 4) return schermate(argv[2], argv[3]);
    if (modo == L"messaggio" && argc == 3) return messaggio(argv[2]);
    if (modo == L"schermo" && argc == 3) return schermo(argv[2]);
    std::fputs(
        "usage: prova_finestra partita|insoliti|righe|menu|guasto|in_uso|spedito|messaggio|schermo PROGRAM | geometria "
        "PROGRAM FILE RATIO | schermate "
        "PROGRAM DIR\n",
        stderr);
    return 2;
}
