#include "runtime/win32/forma_win32_interno.h"

#include <algorithm>

#include "runtime/win32/identificativi.h"
#include "runtime/win32/risorse.h"

namespace vorbello::win32 {

using namespace disegno;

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
        riporta([&preso, lp](forma::Eventi& e) { preso = e.Invio(ripetizione(lp)); });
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

void FinestraTavola::tastoPremuto(std::string_view controllo, Intero16& KeyAscii, bool ripetuto) {
    riporta([&](forma::Eventi& e) { e.KeyPress(controllo, KeyAscii, ripetuto); });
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
        if (const std::string* nome = menu_ ? menu_->comando(id) : nullptr) click(*nome);
        return;
    }
    if (notifica != BN_CLICKED && notifica != BN_DOUBLECLICKED) return;
    for (const auto& p : pulsanti_)
        if (p->hwnd() == da) click(p->controllo().nome);
}

} // namespace vorbello::win32
