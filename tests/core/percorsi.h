#pragma once
// A test's paths: the core takes paths as UTF-8 text, the tests make their
// files with std::filesystem.

#include <filesystem>
#include <string>

namespace vorbello {

inline std::filesystem::path percorsoDa(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

inline std::string utf8Da(const std::filesystem::path& percorso) {
    const std::u8string testo = percorso.u8string();
    return std::string(testo.begin(), testo.end());
}

// The system's separator, as the machine has it.
#ifdef _WIN32
inline constexpr char kSeparatore = '\\';
#else
inline constexpr char kSeparatore = '/';
#endif

} // namespace vorbello
