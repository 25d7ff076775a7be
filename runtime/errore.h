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
    std::string messaggio() const { return "Errore di run-time " + std::to_string(numero_) + ": " + what(); }

private:
    int numero_;
};

inline constexpr int kOverflow = 6;

[[noreturn]] inline void erroreOverflow() { throw ErroreRuntime(kOverflow, "Overflow"); }

} // namespace vorbello
