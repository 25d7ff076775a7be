#include <gtest/gtest.h>

#include <array>

#include "window/disposizione.h"

using namespace vorbello;

namespace {

// The record line of the window in pixels, as the design places it:
// "Il record  è di ", the name, "con punti", the points.
constexpr int kFinestra = 952;
std::array<VoceRiga, 4> rigaRecord(int nome, int punti, int conPunti = 97) {
    return {{{24, 153, 153, false}, {184, 66, nome, true}, {464, 97, conPunti, false}, {576, 9, punti, true}}};
}

// What every layout of the line keeps: each label at or right of its
// design's edge, the line's distance from the one before it, the whole
// caption's width unless cut.
void controllaRiga(std::span<const VoceRiga> voci, const std::vector<PostoRiga>& posti) {
    ASSERT_EQ(posti.size(), voci.size());
    const int distanza = distanzaRiga(voci);
    for (std::size_t k = 0; k < voci.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_GE(posti[k].sinistra, voci[k].sinistra);
        EXPECT_GE(posti[k].larghezza, 0);
        if (k > 0) {
            EXPECT_GE(posti[k].sinistra, posti[k - 1].sinistra + posti[k - 1].larghezza + distanza);
        }
        if (!posti[k].tagliata) EXPECT_EQ(posti[k].larghezza, std::max(voci[k].larghezza, voci[k].larghezzaDisegno));
        else EXPECT_TRUE(voci[k].riducibile);
    }
}

struct Caso {
    const char* nome;
    int finestra, larghezzaNome, larghezzaPunti, larghezzaConPunti;
    std::array<int, 4> sinistre, larghezze;
    bool nomeTagliato, puntiTagliati;
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

class RigaRecord : public ::testing::TestWithParam<Caso> {};

TEST_P(RigaRecord, eachLabelStandsWhereTheRuleSays) {
    const Caso& c = GetParam();
    const auto voci = rigaRecord(c.larghezzaNome, c.larghezzaPunti, c.larghezzaConPunti);
    const std::vector<PostoRiga> posti = disponiRiga(voci, c.finestra);
    controllaRiga(voci, posti);
    for (std::size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(posti[k].sinistra, c.sinistre[k]);
        EXPECT_EQ(posti[k].larghezza, c.larghezze[k]);
    }
    EXPECT_FALSE(posti[0].tagliata);
    EXPECT_EQ(posti[1].tagliata, c.nomeTagliato);
    EXPECT_FALSE(posti[2].tagliata);
    EXPECT_EQ(posti[3].tagliata, c.puntiTagliati);
}

// The line's distance is 7 (from "Il record  è di " to the name); it ends
// at 928, 24 from the window's right edge as it starts 24 from the left.
INSTANTIATE_TEST_SUITE_P(Casi, RigaRecord,
                         ::testing::Values(Caso{"a_short_name_leaves_the_design",
                                                kFinestra,
                                                40,
                                                20,
                                                97,
                                                {24, 184, 464, 576},
                                                {153, 66, 97, 20},
                                                false,
                                                false},
                                           Caso{"a_name_that_fills_the_gap_moves_nothing",
                                                kFinestra,
                                                273,
                                                20,
                                                97,
                                                {24, 184, 464, 576},
                                                {153, 273, 97, 20},
                                                false,
                                                false},
                                           Caso{"one_pixel_more_moves_con_punti_by_one",
                                                kFinestra,
                                                274,
                                                20,
                                                97,
                                                {24, 184, 465, 576},
                                                {153, 274, 97, 20},
                                                false,
                                                false},
                                           Caso{"a_thirty_letter_name_moves_both",
                                                kFinestra,
                                                420,
                                                27,
                                                97,
                                                {24, 184, 611, 715},
                                                {153, 420, 97, 27},
                                                false,
                                                false},
                                           Caso{"a_very_long_name_is_cut_at_the_line_s_end",
                                                kFinestra,
                                                2800,
                                                27,
                                                97,
                                                {24, 184, 797, 901},
                                                {153, 606, 97, 27},
                                                true,
                                                false},
                                           Caso{"long_points_are_cut_at_the_line_s_end",
                                                kFinestra,
                                                40,
                                                600,
                                                97,
                                                {24, 184, 464, 576},
                                                {153, 66, 97, 352},
                                                false,
                                                true},
                                           // The name gives way only as far as that helps: below 281 the points
                                           // would not move left anyway.
                                           Caso{"a_long_name_and_long_points_share_the_line",
                                                kFinestra,
                                                2800,
                                                600,
                                                97,
                                                {24, 184, 472, 576},
                                                {153, 281, 97, 352},
                                                true,
                                                true},
                                           Caso{"con_punti_wider_than_its_design_moves_the_points",
                                                kFinestra,
                                                40,
                                                20,
                                                110,
                                                {24, 184, 464, 581},
                                                {153, 66, 110, 20},
                                                false,
                                                false},
                                           // A window too narrow for the design itself: nothing overlaps, the
                                           // points give way to nothing.
                                           Caso{"a_window_too_narrow_for_the_design",
                                                500,
                                                420,
                                                27,
                                                97,
                                                {24, 184, 472, 576},
                                                {153, 281, 97, 0},
                                                true,
                                                true}),
                         [](const ::testing::TestParamInfo<Caso>& info) { return std::string(info.param.nome); });

TEST(RigaRecordOgniLarghezza, noLabelCoversAnotherAndTheLineEndsInsideTheWindow) {
    for (int nome = 0; nome <= 3000; nome += 11) {
        for (int punti = 0; punti <= 900; punti += 17) {
            SCOPED_TRACE(testing::Message() << "name " << nome << ", points " << punti);
            const auto voci = rigaRecord(nome, punti);
            const std::vector<PostoRiga> posti = disponiRiga(voci, kFinestra);
            controllaRiga(voci, posti);
            const int fine = posti.back().sinistra + posti.back().larghezza;
            EXPECT_LE(fine, kFinestra - 24);
            // A label is cut only where the line would pass its end, and
            // then it reaches the end exactly.
            if (posti[1].tagliata || posti[3].tagliata) {
                EXPECT_EQ(fine, kFinestra - 24);
            }
            if (posti[1].tagliata) {
                EXPECT_GE(posti[1].larghezza, 66); // the name keeps its design's width
            }
            if (::testing::Test::HasFailure()) return;
        }
    }
}

TEST(RigaRecordDistanza, isTheDesignsSmallestGapAndNeverNegative) {
    EXPECT_EQ(distanzaRiga(rigaRecord(0, 0)), 7);
    const std::array<VoceRiga, 2> sovrapposte{{{0, 100, 100, false}, {90, 50, 50, false}}};
    EXPECT_EQ(distanzaRiga(sovrapposte), 0);
    EXPECT_TRUE(disponiRiga(std::span<const VoceRiga>(), kFinestra).empty());
}

} // namespace
