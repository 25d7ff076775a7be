#include "runtime/win32/piattaforma_win32.h"

#include <windows.h>

#include <cstdio>

#include "runtime/win32/dialoghi_win32.h"
#include "runtime/win32/testo.h"

namespace vorbello::win32 {

double Piattaforma::Timer() {
    SYSTEMTIME t;
    GetLocalTime(&t);
    return t.wHour * 3600.0 + t.wMinute * 60.0 + t.wSecond + t.wMilliseconds / 1000.0;
}

std::string Piattaforma::Date() {
    wchar_t data[80] = {};
    if (GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, DATE_SHORTDATE, nullptr, nullptr, data, ARRAYSIZE(data), nullptr) <=
        0)
        return {};
    return stretto(data);
}

void Piattaforma::Beep() { MessageBeep(MB_OK); }

void Piattaforma::End() {
    std::fflush(nullptr);
    ExitProcess(0);
}

void Piattaforma::erroreFatale(const std::string& messaggio) { fatale(largo(messaggio)); }

} // namespace vorbello::win32
