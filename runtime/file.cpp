#include "runtime/file.h"

#include <cstdint>
#include <vector>

namespace vorbello {

namespace {

// The system's separator, and "/" where the system's is a backslash.
bool separa(char c, char separatore) { return c == separatore || (separatore == '\\' && c == '/'); }

// The byte offset of each character of the text, and its end: a UTF-8
// sequence is one character, an invalid byte another.
std::vector<std::size_t> inizi(std::string_view s) {
    std::vector<std::size_t> dove;
    for (std::size_t i = 0; i < s.size();) {
        dove.push_back(i);
        const auto b = static_cast<std::uint8_t>(s[i]);
        const std::size_t n = (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 1;
        std::size_t k = 1;
        while (k < n && i + k < s.size() && (static_cast<std::uint8_t>(s[i + k]) & 0xC0) == 0x80) ++k;
        i += k == n ? n : 1;
    }
    dove.push_back(s.size());
    return dove;
}

} // namespace

std::string percorsoBreve(std::string_view percorso, char separatore, std::size_t massimo) {
    const std::vector<std::size_t> dove = inizi(percorso);
    const std::size_t caratteri = dove.size() - 1;
    if (caratteri <= massimo) return std::string(percorso);

    // The last part starts at the separator before it; separators at the
    // very end (a directory's path) belong to it.
    std::size_t fine = percorso.size();
    while (fine > 0 && separa(percorso[fine - 1], separatore)) --fine;
    std::size_t nome = fine;
    while (nome > 0 && !separa(percorso[nome - 1], separatore)) --nome;
    if (nome == 0) return std::string(percorso); // a name alone: kept whole
    --nome;                                      // from the separator
    std::size_t daNome = 0;                      // the character where the last part starts
    while (dove[daNome] < nome) ++daNome;

    const std::string_view puntini = "\xE2\x80\xA6"; // U+2026 HORIZONTAL ELLIPSIS
    const std::size_t coda = caratteri - daNome;
    if (coda + 1 >= massimo) return std::string(puntini) + std::string(percorso.substr(nome));
    const std::size_t resto = massimo - 1 - coda;
    const std::size_t testa = resto - resto / 2;
    const std::size_t daCoda = daNome - resto / 2;
    return std::string(percorso.substr(0, dove[testa])) + std::string(puntini) +
           std::string(percorso.substr(dove[daCoda]));
}

} // namespace vorbello
