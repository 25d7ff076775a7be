#include <map>
#include <set>

#include <gtest/gtest.h>

#include "runtime/generatore.h"
#include "statistica.h"

using vorbello::Generatore;

namespace {

TEST(Generatore, RndStaysInTheHalfOpenUnitInterval) {
    Generatore g;
    float minimo = 1, massimo = 0;
    for (int k = 0; k < 1'000'000; ++k) {
        const float v = g.Rnd();
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 1.0f);
        minimo = std::min(minimo, v);
        massimo = std::max(massimo, v);
    }
    EXPECT_LT(minimo, 1e-4f);
    EXPECT_GT(massimo, 1 - 1e-4f);
}

TEST(Generatore, RndIsUniformOverTwentyBins) {
    Generatore g(12345);
    std::map<int, long> bins;
    for (int k = 0; k < 200'000; ++k) ++bins[int(g.Rnd() * 20)];
    ASSERT_EQ(bins.size(), 20u);
    EXPECT_LT(chiQuadro(bins), criticoChiQuadro(19));
}

TEST(Generatore, TheSameStateAndSeedGiveTheSameDraws) {
    Generatore a(42), b(42);
    a.Randomize(7);
    b.Randomize(7);
    for (int k = 0; k < 10; ++k) EXPECT_EQ(a.Rnd(), b.Rnd());
}

TEST(Generatore, ReseedingWithZeroKeepsTheSequenceMoving) {
    Generatore g;
    std::set<float> primi;
    for (int k = 0; k < 1000; ++k) {
        g.Randomize(0);
        primi.insert(g.Rnd());
    }
    EXPECT_GT(primi.size(), 990u);
}

TEST(Generatore, ReseedMixesIntoTheStateInsteadOfReplacingIt) {
    Generatore a(1), b(2);
    a.Randomize(5);
    b.Randomize(5);
    EXPECT_NE(a.stato(), b.stato());
    EXPECT_NE(a.Rnd(), b.Rnd());
}

TEST(Generatore, DifferentSeedsLeadToDifferentDraws) {
    std::set<float> dopo;
    for (int seme = 1; seme <= 1000; ++seme) {
        Generatore g(99);
        g.Randomize(seme);
        dopo.insert(g.Rnd());
    }
    EXPECT_GT(dopo.size(), 990u);
}

TEST(Generatore, NegativeAndPositiveZeroAreOneSeed) {
    Generatore a(3), b(3);
    a.Randomize(0.0);
    b.Randomize(-0.0);
    EXPECT_EQ(a.stato(), b.stato());
}

TEST(Generatore, TheTimeOfDayAsSeedGivesDifferentSequences) {
    Generatore a, b;
    a.Randomize(36000.25);
    b.Randomize(36000.5);
    EXPECT_NE(a.Rnd(), b.Rnd());
}

} // namespace
