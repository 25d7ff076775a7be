#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "clock/conto.h"

using namespace vorbello;

namespace {

TEST(Conto, AFreshCountdownShowsFifteenMinutes) {
    Conto c;
    c.imposta();
    EXPECT_EQ(c.testo(), "00:15:00");
    EXPECT_EQ(c.restanti, 900);
}

struct CasoTick {
    int tick;
    const char* testo;
};
class TickTest : public ::testing::TestWithParam<CasoTick> {};

TEST_P(TickTest, EachTickCountsOneSecondDown) {
    Conto c;
    c.imposta();
    for (int k = 1; k <= GetParam().tick; ++k) {
        c.scendi();
        ASSERT_EQ(c.restanti, 3600 * c.ore + 60 * c.minuti + c.secondi) << "tick " << k;
        ASSERT_GE(c.secondi, 0);
        ASSERT_LE(c.secondi, 59);
    }
    EXPECT_EQ(c.testo(), GetParam().testo);
    EXPECT_EQ(c.restanti, 900 - GetParam().tick);
}

INSTANTIATE_TEST_SUITE_P(Tabella, TickTest,
                         ::testing::Values(CasoTick{1, "00:14:59"}, CasoTick{59, "00:14:01"}, CasoTick{60, "00:14:00"},
                                           CasoTick{61, "00:13:59"}, CasoTick{600, "00:05:00"},
                                           CasoTick{899, "00:00:01"}, CasoTick{900, "00:00:00"}));

TEST(Conto, TheLastTickLeavesTheTimeOutMark) {
    Conto c;
    c.imposta();
    for (int k = 0; k < 900; ++k) c.scendi();
    EXPECT_EQ(c.testo(), kTempoScaduto);
}

TEST(Conto, AnHourIsBorrowedWhenMinutesRunOut) {
    Conto c{1, 0, 0, 3600};
    c.scendi();
    EXPECT_EQ(c.testo(), "00:59:59");
    EXPECT_EQ(c.restanti, 3599);
}

struct CasoParole {
    int restanti;
    const char* parole;
};
class TempoInParole : public ::testing::TestWithParam<CasoParole> {};

TEST_P(TempoInParole, SaysMinutesAndSecondsWithTheVerbThatAgrees) {
    EXPECT_EQ(tempoInParole(GetParam().restanti), GetParam().parole);
}

INSTANTIATE_TEST_SUITE_P(Tabella, TempoInParole,
                         ::testing::Values(CasoParole{900, "Mancano 15 minuti"},
                                           CasoParole{872, "Mancano 14 minuti e 32 secondi"},
                                           CasoParole{300, "Mancano 5 minuti"},
                                           CasoParole{121, "Mancano 2 minuti e 1 secondo"},
                                           CasoParole{90, "Manca 1 minuto e 30 secondi"},
                                           CasoParole{60, "Manca 1 minuto"}, CasoParole{59, "Mancano 59 secondi"},
                                           CasoParole{1, "Manca 1 secondo"}, CasoParole{0, "Tempo scaduto"}));

TEST(AvvisoTempo, FallsDueAtFiveMinutesAndAtOneMinuteOnly) {
    Conto c;
    c.imposta();
    std::vector<std::pair<int, std::string>> avvisi;
    while (c.restanti > 0) {
        c.scendi();
        if (auto a = avvisoTempo(c.restanti)) avvisi.emplace_back(c.restanti, *a);
    }
    const std::vector<std::pair<int, std::string>> attesi{{300, "Mancano 5 minuti"}, {60, "Manca 1 minuto"}};
    EXPECT_EQ(avvisi, attesi);
}

} // namespace
