#pragma once
// The game's pseudo-random sequence. Rnd gives the next value, 0 <= v < 1,
// as a 32-bit float. Randomize mixes a value into the current state and never
// replaces it: the game reseeds again and again with the same small numbers
// (often 0), and the draws that follow must still differ from one problem to
// the next.
//
// The state is 64 bits. Each draw advances it by a fixed odd step and passes
// it through a bijective 64-bit mixer (the SplitMix64 finaliser); a reseed
// XORs a mixed image of the seed's bits into the state and mixes again.
// Both maps are bijections of the state for a given seed, so no reseed can
// ever collapse two different states into one.

#include <cstdint>

#include "runtime/casuale.h"

namespace vorbello {

class Generatore : public Casuale {
public:
    explicit Generatore(std::uint64_t stato = 0x5EED'F0A4'7E11'0B1FULL) : stato_(stato) {}

    float Rnd() override;
    void Randomize(double seme) override;

    std::uint64_t stato() const { return stato_; }

private:
    std::uint64_t stato_;
};

} // namespace vorbello
