#pragma once
// The program's own window classes: registering one, and finding in a
// window procedure the object its window was made for.

#include <windows.h>

namespace vorbello::win32 {

// Registers a class of the program's, with its procedure, style, pointer
// and icon.
inline void registraClasse(HINSTANCE istanza, const wchar_t* nome, WNDPROC procedura, UINT stile = 0,
                           HCURSOR puntatore = nullptr, HICON icona = nullptr) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.style = stile;
    wc.lpfnWndProc = procedura;
    wc.hInstance = istanza;
    wc.hCursor = puntatore;
    wc.hIcon = icona;
    wc.lpszClassName = nome;
    RegisterClassExW(&wc);
}

// The object given to CreateWindowExW as its last argument, kept with the
// window from WM_NCCREATE on; null before it.
template <class T>
T* oggettoDi(HWND hwnd, UINT msg, LPARAM lp) {
    if (msg == WM_NCCREATE) {
        auto* nuovo = static_cast<T*>(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(nuovo));
    }
    return reinterpret_cast<T*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

} // namespace vorbello::win32
