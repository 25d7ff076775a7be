#include "runtime/win32/forma_win32_interno.h"

#include <commctrl.h>

#include <algorithm>
#include <stdexcept>

#include "runtime/win32/dialoghi_win32.h"
#include "runtime/win32/identificativi.h"
#include "runtime/win32/wine.h"
#include "window/vista.h"

namespace vorbello::win32 {

using namespace disegno;

namespace {

// The windows made and not yet prepared, each by its thread timer.
std::vector<std::pair<UINT_PTR, FinestraTavola*>> inAttesa;

BOOL CALLBACK visibile(HWND w, LPARAM trovata) {
    if (!IsWindowVisible(w)) return TRUE;
    *reinterpret_cast<bool*>(trovata) = true;
    return FALSE;
}

// Some window of this thread shows, and none has anything left to paint.
bool dipintoQualcosa() {
    bool trovata = false;
    EnumThreadWindows(GetCurrentThreadId(), visibile, reinterpret_cast<LPARAM>(&trovata));
    return trovata && !HIWORD(GetQueueStatus(QS_PAINT));
}

} // namespace

// ---- The window prepared behind the name prompt ----

void FinestraTavola::aspetta() {
    if (attesa_) return;
    attesa_ = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, quandoLibero);
    if (attesa_) inAttesa.emplace_back(attesa_, this);
}

void FinestraTavola::smetti() {
    if (!attesa_) return;
    KillTimer(nullptr, attesa_);
    inAttesa.erase(std::find(inAttesa.begin(), inAttesa.end(), std::make_pair(attesa_, this)));
    attesa_ = 0;
}

// What waits for a painted window: the window's preparation before it
// shows, its tooltips after.
void CALLBACK FinestraTavola::quandoLibero(HWND, UINT, UINT_PTR attesa, DWORD) {
    const auto f =
        std::find_if(inAttesa.begin(), inAttesa.end(), [attesa](const auto& a) { return a.first == attesa; });
    if (f == inAttesa.end() || !dipintoQualcosa()) return;
    wine::mostraDipinto(); // what was painted is on the screen before the work starts
    FinestraTavola& finestra = *f->second;
    finestra.smetti();
    try {
        if (!finestra.preparata_) finestra.prepara();
        else finestra.suggerisci();
    } catch (const std::exception& e) {
        fatale(largo(ErroreRuntime::messaggioErrore(0, e.what())));
    }
}

void FinestraTavola::prepara() {
    if (preparata_) return;
    preparata_ = true;
    smetti();
    static const bool registrate = (registra(istanza_), true);
    (void)registrate;
    hwnd_ = CreateWindowExW(0, kClasseTavola, largo(kCaptionFinestra).c_str(), kStile, CW_USEDEFAULT, CW_USEDEFAULT,
                            100, 100, nullptr, nullptr, istanza_, this);
    if (!hwnd_) throw std::runtime_error("CreateWindowExW");
    dpiSistema_ = GetDpiForWindow(hwnd_);
    if (!dpiSistema_) dpiSistema_ = 96;
    menu_ = std::make_unique<BarraMenu>(descrizioneMenu_());
    menu_->adatta(dpiSistema_);
    SetMenu(hwnd_, menu_->menu()); // destroyed with the window
    // The scale that fits the screen, then the layout, then each control
    // made in its place: the labels that size to their caption are measured
    // before their windows exist.
    {
        const RECT area = areaDiLavoro(nullptr);
        RECT cornice{0, 0, 0, 0};
        AdjustWindowRectExForDpi(&cornice, kStile, TRUE, 0, dpiSistema_);
        scala(UINT(vista::dpiFinestra(int(dpiSistema_), area.right - area.left, area.bottom - area.top,
                                      cornice.right - cornice.left, cornice.bottom - cornice.top)));
    }
    disponiEtichette();
    costruisci();
    icone();
    adattaAlloSchermo(nullptr);
}

// The controls' windows, stacked as the design has them, the last on top:
// where two controls meet, the later one shows whole (the clock's border
// under "Tempo restante", the line over the numerator's label). A new child
// window goes to the bottom of its siblings (as a dialog's controls go in
// its template's order, the first on top), so they are made from the top
// down and need no restacking.
void FinestraTavola::costruisci() {
    const HINSTANCE istanza = istanza_;
    const RECT l = postoLinea(), i = postoImmagine();
    linea_ =
        CreateWindowExW(0, kClasseLinea, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, l.left, l.top, l.right - l.left,
                        l.bottom - l.top, hwnd_, reinterpret_cast<HMENU>(INT_PTR(kIdLinea)), istanza, this);
    accessibile_.nome(linea_, largo(kLineaNome));
    immagine_ = CreateWindowExW(0, kClasseImmagine, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, i.left, i.top,
                                i.right - i.left, i.bottom - i.top, hwnd_,
                                reinterpret_cast<HMENU>(INT_PTR(kIdImmagine)), istanza, this);
    accessibile_.nome(immagine_, largo(kImmagineNome));
    accessibile_.descrizione(immagine_, largo(kImmagineSuggerimento));
    accessibile_.ruolo(immagine_, ROLE_SYSTEM_GRAPHIC);
    auto etichetta = etichette_.rbegin();
    auto pulsante = pulsanti_.rbegin();
    for (auto c = kControlli.rbegin(); c != kControlli.rend(); ++c) {
        switch (c->tipo) {
        case TipoControllo::Etichetta: (*etichetta++)->crea(); break;
        case TipoControllo::Casella: txtAnswer_->crea(); break;
        case TipoControllo::Pulsante: (*pulsante++)->crea(); break;
        }
    }
    for (auto b = barre_.rbegin(); b != barre_.rend(); ++b) (*b)->crea();
    // Keeps the last words said, as on Linux; hidden, it takes nothing.
    annuncio_ = CreateWindowExW(0, WC_STATICW, L"", WS_CHILD | SS_NOPREFIX, 0, 0, 1, 1, hwnd_,
                                reinterpret_cast<HMENU>(INT_PTR(kIdAnnuncio)), istanza, nullptr);

    timer1_->avvia();
    for (const auto& p : pulsanti_) p->setEnabled(p->controllo().abilitato);
}

// The tooltips, which nothing needs before the pointer rests on the shown
// window: made once it has painted.
void FinestraTavola::suggerisci() {
    if (suggerimenti_) return;
    suggerimenti_ =
        CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hwnd_, nullptr, istanza_, nullptr);
    if (!suggerimenti_) return;
    SendMessageW(suggerimenti_, TTM_SETMAXTIPWIDTH, 0, aspetto_->scala(400));
    // A label's tooltip is asked for when it shows: while its caption is
    // cut, its whole caption.
    for (const auto& e : etichette_) suggerimento(e->hwnd(), LPSTR_TEXTCALLBACKW);
    suggerimento(txtAnswer_->hwnd(), txtAnswer_->controllo().suggerimento);
    for (const auto& p : pulsanti_) suggerimento(p->hwnd(), p->controllo().suggerimento);
    suggerimento(immagine_, kImmagineSuggerimento);
}

void FinestraTavola::suggerimento(HWND controllo, const char* testo) {
    if (!testo) return;
    std::wstring w = largo(testo);
    suggerimento(controllo, w.data());
}

void FinestraTavola::suggerimento(HWND controllo, wchar_t* testo) {
    TOOLINFOW info{};
    info.cbSize = sizeof info;
    info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    info.hwnd = hwnd_;
    info.uId = reinterpret_cast<UINT_PTR>(controllo);
    info.lpszText = testo;
    SendMessageW(suggerimenti_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
}

} // namespace vorbello::win32
