#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "runtime/numeri.h"

using namespace vorbello;

namespace {

struct CasoInt {
    double x;
    double atteso;
};
class IntTest : public ::testing::TestWithParam<CasoInt> {};
TEST_P(IntTest, GivesTheLargestWholeNumberNotAbove) { EXPECT_EQ(Int(GetParam().x), GetParam().atteso); }
INSTANTIATE_TEST_SUITE_P(Tabella, IntTest,
                         ::testing::Values(CasoInt{2.5, 2}, CasoInt{-2.5, -3}, CasoInt{0.999999, 0},
                                           CasoInt{-0.0001, -1}, CasoInt{9.0, 9}, CasoInt{0.99999994 * 9 + 1, 9}));

struct CasoStore {
    double x;
    int atteso;
};
class MemorizzaTest : public ::testing::TestWithParam<CasoStore> {};
TEST_P(MemorizzaTest, RoundsHalvesToEven) { EXPECT_EQ(Memorizza(GetParam().x), GetParam().atteso); }
INSTANTIATE_TEST_SUITE_P(Tabella, MemorizzaTest,
                         ::testing::Values(CasoStore{0.5, 0}, CasoStore{1.5, 2}, CasoStore{2.5, 2}, CasoStore{3.5, 4},
                                           CasoStore{-0.5, 0}, CasoStore{-1.5, -2}, CasoStore{2.4999, 2},
                                           CasoStore{2.5001, 3}, CasoStore{32767.4, 32767}, CasoStore{-32768.5, -32768},
                                           CasoStore{18.0, 18}));

class MemorizzaOverflowTest : public ::testing::TestWithParam<double> {};
TEST_P(MemorizzaOverflowTest, RaisesTheOverflowError) {
    try {
        Memorizza(GetParam());
        FAIL() << "no error for " << GetParam();
    } catch (const ErroreRuntime& e) {
        EXPECT_EQ(e.numero(), kOverflow);
        EXPECT_EQ(e.messaggio(), "Errore di run-time 6: Overflow");
    }
}
INSTANTIATE_TEST_SUITE_P(Tabella, MemorizzaOverflowTest,
                         ::testing::Values(32767.5, -32768.6, 32768.0, -32769.0, 99999.0, 1e300,
                                           std::numeric_limits<double>::infinity(),
                                           std::numeric_limits<double>::quiet_NaN()));

TEST(Aritmetica16, InRangeResultsAreExact) {
    EXPECT_EQ(Somma(32766, 1), 32767);
    EXPECT_EQ(Differenza(-32767, 1), -32768);
    EXPECT_EQ(Prodotto(80, 10), 800);
    EXPECT_EQ(Prodotto(-256, 128), -32768);
}

TEST(Aritmetica16, OutOfRangeResultsRaiseOverflow) {
    EXPECT_THROW(Somma(32767, 1), ErroreRuntime);
    EXPECT_THROW(Differenza(-32768, 1), ErroreRuntime);
    EXPECT_THROW(Prodotto(256, 128), ErroreRuntime);
    EXPECT_THROW(Prodotto(-32768, -1), ErroreRuntime);
}

struct CasoFormat {
    double valore;
    const char* modello;
    const char* atteso;
};
class FormatTest : public ::testing::TestWithParam<CasoFormat> {};
TEST_P(FormatTest, FollowsThePattern) {
    EXPECT_EQ(Format(GetParam().valore, GetParam().modello), GetParam().atteso)
        << GetParam().valore << " with " << GetParam().modello;
}
INSTANTIATE_TEST_SUITE_P(
    Tabella, FormatTest,
    ::testing::Values(CasoFormat{0, "00", "00"}, CasoFormat{5, "00", "05"}, CasoFormat{15, "00", "15"},
                      CasoFormat{59, "00", "59"}, CasoFormat{123, "00", "123"}, CasoFormat{0, "#0", "0"},
                      CasoFormat{7, "#0", "7"}, CasoFormat{10, "#0", "10"}, CasoFormat{0, "##0", "0"},
                      CasoFormat{180, "##0", "180"}, CasoFormat{12345, "####0", "12345"}, CasoFormat{0, "#", ""},
                      CasoFormat{7, "#", "7"}, CasoFormat{5, "15", "15"}, CasoFormat{5, "a0b", "a5b"},
                      CasoFormat{1234, "0-0", "123-4"}, CasoFormat{3, "0:00", "0:03"}, CasoFormat{-5, "00", "-05"},
                      CasoFormat{2.5, "0", "3"}));

struct CasoVal {
    const char* testo;
    double atteso;
};
class ValTest : public ::testing::TestWithParam<CasoVal> {};
TEST_P(ValTest, ReadsTheNumberAtTheStart) {
    EXPECT_DOUBLE_EQ(Val(GetParam().testo), GetParam().atteso) << GetParam().testo;
}
INSTANTIATE_TEST_SUITE_P(Tabella, ValTest,
                         ::testing::Values(CasoVal{"", 0}, CasoVal{"18", 18}, CasoVal{"0018", 18}, CasoVal{"0000", 0},
                                           CasoVal{"  12", 12}, CasoVal{"1 2", 12}, CasoVal{"12abc", 12},
                                           CasoVal{"abc", 0}, CasoVal{"-7", -7}, CasoVal{"+7", 7}, CasoVal{"3.5", 3.5},
                                           CasoVal{"1e3", 1000}, CasoVal{"2e", 2}, CasoVal{"99999", 99999},
                                           CasoVal{".", 0}, CasoVal{"-", 0}, CasoVal{"4.5.6", 4.5}, CasoVal{"7,5", 7}));

TEST(ValTest, HugeNumbersStayFinite) { EXPECT_TRUE(std::isfinite(Val("1e999"))); }

TEST(TestoTest, JoinsTheDecimalDigits) {
    EXPECT_EQ(Testo(0), "0");
    EXPECT_EQ(Testo(845), "845");
    EXPECT_EQ(Testo(-5), "-5");
    EXPECT_EQ(Testo(-32768), "-32768");
}

} // namespace
