#pragma once
// Small owners of Windows handles: each frees its handle once, when it goes.
// The window makes its fonts, brushes and pictures once per DPI and keeps
// them in these; nothing is made per paint.

#include <windows.h>

#include <cstddef>
#include <utility>

namespace vorbello::win32 {

template <typename H, typename Libera>
class Gestito {
public:
    Gestito() = default;
    explicit Gestito(H h) : h_(h) {}
    ~Gestito() { reset(); }
    Gestito(Gestito&& altro) noexcept : h_(std::exchange(altro.h_, nullptr)) {}
    Gestito& operator=(Gestito&& altro) noexcept {
        if (this != &altro) {
            reset();
            h_ = std::exchange(altro.h_, nullptr);
        }
        return *this;
    }
    Gestito(const Gestito&) = delete;
    Gestito& operator=(const Gestito&) = delete;

    void reset(H h = nullptr) {
        if (h_) Libera{}(h_);
        h_ = h;
    }
    H get() const { return h_; }
    explicit operator bool() const { return h_ != nullptr; }

private:
    H h_ = nullptr;
};

struct LiberaGdi {
    void operator()(HGDIOBJ o) const { DeleteObject(o); }
};
struct LiberaIcona {
    void operator()(HICON i) const { DestroyIcon(i); }
};
struct LiberaPuntatore {
    void operator()(HCURSOR c) const { DestroyCursor(c); }
};
struct LiberaMenu {
    void operator()(HMENU m) const { DestroyMenu(m); }
};

using Font = Gestito<HFONT, LiberaGdi>;
using Pennello = Gestito<HBRUSH, LiberaGdi>;
using Penna = Gestito<HPEN, LiberaGdi>;
using Bitmap = Gestito<HBITMAP, LiberaGdi>;
using Icona = Gestito<HICON, LiberaIcona>;
using Cursore = Gestito<HCURSOR, LiberaPuntatore>;

// The header of a 32-bit top-down bitmap of w x h pixels, 0x00RRGGBB, row
// by row from the top.
inline BITMAPINFO righe32(int w, int h) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = -h;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

// In the pixels of such a bitmap, painted white and then drawn on, one past
// the rightmost column that holds anything but white; 0 when none does.
inline int finoAlNonBianco(const void* bit, int w, int h) {
    const auto* pixel = static_cast<const DWORD*>(bit);
    for (int x = w - 1; x >= 0; --x)
        for (int y = 0; y < h; ++y)
            if ((pixel[std::size_t(y) * std::size_t(w) + std::size_t(x)] & 0xFFFFFF) != 0xFFFFFF) return x + 1;
    return 0;
}

// Selects an object into a device context for as long as it lives.
class Selezione {
public:
    Selezione(HDC dc, HGDIOBJ oggetto) : dc_(dc), prima_(SelectObject(dc, oggetto)) {}
    ~Selezione() { SelectObject(dc_, prima_); }
    Selezione(const Selezione&) = delete;
    Selezione& operator=(const Selezione&) = delete;

private:
    HDC dc_;
    HGDIOBJ prima_;
};

// One paint of a window, drawn off screen and copied at the end, so that a
// control drawn over its parent's background never flickers.
class Dipinto {
public:
    explicit Dipinto(HWND finestra);
    ~Dipinto();
    Dipinto(const Dipinto&) = delete;
    Dipinto& operator=(const Dipinto&) = delete;

    HDC dc() const { return memoria_; }
    const RECT& area() const { return area_; } // the window's client area

private:
    HWND finestra_;
    PAINTSTRUCT ps_{};
    RECT area_{};
    HDC memoria_ = nullptr;
    Bitmap bitmap_;
    HGDIOBJ prima_ = nullptr;
};

} // namespace vorbello::win32
