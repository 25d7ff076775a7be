#include "runtime/win32/forma_win32.h"

#include <commctrl.h>

#include <algorithm>
#include <stdexcept>

#include "runtime/win32/classe.h"
#include "runtime/win32/dialoghi_win32.h"
#include "runtime/win32/identificativi.h"
#include "runtime/win32/risorse.h"
#include "runtime/win32/testo.h"
#include "window/disposizione.h"

namespace vorbello::win32 {

using namespace disegno;

namespace {

constexpr const wchar_t* kClasseTavola = L"VorbelloTavola";
constexpr const wchar_t* kClasseLinea = L"VorbelloLinea";
constexpr const wchar_t* kClasseImmagine = L"VorbelloImmagine";
constexpr const wchar_t* kClassePoi = L"VorbelloPoi";
constexpr DWORD kStile = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr UINT_PTR kIdTimer1 = 1;
constexpr UINT kPasso = WM_APP + 1; // a step of Sistema::poi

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

template <typename T>
T& trova(const std::vector<std::unique_ptr<T>>& controlli, std::string_view nome, const char* tipo) {
    for (const auto& c : controlli)
        if (nome == c->controllo().nome) return *c;
    throw std::logic_error(std::string("La finestra non ha ") + tipo + " \"" + std::string(nome) + "\"");
}

} // namespace

// ---- Timer ----

Timer::Timer(FinestraTavola& finestra, std::string nome, UINT_PTR id, UINT intervallo)
    : finestra_(finestra),
      nome_(std::move(nome)),
      id_(id),
      intervallo_(intervallo) {}

void Timer::setEnabled(bool abilitato) {
    if (abilitato == attivo_) return;
    attivo_ = abilitato;
    // Enabling restarts the interval, as a timer control does. Before the
    // window is made, it starts with it.
    if (!finestra_.hwnd()) return;
    if (abilitato) SetTimer(finestra_.hwnd(), id_, intervallo_, nullptr);
    else KillTimer(finestra_.hwnd(), id_);
}

void Timer::avvia() {
    if (attivo_) SetTimer(finestra_.hwnd(), id_, intervallo_, nullptr);
}

// ---- The window ----

void FinestraTavola::registra(HINSTANCE istanza) {
    registraClasse(istanza, kClasseTavola, procTavola, 0, LoadCursorW(nullptr, IDC_ARROW),
                   static_cast<HICON>(LoadImageW(istanza, MAKEINTRESOURCEW(IDI_VORBELLO), IMAGE_ICON, 0, 0,
                                                 LR_DEFAULTSIZE | LR_SHARED)));
    registraClasse(istanza, kClasseLinea, procLinea);
    registraClasse(istanza, kClasseImmagine, procImmagine);

    Barra::registra(istanza);
    Etichetta::registra(istanza);
}

FinestraTavola::FinestraTavola(HINSTANCE istanza, std::function<const TestiScuola&()> testiScuola)
    : istanza_(istanza),
      testiScuola_(std::move(testiScuola)) {
    for (std::size_t k = 0; k < kBarre.size(); ++k)
        barre_.push_back(std::make_unique<Barra>(*this, kBarre[k], kIdPrimaBarra + int(k) + 1));
    for (std::size_t i = 0; i < kControlli.size(); ++i) {
        const Controllo& c = kControlli[i];
        const int id = kIdPrimoControllo + int(i);
        switch (c.tipo) {
        case TipoControllo::Etichetta: etichette_.push_back(std::make_unique<Etichetta>(*this, c, id)); break;
        case TipoControllo::Casella: txtAnswer_ = std::make_unique<Casella>(*this, c, id); break;
        case TipoControllo::Pulsante: {
            const bool nuovo = std::string_view(c.nome) == "cmdNext";
            const Facce facce =
                nuovo ? Facce{IDI_SORRIDE, IDI_SERIA, IDI_RIDE} : Facce{IDI_DIVIETO, IDI_DIVIETO, IDI_DIVIETO};
            pulsanti_.push_back(std::make_unique<Pulsante>(*this, c, id, facce));
            break;
        }
        }
    }
    if (!txtAnswer_) throw std::logic_error("Il disegno non ha la casella della risposta");
    timer1_ = std::make_unique<Timer>(*this, kTimer1.nome, kIdTimer1, UINT(kTimer1.intervallo));
    timer1_->setEnabled(kTimer1.abilitato);
    // Prepared at the first tick that finds a window of the thread painted,
    // which is the name prompt that the flow opens first (a modal dialog
    // shows when its queue first goes empty, so the first ticks may come
    // before it does).
    aspetta();
}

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
    FinestraTavola& finestra = *f->second;
    finestra.smetti();
    try {
        if (!finestra.preparata_) finestra.prepara();
        else finestra.suggerisci();
    } catch (const std::exception& e) {
        fatale(L"Errore di run-time: " + largo(e.what()));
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
    aspetto_ = std::make_unique<Aspetto>(GetDpiForWindow(hwnd_));
    menu_ = std::make_unique<BarraMenu>(testiScuola_());
    menu_->adatta(aspetto_->dpi());
    SetMenu(hwnd_, menu_->menu()); // destroyed with the window
    // Laid out first, then each control made in its place: the labels that
    // size to their caption are measured before their windows exist.
    disponiEtichette();
    costruisci();
    icone();
    dimensionaFinestra(nullptr);
}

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
    for (const auto& e : etichette_) suggerimento(e->hwnd(), e->controllo().suggerimento);
    suggerimento(txtAnswer_->hwnd(), txtAnswer_->controllo().suggerimento);
    for (const auto& p : pulsanti_) suggerimento(p->hwnd(), p->controllo().suggerimento);
    suggerimento(immagine_, kImmagineSuggerimento);
}

void FinestraTavola::suggerimento(HWND controllo, const char* testo) {
    if (!testo) return;
    const std::wstring w = largo(testo);
    TOOLINFOW info{};
    info.cbSize = sizeof info;
    info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    info.hwnd = hwnd_;
    info.uId = reinterpret_cast<UINT_PTR>(controllo);
    info.lpszText = const_cast<wchar_t*>(w.c_str());
    SendMessageW(suggerimenti_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
}

void FinestraTavola::misurata(const Etichetta& e) {
    for (const MembroRiga& m : kRigaRecord)
        if (std::string_view(m.nome) == e.controllo().nome) {
            disponiRigaRecord();
            return;
        }
}

// The record line by the core's rule: a label that grows pushes those after
// it right, and where the window ends the name and the points give way. A
// cut label ends a little short of its room: the labels after it close up.
void FinestraTavola::disponiRigaRecord() {
    Aspetto& a = *aspetto_;
    std::vector<Etichetta*> riga;
    std::vector<VoceRiga> voci;
    for (const MembroRiga& m : kRigaRecord) {
        Etichetta& e = trova(etichette_, m.nome, "l'etichetta");
        riga.push_back(&e);
        voci.push_back({a.px(e.controllo().L), a.px(e.controllo().W), e.larghezzaIntera(), m.riducibile});
    }
    const int larghezza = a.px(kLarghezza);
    const std::vector<PostoRiga> posti = disponiRiga(voci, larghezza);
    for (std::size_t k = 0; k < riga.size(); ++k) {
        riga[k]->limita(posti[k].larghezza);
        voci[k].larghezza = riga[k]->larghezza();
        voci[k].riducibile = false;
    }
    const std::vector<PostoRiga> finali = disponiRiga(voci, larghezza);
    for (std::size_t k = 0; k < riga.size(); ++k) riga[k]->sposta(finali[k].sinistra);
}

// The labels, measured in the design's fonts, and the record line: their
// windows move where they are made, and only their rectangles change before.
void FinestraTavola::disponiEtichette() {
    for (const auto& e : etichette_) e->disponi();
    disponiRigaRecord();
}

RECT FinestraTavola::postoLinea() const {
    const Aspetto& a = *aspetto_;
    const int spessore = a.scala(kLineaSpessore);
    const int x = a.px(kLineaDa), y = a.px(kLineaY) - spessore / 2;
    return {x, y, x + a.px(kLineaA - kLineaDa), y + spessore};
}

RECT FinestraTavola::postoImmagine() const {
    const Aspetto& a = *aspetto_;
    const int x = a.px(kImmagineL), y = a.px(kImmagineT);
    return {x, y, x + a.px(kImmagineLato), y + a.px(kImmagineLato)};
}

// The window's icons at its DPI, for its caption and the task bar.
void FinestraTavola::icone() {
    Aspetto& a = *aspetto_;
    SendMessageW(hwnd_, WM_SETICON, ICON_BIG,
                 reinterpret_cast<LPARAM>(a.icona(IDI_VORBELLO, GetSystemMetricsForDpi(SM_CXICON, a.dpi()))));
    SendMessageW(hwnd_, WM_SETICON, ICON_SMALL,
                 reinterpret_cast<LPARAM>(a.icona(IDI_VORBELLO, GetSystemMetricsForDpi(SM_CXSMICON, a.dpi()))));
}

// Everything placed again at a new DPI.
void FinestraTavola::disponi() {
    for (const auto& b : barre_) b->disponi();
    disponiEtichette();
    txtAnswer_->disponi();
    for (const auto& p : pulsanti_) p->disponi();
    for (const auto& [h, r] : {std::pair{linea_, postoLinea()}, std::pair{immagine_, postoImmagine()}})
        SetWindowPos(h, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
    icone();
    if (suggerimenti_) SendMessageW(suggerimenti_, TTM_SETMAXTIPWIDTH, 0, aspetto_->scala(400));
    InvalidateRect(hwnd_, nullptr, TRUE);
}

// The client area as the design has it, the frame around it; where the
// menu bar takes two lines, the window grows by the difference, which shows
// only once the window has its width. A new window stands in the middle of
// its screen's work area, or at its top-left corner where it is larger.
void FinestraTavola::dimensionaFinestra(const RECT* suggerito) {
    Aspetto& a = *aspetto_;
    const int cw = a.px(kLarghezza), ch = a.px(kAltezza);
    RECT r{0, 0, cw, ch};
    AdjustWindowRectExForDpi(&r, kStile, TRUE, 0, a.dpi());
    const int w = r.right - r.left;
    int h = r.bottom - r.top;
    RECT area{};
    if (!suggerito) {
        MONITORINFO m{};
        m.cbSize = sizeof m;
        GetMonitorInfoW(MonitorFromWindow(hwnd_, MONITOR_DEFAULTTOPRIMARY), &m);
        area = m.rcWork;
    }
    const auto colloca = [&] {
        const int x =
            suggerito ? suggerito->left : std::max<int>(area.left, area.left + (area.right - area.left - w) / 2);
        const int y = suggerito ? suggerito->top : std::max<int>(area.top, area.top + (area.bottom - area.top - h) / 2);
        SetWindowPos(hwnd_, nullptr, x, y, w, h, SWP_NOZORDER | SWP_NOACTIVATE);
    };
    colloca();
    RECT cliente;
    GetClientRect(hwnd_, &cliente);
    if (cliente.bottom < ch) {
        h += ch - cliente.bottom;
        colloca();
    }
}

void FinestraTavola::cambiaDpi(UINT dpi, const RECT* suggerito) {
    if (dpi == aspetto_->dpi()) return;
    auto vecchio = std::move(aspetto_);
    aspetto_ = std::make_unique<Aspetto>(dpi);
    disponi(); // every control takes the new fonts before the old ones go
    menu_->adatta(dpi);
    DrawMenuBar(hwnd_);
    dimensionaFinestra(suggerito);
    vecchio.reset();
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
    std::wstring t(std::size_t(GetWindowTextLengthW(hwnd_)) + 1, L'\0');
    t.resize(std::size_t(GetWindowTextW(hwnd_, t.data(), int(t.size()))));
    return stretto(t);
}

void FinestraTavola::setCaption(const std::string& testo) {
    prepara();
    SetWindowTextW(hwnd_, largo(testo).c_str());
}

bool FinestraTavola::Minimizzata() const { return hwnd_ && IsIconic(hwnd_); }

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

void FinestraTavola::Unload() {
    scaricata_ = true;
    timer1_->setEnabled(false);
    if (hwnd_) ShowWindow(hwnd_, SW_HIDE);
}

void FinestraTavola::annuncia(const std::string& parole) {
    prepara();
    const std::wstring w = largo(parole);
    SetWindowTextW(annuncio_, w.c_str());
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, annuncio_, OBJID_CLIENT, CHILDID_SELF);
    annunciatore_.annuncia(hwnd_, w);
}

template <typename F>
void FinestraTavola::riporta(F&& f) {
    if (!eventi_ || scaricata_) return;
    try {
        f(*eventi_);
    } catch (const std::exception& e) {
        fatale(L"Errore di run-time: " + largo(e.what()));
    } catch (...) {
        fatale(L"Errore di run-time");
    }
}

// ---- Keys, clicks and the pointer ----

bool FinestraTavola::scartaCarattere(WPARAM carattere) {
    if (!scarta_) return false;
    const bool uguale =
        towlower(wchar_t(carattere)) == towlower(wchar_t(scarta_)) || (scarta_ == L'\r' && carattere == L'\n');
    scarta_ = 0;
    return uguale;
}

bool FinestraTavola::tastiera(HWND, UINT msg, WPARAM wp, LPARAM lp) {
    const bool alt = (HIWORD(lp) & KF_ALTDOWN) != 0;
    const bool ctrl = GetKeyState(VK_CONTROL) < 0;
    switch (wp) {
    case VK_RETURN: {
        scarta_ = L'\r';
        bool preso = false;
        riporta([&preso](forma::Eventi& e) { preso = e.Invio(); });
        if (!preso) scarta_ = 0;
        return preso;
    }
    case VK_TAB:
        if (alt || ctrl) return false;
        scarta_ = L'\t';
        spostaFuoco(GetKeyState(VK_SHIFT) >= 0);
        return true;
    case VK_F2:
        if (msg != WM_KEYDOWN) return false;
        riporta([](forma::Eventi& e) { e.ChiestoTempo(); });
        return true;
    default: break;
    }
    if (msg == WM_SYSKEYDOWN && alt && !ctrl && wp >= 'A' && wp <= 'Z') {
        Pulsante* p = pulsanteDaAccesso(wchar_t(wp));
        if (!p) return false;
        scarta_ = wp;
        if (p->Enabled()) {
            p->SetFocus();
            click(p->controllo().nome);
        }
        return true;
    }
    return false;
}

Pulsante* FinestraTavola::pulsanteDaAccesso(wchar_t tasto) {
    for (const auto& p : pulsanti_)
        if (p->tastoAccesso() == tasto) return p.get();
    return nullptr;
}

void FinestraTavola::spostaFuoco(bool avanti) {
    std::vector<HWND> ordine;
    for (const char* nome : kOrdineTab) {
        if (nome == std::string_view(txtAnswer_->controllo().nome)) ordine.push_back(txtAnswer_->hwnd());
        else ordine.push_back(trova(pulsanti_, nome, "il pulsante").hwnd());
    }
    const int n = int(ordine.size());
    const auto dove = std::find(ordine.begin(), ordine.end(), GetFocus());
    int i = dove == ordine.end() ? (avanti ? -1 : n) : int(dove - ordine.begin());
    for (int passo = 0; passo < n; ++passo) {
        i = ((avanti ? i + 1 : i - 1) % n + n) % n;
        if (IsWindowEnabled(ordine[std::size_t(i)]) && IsWindowVisible(ordine[std::size_t(i)])) {
            SetFocus(ordine[std::size_t(i)]);
            return;
        }
    }
}

void FinestraTavola::tastoPremuto(std::string_view controllo, Intero16& KeyAscii) {
    riporta([&](forma::Eventi& e) { e.KeyPress(controllo, KeyAscii); });
}

void FinestraTavola::click(std::string_view controllo) {
    riporta([controllo](forma::Eventi& e) { e.Click(controllo); });
}

bool FinestraTavola::puntatore(Puntatore p) {
    switch (p) {
    case Puntatore::Finestra: SetCursor(aspetto_->puntatore(IDI_PILOTA)); return true;
    case Puntatore::Icona: SetCursor(aspetto_->puntatore(IDI_PUNTATORE_ICONA)); return true;
    case Puntatore::Freccia: SetCursor(LoadCursorW(nullptr, IDC_ARROW)); return true;
    case Puntatore::Testo: return false;
    }
    return false;
}

// The design's pointer where the mouse is on the window itself: a disabled
// button takes no mouse, but keeps its pointer, as on Linux.
Puntatore FinestraTavola::puntatoreQui() const {
    POINT p;
    GetCursorPos(&p);
    ScreenToClient(hwnd_, &p);
    HWND sotto = ChildWindowFromPointEx(hwnd_, p, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
    for (const auto& b : pulsanti_)
        if (b->hwnd() == sotto) return b->controllo().puntatore;
    return Puntatore::Finestra;
}

void FinestraTavola::comando(WORD id, WORD notifica, HWND da) {
    if (!da) { // the menu
        if (id == kIdNuovoGioco) click(kMenuNuovo.nome);
        return;
    }
    if (notifica != BN_CLICKED && notifica != BN_DOUBLECLICKED) return;
    for (const auto& p : pulsanti_)
        if (p->hwnd() == da) click(p->controllo().nome);
}

void FinestraTavola::dipingiImmagine(HWND hwnd) {
    const Dipinto p(hwnd);
    FillRect(p.dc(), &p.area(), aspetto_->pennello(kSfondo));
    const int lato = aspetto_->scala(kImmagineLato / kTwipPerPixel);
    if (HICON cronometro = aspetto_->immagine(IDI_CRONOMETRO))
        DrawIconEx(p.dc(), 0, 0, cronometro, lato, lato, 0, nullptr, DI_NORMAL);
}

LRESULT FinestraTavola::messaggio(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_COMMAND: comando(LOWORD(wp), HIWORD(wp), reinterpret_cast<HWND>(lp)); return 0;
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
        if (wp == timer1_->id() && timer1_->Enabled()) {
            const std::string nome = timer1_->nome();
            riporta([&nome](forma::Eventi& e) { e.Tick(nome); });
        }
        return 0;
    case WM_CLOSE: riporta([](forma::Eventi& e) { e.Chiusura(); }); return 0;
    case WM_SIZE: {
        const bool ora = wp == SIZE_MINIMIZED;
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
            HWND f = GetFocus();
            if (f && IsChild(hwnd_, f)) fuoco_ = f;
        } else if (fuoco_ && IsWindowEnabled(fuoco_) && !HIWORD(wp)) {
            SetFocus(fuoco_);
            return 0;
        }
        break;
    case WM_DPICHANGED: cambiaDpi(HIWORD(wp), reinterpret_cast<const RECT*>(lp)); return 0;
    case WM_SETCURSOR:
        if (reinterpret_cast<HWND>(wp) == hwnd_ && LOWORD(lp) == HTCLIENT) return puntatore(puntatoreQui());
        break;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        if (tastiera(hwnd_, msg, wp, lp)) return 0;
        break;
    case WM_CHAR:
    case WM_SYSCHAR:
        if (scartaCarattere(wp)) return 0;
        break;
    default: break;
    }
    return DefWindowProcW(hwnd_, msg, wp, lp);
}

LRESULT CALLBACK FinestraTavola::procTavola(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    auto* t = oggettoDi<FinestraTavola>(hwnd, msg, lp);
    if (t && msg == WM_NCCREATE) t->hwnd_ = hwnd;
    if (!t || !t->aspetto_) return DefWindowProcW(hwnd, msg, wp, lp);
    if (msg == WM_NCDESTROY) SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    return t->messaggio(msg, wp, lp);
}

LRESULT CALLBACK FinestraTavola::procLinea(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    auto* t = oggettoDi<FinestraTavola>(hwnd, msg, lp);
    switch (msg) {
    case WM_GETOBJECT:
        if (t)
            if (LRESULT o = t->accessibile_.oggetto(hwnd, wp, lp)) return o;
        return DefWindowProcW(hwnd, msg, wp, lp);
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        RECT r;
        GetClientRect(hwnd, &r);
        SetDCBrushColor(dc, rgb(kTestoFinestra));
        FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_ERASEBKGND: return 1;
    case WM_NCHITTEST: return HTTRANSPARENT;
    default: return DefWindowProcW(hwnd, msg, wp, lp);
    }
}

LRESULT CALLBACK FinestraTavola::procImmagine(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    auto* t = oggettoDi<FinestraTavola>(hwnd, msg, lp);
    switch (msg) {
    case WM_PAINT:
        if (t && t->aspetto_) {
            t->dipingiImmagine(hwnd);
            return 0;
        }
        break;
    case WM_ERASEBKGND: return 1;
    case WM_SETCURSOR:
        if (t && t->aspetto_) return t->puntatore(Puntatore::Finestra);
        break;
    case WM_GETOBJECT:
        if (t)
            if (LRESULT o = t->accessibile_.oggetto(hwnd, wp, lp)) return o;
        break;
    default: break;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

// ---- The window system ----

Sistema::Sistema(HINSTANCE istanza, std::function<TestiScuola()> leggiTestiScuola)
    : istanza_(istanza),
      leggiTestiScuola_(std::move(leggiTestiScuola)) {}

Sistema::~Sistema() {
    if (poi_) DestroyWindow(poi_);
}

const TestiScuola& Sistema::testiScuola() {
    if (!testiScuola_) testiScuola_ = leggiTestiScuola_();
    return *testiScuola_;
}

std::unique_ptr<forma::Forma> Sistema::nuovaForma() {
    return std::make_unique<FinestraTavola>(istanza_, [this]() -> const TestiScuola& { return testiScuola(); });
}

void Sistema::poi(std::function<void()> passo) {
    if (!poi_) {
        registraClasse(istanza_, kClassePoi, procPoi);
        poi_ = CreateWindowExW(0, kClassePoi, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, istanza_, nullptr);
    }
    auto* p = new std::function<void()>(std::move(passo));
    if (!PostMessageW(poi_, kPasso, 0, reinterpret_cast<LPARAM>(p))) delete p;
}

LRESULT CALLBACK Sistema::procPoi(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg != kPasso) return DefWindowProcW(hwnd, msg, wp, lp);
    std::unique_ptr<std::function<void()>> passo(reinterpret_cast<std::function<void()>*>(lp));
    try {
        (*passo)();
    } catch (const std::exception& e) {
        fatale(L"Errore di run-time: " + largo(e.what()));
    }
    return 0;
}

} // namespace vorbello::win32
