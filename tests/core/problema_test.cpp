#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "exercises/problema.h"
#include "statistica.h"

using namespace vorbello;

namespace {

// A long game: every problem drawn as the window draws it, seed first.
std::vector<Problema> partita(std::uint64_t stato, int quanti) {
    Generatore g(stato);
    std::vector<Problema> problemi;
    for (int k = 0; k < quanti; ++k) problemi.push_back(estraiProblema(g, estraiSeme(g)));
    return problemi;
}

const std::vector<Problema>& campione() {
    static const auto problemi = partita(20261218, 180'000);
    return problemi;
}

TEST(Problemi, EveryProblemIsConsistent) {
    for (const auto& p : campione()) {
        ASSERT_GE(p.caso, 1);
        ASSERT_LE(p.caso, kNumeroTipi);
        ASSERT_EQ(p.deno, tipo(p.caso).denominatore);
        ASSERT_EQ(p.intero, p.fattore * p.deno);
        ASSERT_EQ(p.risultato, p.fattore * p.nume);
        ASSERT_GE(p.nume, 1);
        ASSERT_LE(p.nume, p.deno == 2 ? 1 : p.deno);
    }
}

TEST(Problemi, TheNineKindsComeOutEquallyOften) {
    std::map<int, long> tipi;
    for (const auto& p : campione()) ++tipi[p.caso];
    ASSERT_EQ(tipi.size(), std::size_t(kNumeroTipi));
    EXPECT_LT(chiQuadro(tipi), criticoChiQuadro(kNumeroTipi - 1));
}

TEST(Problemi, TheSeedRunsFromOneToAThousand) {
    Generatore g(7);
    std::set<int> semi;
    for (int k = 0; k < 100'000; ++k) semi.insert(estraiSeme(g));
    EXPECT_EQ(*semi.begin(), 1);
    EXPECT_EQ(*semi.rbegin(), 1000);
    EXPECT_EQ(semi.size(), 1000u);
}

TEST(Problemi, TheSameStateGivesTheSameProblem) {
    EXPECT_EQ(partita(5, 50).back().risultato, partita(5, 50).back().risultato);
    Generatore a(11), b(11);
    const Problema pa = estraiProblema(a, 300), pb = estraiProblema(b, 300);
    EXPECT_EQ(pa.caso, pb.caso);
    EXPECT_EQ(pa.fattore, pb.fattore);
    EXPECT_EQ(pa.nume, pb.nume);
}

struct Atteso {
    int caso;
    int denominatore;
    std::set<int> fattori;
    std::set<int> numeratori;
};

std::set<int> daA(int da, int a, int passo = 1) {
    std::set<int> s;
    for (int v = da; v <= a; v += passo) s.insert(v);
    return s;
}

class TipoTest : public ::testing::TestWithParam<Atteso> {};

// Multipliers and numerators of each kind: exactly the values the kind can
// draw, each about equally often.
TEST_P(TipoTest, DrawsItsMultipliersAndNumeratorsUniformly) {
    const Atteso& a = GetParam();
    std::map<int, long> fattori, numeratori;
    for (const auto& p : campione()) {
        if (p.caso != a.caso) continue;
        ++fattori[p.fattore];
        ++numeratori[p.nume];
    }
    std::set<int> f, n;
    for (const auto& [k, c] : fattori) f.insert(k);
    for (const auto& [k, c] : numeratori) n.insert(k);
    EXPECT_EQ(f, a.fattori);
    EXPECT_EQ(n, a.numeratori);
    if (fattori.size() > 1) {
        EXPECT_LT(chiQuadro(fattori), criticoChiQuadro(int(fattori.size()) - 1));
    }
    if (numeratori.size() > 1) {
        EXPECT_LT(chiQuadro(numeratori), criticoChiQuadro(int(numeratori.size()) - 1));
    }
}

INSTANTIATE_TEST_SUITE_P(NoveTipi, TipoTest,
                         ::testing::Values(Atteso{1, 4, {0, 2, 4, 6, 8}, daA(1, 4)},
                                           Atteso{2, 3, {2, 4, 6, 8}, daA(1, 3)}, Atteso{3, 5, {2, 4, 6, 8}, daA(1, 5)},
                                           Atteso{4, 6, {2, 4, 6, 8}, daA(1, 6)}, Atteso{5, 7, {2, 4, 6, 8}, daA(1, 7)},
                                           Atteso{6, 8, {2, 4, 6, 8}, daA(1, 8)}, Atteso{7, 9, {2, 4, 6, 8}, daA(1, 9)},
                                           Atteso{8, 10, {2, 4, 6, 8}, daA(1, 10)}, Atteso{9, 2, daA(2, 90, 2), {1}}),
                         [](const auto& info) { return "tipo" + std::to_string(info.param.caso); });

TEST(Problemi, EdgeCasesAllOccur) {
    bool zero = false, tuttoPieno = false, massimo = false;
    int prodottoMassimo = 0;
    for (const auto& p : campione()) {
        zero = zero || (p.caso == 1 && p.fattore == 0 && p.risultato == 0 && p.intero == 0);
        tuttoPieno = tuttoPieno || (p.caso != 9 && p.nume == p.deno && p.risultato == p.intero);
        massimo = massimo || (p.caso == 9 && p.intero == 180 && p.risultato == 90);
        prodottoMassimo = std::max(prodottoMassimo, p.intero * p.nume);
    }
    EXPECT_TRUE(zero);
    EXPECT_TRUE(tuttoPieno);
    EXPECT_TRUE(massimo);
    EXPECT_EQ(prodottoMassimo, 800);
}

// A source of numbers that gives the values it is told and writes down every
// draw and every reseed, in order.
class Registro : public Casuale {
public:
    explicit Registro(std::vector<float> valori) : valori_(std::move(valori)) {}
    float Rnd() override {
        chiamate.push_back("Rnd");
        return k_ < valori_.size() ? valori_[k_++] : 0.5f;
    }
    void Randomize(double seme) override { chiamate.push_back("Randomize " + std::to_string(int(seme))); }
    std::vector<std::string> chiamate;

private:
    std::vector<float> valori_;
    std::size_t k_ = 0;
};

struct Sequenza {
    int caso;
    std::vector<std::string> chiamate;
};
class SequenzaTest : public ::testing::TestWithParam<Sequenza> {};

// The draws and reseeds of each kind, in their order; every draw after the
// kind's is 0.5, so the multiplier is 4 at its first draw and the numerator
// half the denominator, rounded down, plus one.
TEST_P(SequenzaTest, DrawsAndReseedsInTheGamesOrder) {
    const int k = GetParam().caso;
    Registro r({(float(k) - 0.5f) / float(kNumeroTipi)});
    const Problema p = estraiProblema(r, 777);
    EXPECT_EQ(p.caso, k);
    EXPECT_EQ(r.chiamate, GetParam().chiamate);
}

const std::string kRnd = "Rnd";
INSTANTIATE_TEST_SUITE_P(
    Tabella, SequenzaTest,
    ::testing::Values(Sequenza{1, {"Randomize 777", kRnd, "Randomize 0", kRnd, kRnd}},
                      Sequenza{2, {"Randomize 777", kRnd, "Randomize 0", kRnd, kRnd}},
                      Sequenza{3, {"Randomize 777", kRnd, "Randomize 0", kRnd, kRnd, "Randomize 3"}},
                      Sequenza{4, {"Randomize 777", kRnd, "Randomize 0", kRnd, kRnd, "Randomize 4"}},
                      Sequenza{5, {"Randomize 777", kRnd, "Randomize 0", kRnd, kRnd, "Randomize 4"}},
                      Sequenza{6, {"Randomize 777", kRnd, "Randomize 0", kRnd, "Randomize 0", kRnd}},
                      Sequenza{7, {"Randomize 777", kRnd, "Randomize 0", kRnd, "Randomize 0", kRnd}},
                      Sequenza{8, {"Randomize 777", kRnd, "Randomize 0", kRnd, "Randomize 0", kRnd}},
                      Sequenza{9, {"Randomize 777", kRnd, "Randomize 0", kRnd, "Randomize 0", kRnd}}),
    [](const auto& info) { return "tipo" + std::to_string(info.param.caso); });

// A multiplier below 2 is drawn again, and every draw is a draw of its own.
TEST(SequenzaTest, AMultiplierBelowTwoIsDrawnAgain) {
    Registro r({(2.0f - 0.5f) / float(kNumeroTipi), 0.1f, 0.1f, 0.5f});
    const Problema p = estraiProblema(r, 5);
    EXPECT_EQ(p.fattore, 4);
    EXPECT_EQ(r.chiamate, (std::vector<std::string>{"Randomize 5", kRnd, "Randomize 0", kRnd, kRnd, kRnd, kRnd}));
}

TEST(Problemi, AnUnknownKindFailsLoudly) {
    EXPECT_THROW(tipo(0), std::logic_error);
    EXPECT_THROW(tipo(Intero16(kNumeroTipi + 1)), std::logic_error);
}

TEST(Problemi, EachKindHasItsDenominatorAndBorderColour) {
    const int denominatori[] = {4, 3, 5, 6, 7, 8, 9, 10, 2};
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(tipo(k).denominatore, denominatori[k - 1]);
    EXPECT_EQ(tipo(1).bordo, Colore{0});
    EXPECT_EQ(tipo(2).bordo, kTestoFinestra);
    EXPECT_EQ(tipo(4).bordo, kTestoFinestra);
    for (int k : {3, 5, 6, 7, 8, 9}) EXPECT_FALSE(tipo(k).bordo.has_value()) << k;
}

} // namespace
