/*
 * Builds the game's window from the design's tables, lets the flow reach its controls by name and
 * turns window messages into calls on the flow's events. The constructor makes only objects: a
 * call that needs the real window, such as setCaption() or Show(), goes through prepara() first,
 * while Caption() and Minimizzata() also answer without one. Messages reach messaggio() through
 * procTavola() once the window's look exists, and riporta() carries what concerns the flow. Beside
 * the window, a message-only window runs steps put off until the thread next takes its messages.
 */
#include "runtime/win32/forma_win32_interno.h"

#include <commctrl.h>

#include <stdexcept>

#include "runtime/win32/classe.h"
#include "runtime/win32/identificativi.h"
#include "runtime/win32/risorse.h"

namespace vorbello::win32 {

using namespace disegno;

// ---- The window ----

void FinestraTavola::registra(HINSTANCE istanza) {
    // The icon is loaded as shared, so the system owns it and nothing here destroys it.
    registraClasse(istanza, kClasseTavola, procTavola, 0, LoadCursorW(nullptr, IDC_ARROW),
                   static_cast<HICON>(LoadImageW(istanza, MAKEINTRESOURCEW(IDI_VORBELLO), IMAGE_ICON, 0, 0,
                                                 LR_DEFAULTSIZE | LR_SHARED)));
    registraClasse(istanza, kClasseLinea, procLinea);
    registraClasse(istanza, kClasseImmagine, procImmagine);

    Barra::registra(istanza);
    Etichetta::registra(istanza);
}

FinestraTavola::FinestraTavola(HINSTANCE istanza, std::function<disegno::Menu()> menu)
    : istanza_(istanza),
      descrizioneMenu_(std::move(menu)) {
    for (std::size_t k = 0; k < kBarre.size(); ++k)
        barre_.push_back(std::make_unique<Barra>(*this, kBarre[k], kIdPrimaBarra + int(k) + 1));
    // A control's identifier follows its place in the whole table, not among those of its kind:
    // the entry at index 3 gets kIdPrimoControllo + 3 whatever its type. Reordering the table
    // therefore changes the identifiers.
    for (std::size_t i = 0; i < kControlli.size(); ++i) {
        const Controllo& c = kControlli[i];
        const int id = kIdPrimoControllo + int(i);
        switch (c.tipo) {
        case TipoControllo::Etichetta: etichette_.push_back(std::make_unique<Etichetta>(*this, c, id)); break;
        case TipoControllo::Casella: txtAnswer_ = std::make_unique<Casella>(*this, c, id); break;
        case TipoControllo::Pulsante: pulsanti_.push_back(std::make_unique<Pulsante>(*this, c, id)); break;
        }
    }
    // The rest of the class uses txtAnswer_ without testing it, so a design lacking the box must
    // stop here.
    if (!txtAnswer_) throw std::logic_error("Il disegno non ha la casella della risposta");
    timer1_ = std::make_unique<Timer>(*this, kTimer1.nome, kIdTimer1, UINT(kTimer1.intervallo));
    timer1_->setEnabled(kTimer1.abilitato);
    // Prepared at the first tick that finds a window of the thread painted,
    // which is the name prompt that the flow opens first (a modal dialog
    // shows when its queue first goes empty, so the first ticks may come
    // before it does).
    aspetta();
}

// The flow is detached and the timer stopped before anything is destroyed, as destroying windows
// sends messages of its own. The controls go before hwnd_: a label's destructor still uses
// accessibile_ and its own handle, and destroying the parent first would take the child windows
// with it and leave those handles stale.
FinestraTavola::~FinestraTavola() {
    eventi_ = nullptr;
    smetti();
    if (timer1_) timer1_->setEnabled(false);
    // The controls go first, each forgetting what a screen reader was told.
    etichette_.clear();
    txtAnswer_.reset();
    pulsanti_.clear();
    barre_.clear();
    for (HWND h : {linea_, immagine_, annuncio_}) accessibile_.dimentica(h);
    if (suggerimenti_) DestroyWindow(suggerimenti_);
    if (hwnd_) DestroyWindow(hwnd_);
}

// ---- The flow's calls ----

forma::Etichetta& FinestraTavola::etichetta(std::string_view nome) { return trova(etichette_, nome, "l'etichetta"); }

forma::Casella& FinestraTavola::casella(std::string_view nome) {
    if (nome != txtAnswer_->controllo().nome)
        throw std::logic_error("La finestra non ha la casella \"" + std::string(nome) + "\"");
    return *txtAnswer_;
}

forma::Pulsante& FinestraTavola::pulsante(std::string_view nome) { return trova(pulsanti_, nome, "il pulsante"); }

forma::Barra& FinestraTavola::barra(std::string_view nome) {
    for (const auto& b : barre_)
        if (nome == b->riga().nome) return *b;
    throw std::logic_error("La finestra non ha la barra \"" + std::string(nome) + "\"");
}

forma::Timer& FinestraTavola::timer(std::string_view nome) {
    if (nome != timer1_->nome()) throw std::logic_error("La finestra non ha il timer \"" + std::string(nome) + "\"");
    return *timer1_;
}

std::string FinestraTavola::Caption() const {
    if (!hwnd_) return kCaptionFinestra; // the caption it is made with
    // One more than the length, for the closing null: a caption of 5 characters gets a buffer of
    // 6, then shrinks to the 5 that were copied.
    std::wstring t(std::size_t(GetWindowTextLengthW(hwnd_)) + 1, L'\0');
    t.resize(std::size_t(GetWindowTextW(hwnd_, t.data(), int(t.size()))));
    return stretto(t);
}

void FinestraTavola::setCaption(const std::string& testo) {
    prepara();
    SetWindowTextW(hwnd_, largo(testo).c_str());
}

bool FinestraTavola::Minimizzata() const { return hwnd_ && IsIconic(hwnd_); }

// Does nothing once Unload() has run. On the first showing mostrata_ is still false while
// ShowWindow sends its WM_SIZE, so that one is not reported as a Resize; the flow hears Mostrata()
// last, with the state already set.
void FinestraTavola::Show() {
    if (scaricata_) return;
    prepara();
    ShowWindow(hwnd_, SW_SHOWNORMAL);
    SetForegroundWindow(hwnd_); // the keyboard belongs to the game as soon as it shows
    minimizzata_ = Minimizzata();
    mostrata_ = true;
    aspetta(); // for the tooltips
    riporta([](forma::Eventi& e) { e.Mostrata(); });
}

// Hides the window without destroying it: the handle lives until the destructor, so later calls on
// the controls still find their windows.
void FinestraTavola::Unload() {
    scaricata_ = true;
    timer1_->setEnabled(false);
    if (hwnd_) ShowWindow(hwnd_, SW_HIDE);
}

void FinestraTavola::annuncia(const std::string& parole) {
    prepara();
    const std::wstring w = largo(parole);
    // The text changes before the event is raised, so that a screen reader answering the event
    // reads the new words.
    SetWindowTextW(annuncio_, w.c_str());
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, annuncio_, OBJID_CLIENT, CHILDID_SELF);
    annunciatore_.annuncia(hwnd_, w);
}

// ---- The window procedure ----

LRESULT FinestraTavola::messaggio(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_COMMAND: comando(LOWORD(wp), HIWORD(wp), reinterpret_cast<HWND>(lp)); return 0;
    case WM_NOTIFY:
        // Every notification starts with the same header, so its code can be read before the rest
        // is known to be a tooltip's. The tooltip is given a pointer into the label's own string,
        // not a copy, so that string must outlive the request.
        if (auto* n = reinterpret_cast<NMTTDISPINFOW*>(lp); n->hdr.code == TTN_GETDISPINFOW) {
            for (const auto& e : etichette_)
                if (reinterpret_cast<HWND>(n->hdr.idFrom) == e->hwnd())
                    n->lpszText = const_cast<wchar_t*>(e->suggerimento().c_str());
            return 0;
        }
        break;
    case WM_MEASUREITEM:
        if (menu_ && menu_->misura(*reinterpret_cast<MEASUREITEMSTRUCT*>(lp))) return TRUE;
        break;
    case WM_DRAWITEM: {
        const auto* d = reinterpret_cast<const DRAWITEMSTRUCT*>(lp);
        if (menu_ && menu_->disegna(*d)) return TRUE;
        for (const auto& p : pulsanti_)
            if (p->hwnd() == d->hwndItem) p->disegna(*d);
        return TRUE;
    }
    case WM_CTLCOLOREDIT: {
        HDC dc = reinterpret_cast<HDC>(wp);
        // White where the design gives no colour. The same colour goes behind the letters and into
        // the brush for the rest of the field; were they to differ, the text would stand in a box
        // of another shade.
        const Colore fondo = txtAnswer_->controllo().sfondo.value_or(0x00FFFFFF);
        SetTextColor(dc, RGB(0, 0, 0));
        SetBkColor(dc, rgb(fondo));
        return reinterpret_cast<LRESULT>(aspetto_->pennello(fondo));
    }
    case WM_CTLCOLORSTATIC:
        SetBkMode(reinterpret_cast<HDC>(wp), TRANSPARENT);
        return reinterpret_cast<LRESULT>(aspetto_->pennello(kSfondo));
    case WM_ERASEBKGND: {
        RECT r;
        GetClientRect(hwnd_, &r);
        FillRect(reinterpret_cast<HDC>(wp), &r, aspetto_->pennello(kSfondo));
        return 1;
    }
    case WM_TIMER:
        // A tick already queued when the timer is switched off can still arrive; testing Enabled()
        // drops it.
        if (wp == timer1_->id() && timer1_->Enabled()) {
            const std::string nome = timer1_->nome();
            riporta([&nome](forma::Eventi& e) { e.Tick(nome); });
        }
        return 0;
    // Not passed on to DefWindowProcW, which would destroy the window: the flow decides what
    // closing means.
    case WM_CLOSE: riporta([](forma::Eventi& e) { e.Chiusura(); }); return 0;
    case WM_SIZE: {
        const bool ora = wp == SIZE_MINIMIZED;
        if (!ora && daAdattare_) adattaAlloSchermo(nullptr);
        // Only a change between minimized and not is reported: minimizing gives one Resize,
        // restoring another, and dragging the border none. The state is stored before the call, so
        // a size message arriving during it is compared with the new value.
        if (mostrata_ && ora != minimizzata_) {
            minimizzata_ = ora;
            riporta([](forma::Eventi& e) { e.Resize(); });
        }
        return 0;
    }
    case WM_ACTIVATE:
        // The control that had the focus has it again when the window is
        // active again (after a dialog, after another program).
        if (LOWORD(wp) == WA_INACTIVE) {
            // Only a child's focus is remembered; when the window itself has it, the last control
            // noted stays.
            HWND f = GetFocus();
            if (f && IsChild(hwnd_, f)) fuoco_ = f;
        } else if (fuoco_ && IsWindowEnabled(fuoco_) && !HIWORD(wp)) {
            SetFocus(fuoco_);
            // DefWindowProcW would move the focus to the window itself, undoing the line above.
            return 0;
        }
        break;
    case WM_DPICHANGED: cambiaDpi(HIWORD(wp), reinterpret_cast<const RECT*>(lp)); return 0;
    // A screen that changed its size, or its task bar: the window fits it again.
    case WM_DISPLAYCHANGE: adattaAlloSchermo(nullptr); return 0;
    case WM_SETTINGCHANGE:
        if (wp == SPI_SETWORKAREA) adattaAlloSchermo(nullptr);
        break;
    case WM_SETCURSOR:
        // A child's default handling asks its parent first, with the child's handle in wp. Such
        // requests are left alone here, so that the child's own pointer can show.
        if (reinterpret_cast<HWND>(wp) == hwnd_ && LOWORD(lp) == HTCLIENT) return puntatore(puntatoreQui());
        break;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        if (tastiera(hwnd_, msg, wp, lp)) return 0;
        break;
    case WM_CHAR:
    case WM_SYSCHAR:
        // The character is a message of its own, queued apart from the key press, so consuming the
        // key does not stop it.
        if (scartaCarattere(wp)) return 0;
        break;
    default: break;
    }
    return DefWindowProcW(hwnd_, msg, wp, lp);
}

LRESULT CALLBACK FinestraTavola::procTavola(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    auto* t = oggettoDi<FinestraTavola>(hwnd, msg, lp);
    // Stored now because messages arrive before CreateWindowExW returns the handle, and
    // messaggio() works on hwnd_.
    if (t && msg == WM_NCCREATE) t->hwnd_ = hwnd;
    if (!t || !t->aspetto_) return DefWindowProcW(hwnd, msg, wp, lp);
    if (msg == WM_NCDESTROY) SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    return t->messaggio(msg, wp, lp);
}

// ---- The window system ----

Sistema::Sistema(HINSTANCE istanza) : istanza_(istanza) {}

Sistema::~Sistema() {
    if (poi_) DestroyWindow(poi_);
}

std::unique_ptr<forma::Forma> Sistema::nuovaForma(std::function<disegno::Menu()> menu) {
    return std::make_unique<FinestraTavola>(istanza_, std::move(menu));
}

// Queues a step to run from the message loop, after the caller has returned to it; steps run in
// the order given. A modal dialog's loop delivers them too.
void Sistema::poi(std::function<void()> passo) {
    if (!poi_) {
        registraClasse(istanza_, kClassePoi, procPoi);
        poi_ = CreateWindowExW(0, kClassePoi, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, istanza_, nullptr);
    }
    // The step travels as a bare pointer: procPoi() frees it after running it, or this function
    // does if it could not be posted.
    auto* p = new std::function<void()>(std::move(passo));
    if (!PostMessageW(poi_, kPasso, 0, reinterpret_cast<LPARAM>(p))) delete p;
}

LRESULT CALLBACK Sistema::procPoi(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg != kPasso) return DefWindowProcW(hwnd, msg, wp, lp);
    std::unique_ptr<std::function<void()>> passo(reinterpret_cast<std::function<void()>*>(lp));
    // An exception must not cross the system's code that called this procedure, so it ends here in
    // fatale(), which does not return.
    try {
        (*passo)();
    } catch (const std::exception& e) {
        fatale(largo(ErroreRuntime::messaggioErrore(0, e.what())));
    }
    return 0;
}

} // namespace vorbello::win32
