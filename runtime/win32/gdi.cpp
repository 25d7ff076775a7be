#include "runtime/win32/gdi.h"

#include <algorithm>

namespace vorbello::win32 {

Dipinto::Dipinto(HWND finestra) : finestra_(finestra) {
    BeginPaint(finestra_, &ps_);
    GetClientRect(finestra_, &area_);
    memoria_ = CreateCompatibleDC(ps_.hdc);
    bitmap_.reset(CreateCompatibleBitmap(ps_.hdc, std::max<LONG>(area_.right, 1), std::max<LONG>(area_.bottom, 1)));
    prima_ = SelectObject(memoria_, bitmap_.get());
}

Dipinto::~Dipinto() {
    BitBlt(ps_.hdc, 0, 0, area_.right, area_.bottom, memoria_, 0, 0, SRCCOPY);
    SelectObject(memoria_, prima_);
    DeleteDC(memoria_);
    EndPaint(finestra_, &ps_);
}

} // namespace vorbello::win32
