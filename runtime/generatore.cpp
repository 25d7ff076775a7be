#include "runtime/generatore.h"

#include <cstring>

namespace vorbello {

namespace {

constexpr std::uint64_t kPasso = 0x9E37'79B9'7F4A'7C15ULL;

constexpr std::uint64_t mescola(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58'476D'1CE4'E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D0'49BB'1331'11EBULL;
    return z ^ (z >> 31);
}

} // namespace

static float Rnd_da(std::uint64_t z) {
    // The top 24 bits make a float exactly: 0 <= v <= 1 - 2^-24.
    return static_cast<float>(z >> 40) * (1.0f / 16777216.0f);
}

float Generatore::Rnd() {
    stato_ += kPasso;
    return Rnd_da(mescola(stato_));
}

void Generatore::Randomize(double seme) {
    if (seme == 0.0) seme = 0.0; // -0 and +0 are the same seed
    std::uint64_t bits = 0;      // the seed's bits (std::bit_cast, where every library has it)
    static_assert(sizeof bits == sizeof seme);
    std::memcpy(&bits, &seme, sizeof bits);
    stato_ = mescola(stato_ ^ mescola(bits + kPasso));
}

} // namespace vorbello
