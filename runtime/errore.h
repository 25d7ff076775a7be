#pragma once
// The run-time error: raised by the arithmetic and the services when an
// operation cannot be carried out. Nothing inside the game swallows it; the
// handler boundary in the window reports it and ends the program.

#include <stdexcept>
#include <string>

namespace vorbello {

class ErroreRuntime : public std::runtime_error {
public:
    ErroreRuntime(int numero, const std::string& descrizione) : std::runtime_error(descrizione), numero_(numero) {}

    int numero() const noexcept { return numero_; }

    // "Errore di run-time 6: Overflow"
    std::string messaggio() const { return messaggioErrore(numero_, what()); }

    // The message of an error by its number (0: an error with no number of
    // the run time's) and its description (may be empty).
    static std::string messaggioErrore(int numero, const std::string& descrizione) {
        std::string m = kParole;
        if (numero) {
            m += ' ';
            m += std::to_string(numero);
        }
        if (!descrizione.empty()) {
            m += ": ";
            m += descrizione;
        }
        return m;
    }
    static constexpr const char* kParole = "Errore di run-time";

private:
    int numero_;
};

inline constexpr int kOverflow = 6;

[[noreturn]] inline void erroreOverflow() { throw ErroreRuntime(kOverflow, "Overflow"); }

} // namespace vorbello
