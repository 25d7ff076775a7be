#include "exercises/parole.h"

#include <array>
#include <stdexcept>
#include <string_view>

namespace vorbello {

namespace {

// "un" and not "uno": the numeral stands before a masculine noun.
constexpr std::array<std::string_view, 11> kCardinali{"",    "un",    "due",  "tre",  "quattro", "cinque",
                                                      "sei", "sette", "otto", "nove", "dieci"};

struct Ordinale {
    std::string_view singolare, plurale;
};
constexpr std::array<Ordinale, 11> kOrdinali{{{"", ""},
                                              {"", ""},
                                              {"mezzo", "mezzi"},
                                              {"terzo", "terzi"},
                                              {"quarto", "quarti"},
                                              {"quinto", "quinti"},
                                              {"sesto", "sesti"},
                                              {"settimo", "settimi"},
                                              {"ottavo", "ottavi"},
                                              {"nono", "noni"},
                                              {"decimo", "decimi"}}};

} // namespace

std::string frazioneInParole(int nume, int deno) {
    if (nume < 1 || nume > 10 || deno < 2 || deno > 10)
        throw std::logic_error("frazione fuori dai limiti del gioco: " + std::to_string(nume) + "/" +
                               std::to_string(deno));
    const Ordinale& o = kOrdinali[std::size_t(deno)];
    return std::string(kCardinali[std::size_t(nume)]) + " " + std::string(nume == 1 ? o.singolare : o.plurale);
}

std::string problemaInParole(int nume, int deno, int intero) {
    return std::string(nume == 1 ? "Calcola " : "Calcola i ") + frazioneInParole(nume, deno) + " di " +
           std::to_string(intero);
}

std::string punteggioInParole(const Punteggio& punti) {
    return "Risposte esatte " + std::to_string(punti.esatte) + ", errate " + std::to_string(punti.errate) +
           ", totali " + std::to_string(punti.totale());
}

std::string barraInParole(int colorate, int parti) {
    return std::to_string(colorate) + (colorate == 1 ? " parte colorata su " : " parti colorate su ") +
           std::to_string(parti);
}

} // namespace vorbello
