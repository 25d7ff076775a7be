#pragma once
// A source of pseudo-random values, as the game draws them.

namespace vorbello {

// What the problem generator draws from: Rnd and Randomize. A test can pass
// its own, to see the draws and reseeds in their order.
class Casuale {
public:
    virtual ~Casuale() = default;
    virtual float Rnd() = 0;
    virtual void Randomize(double seme) = 0;
};

} // namespace vorbello
