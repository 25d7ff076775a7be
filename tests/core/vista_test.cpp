/*
 * Checks the arithmetic behind the window's look: scaling, bar segments, button faces and places,
 * text fitting, and the window's size and position. Each test hands plain numbers, strings or
 * entries of the design table to a layout function and compares the result with figures worked out
 * beforehand. Where text has to be measured, the test supplies the widths itself, so the expected
 * pixels depend on no font. The two parameterised suites run one body over a table of cases. The
 * tests share no changing state and need no order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "window/vista.h"

using namespace vorbello;
using namespace vorbello::vista;

namespace {

// A font of the tests' own: every letter 10 pixels wide, "…" too.
int misura10(std::string_view t) {
    int n = 0;
    // Counts letters, not bytes: a UTF-8 continuation byte has the form 10xxxxxx and is skipped.
    // "Giova…" is 8 bytes but 6 letters, so it measures 60. The unsigned type keeps bytes above
    // 127 from turning negative.
    for (unsigned char c : t)
        if ((c & 0xC0) != 0x80) ++n;
    return 10 * n;
}

} // namespace

TEST(Scala, TwipsAndDesignPixelsRoundToTheNearestPixel) {
    // There are 1440 twips to the inch, so 14280 * 96 / 1440 = 952.
    EXPECT_EQ((Scala{96}.twip(14280)), 952);
    EXPECT_EQ((Scala{144}.twip(14280)), 1428);
    EXPECT_EQ((Scala{192}.pixel(3)), 6);
    EXPECT_EQ((Scala{144}.pixel(1)), 2); // 1.5 rounds up, as MulDiv does
    // 1 * 120 / 96 = 1.25, which rounds down; with the 1.5 above, this pins rounding to the
    // nearest rather than always up.
    EXPECT_EQ((Scala{120}.pixel(1)), 1);
    EXPECT_EQ(rettangolo(disegno::controllo("lblnome1"), Scala{96}), (Rettangolo{640, 432, 97, 41}));
}

// Every segment in the bar's place, its width from the row (the ends of
// Shape8 narrower), its colours at creation; the bar's room covers them all
// with a pixel to spare.
TEST(Barre, SegmentsAreTheDesignsRectangles) {
    for (const disegno::RigaBarra& b : disegno::kBarre) {
        SCOPED_TRACE(b.nome);
        const std::vector<Segmento> s = segmenti(b);
        // Fatal on purpose: the loop below uses one index for both lists, and a length mismatch
        // would read past the end of one.
        ASSERT_EQ(s.size(), b.sinistre.size());
        const Rettangolo c = contornoBarra(b);
        for (std::size_t k = 0; k < s.size(); ++k) {
            EXPECT_EQ(s[k].posto.L, b.sinistre[k]);
            EXPECT_EQ(s[k].posto.T, disegno::kBarraTop);
            EXPECT_EQ(s[k].posto.H, disegno::kBarraAltezza);
            // A row with no border colour of its own is expected to take the window's text colour.
            EXPECT_EQ(s[k].bordo, b.bordo.value_or(kTestoFinestra));
            EXPECT_GE(s[k].posto.L, c.L);
            EXPECT_LE(s[k].posto.L + s[k].posto.W + disegno::kTwipPerPixel, c.L + c.W);
        }
        EXPECT_EQ(c.L, 1440);
        EXPECT_EQ(c.H, disegno::kBarraAltezza + disegno::kTwipPerPixel);
    }
    // The end segments are 15 twips narrower than the inner ones, one pixel at 96 DPI.
    const std::vector<Segmento> decimi = segmenti(disegno::kBarre[7]);
    EXPECT_EQ(decimi.front().posto.W, 675);
    EXPECT_EQ(decimi[1].posto.W, 690);
    EXPECT_EQ(decimi.back().posto.W, 675);
    const std::vector<Segmento> quarti = segmenti(disegno::kBarre[0]);
    // Colours are 0x00BBGGRR, blue in the high byte, so 0x00FFFF00 is cyan and not yellow.
    EXPECT_EQ(quarti[0].riempimento, 0x00FF8080u);
    EXPECT_EQ(quarti[1].riempimento, 0x00FFFF00u);
}

TEST(Pulsanti, EachStateShowsItsFace) {
    const disegno::Controllo& nuovo = disegno::controllo("cmdNext");
    const disegno::Controllo& esci = disegno::controllo("cmdExit");
    EXPECT_EQ(figuraPulsante(nuovo, true, false), disegno::Figura::Sorride);
    // The second argument is the enabled state and the third the pressed one; swapping them would
    // still compile.
    EXPECT_EQ(figuraPulsante(nuovo, false, false), disegno::Figura::Seria);
    EXPECT_EQ(figuraPulsante(nuovo, true, true), disegno::Figura::Ride);
    for (bool abilitato : {true, false})
        for (bool premuto : {true, false})
            EXPECT_EQ(figuraPulsante(esci, abilitato, premuto), disegno::Figura::Divieto);
}

// The picture and the caption centred as one block, moved while pressed;
// the focus ring inside the outline, at its margin and thickness; both in
// proportion at twice the DPI.
TEST(Pulsanti, PlacesFollowTheLookAtEveryScale) {
    const disegno::Controllo& nuovo = disegno::controllo("cmdNext");
    const PostiPulsante p = postiPulsante(nuovo, 121, 73, 13, false, true, Scala{96});
    // The block is 32 of picture, 2 of gap and 13 of caption, 47 in all: (73 - 47) / 2 = 13 from
    // the top. Across, (121 - 32) / 2 = 44.5 is cut to 44.
    EXPECT_EQ(p.immagine, (Rettangolo{44, 13, 32, 32}));
    EXPECT_EQ(p.testo, (Rettangolo{0, 47, 121, 13}));
    ASSERT_EQ(p.fuoco.size(), 4u);
    EXPECT_EQ(p.fuoco[0].posto, (Rettangolo{3, 3, 115, 2}));
    // The last strip is the right side: 121 - 3 - 2 = 116 from the left, and 73 - 2 * 3 = 67 high.
    EXPECT_EQ(p.fuoco[3].posto, (Rettangolo{116, 3, 2, 67}));
    EXPECT_EQ(p.cornice.size(), 8u);
    EXPECT_EQ(p.cornice[0].colore, 0x00000000u);

    const PostiPulsante giu = postiPulsante(nuovo, 121, 73, 13, true, false, Scala{96});
    EXPECT_EQ(giu.immagine.L, 45);
    EXPECT_EQ(giu.immagine.T, 14);
    EXPECT_TRUE(giu.fuoco.empty());
    // Pressed, the bevel's light and dark sides change places.
    EXPECT_EQ(giu.cornice[4].colore, p.cornice[6].colore);

    const PostiPulsante doppio = postiPulsante(nuovo, 242, 146, 26, false, true, Scala{192});
    // The sizes and the caption height passed in are already doubled. Across, (242 - 64) / 2 = 89
    // exactly, so the half pixel lost at 96 DPI makes this 89 and not 88.
    EXPECT_EQ(doppio.immagine, (Rettangolo{89, 26, 64, 64}));
    EXPECT_EQ(doppio.fuoco[0].posto, (Rettangolo{6, 6, 230, 4}));
}

TEST(Pulsanti, TheBevelIsTheFaceLighterAndDarker) {
    // A channel at 0 rises to 0xB2 (178, seven tenths of 255) and one at 255 stays there; the dark
    // side halves each channel, 255 becoming 127.
    EXPECT_EQ(smussoChiaro(0x0000FF00), 0x00B2FFB2u); // the bright-green face
    EXPECT_EQ(smussoScuro(0x0000FF00), 0x00007F00u);
    EXPECT_EQ(smussoChiaro(0x00FFFF00), 0x00FFFFB2u); // the cyan face
    EXPECT_EQ(smussoScuro(0x00FFFF00), 0x007F7F00u);
}

TEST(Accessibilita, ALabelsDescriptionIsItsOwnElseItsTooltip) {
    EXPECT_STREQ(descrizioneDi(disegno::controllo("txtAnswer")), "Scrivi il risultato e premi Invio");
    EXPECT_STREQ(descrizioneDi(disegno::controllo("lblScore")), "Questo è il tuo punteggio. Forza con il  record");
    // With neither text the result is a null pointer, not an empty string, so callers must test
    // for it.
    EXPECT_EQ(descrizioneDi(disegno::controllo("Label9")), nullptr);
}

// The record line's two passes: the labels given their room, then placed
// by the widths they took.
TEST(RigaRecord, CutLabelsCloseUpAndTheOthersFollow) {
    std::vector<std::pair<std::size_t, int>> date;
    // Uncut, the four widths add up to 1159 pixels, more than the 952 of the line checked below,
    // so the second label has to give way.
    const std::vector<int> intere{153, 900, 97, 9};
    const std::vector<PostoRiga> posti = disponiRigaRecord(Scala{96}, intere, [&](std::size_t k, int w) {
        // Records the room offered to each label. The check on date[1] below relies on the calls
        // coming in label order, one for each label.
        date.emplace_back(k, w);
        return k == 1 ? w - 5 : std::min(w, intere[k]); // the cut name ends 5 pixels short
    });
    ASSERT_EQ(posti.size(), 4u);
    ASSERT_EQ(date.size(), 4u);
    EXPECT_TRUE(posti[1].tagliata);
    EXPECT_FALSE(posti[0].tagliata);
    EXPECT_EQ(posti[0].sinistra, 24);
    // 24 + 153 = 177 is where the first label ends, which leaves a distance of 7.
    EXPECT_EQ(posti[1].sinistra, 184);
    // The place keeps the width the callback returned, not the room it was offered; otherwise a
    // gap would show after the cut name.
    EXPECT_EQ(posti[1].larghezza, date[1].second - 5);
    // "con punti" closes up to the cut name, at the line's distance.
    EXPECT_EQ(posti[2].sinistra - (posti[1].sinistra + posti[1].larghezza),
              posti[3].sinistra - (posti[2].sinistra + posti[2].larghezza));
    EXPECT_LE(posti[3].sinistra + posti[3].larghezza, 952 - 24);
}

struct CasoRiquadro {
    const char* nome;
    const char* testo;
    // The width is in pixels, ten to a letter under misura10; righe is the largest number of lines
    // allowed.
    int larghezza, righe;
    std::vector<std::string> attese;
    bool tagliata;
};

class Riquadro : public testing::TestWithParam<CasoRiquadro> {};

TEST_P(Riquadro, WholeLinesOfWholeLettersAndAnEllipsis) {
    const CasoRiquadro& c = GetParam();
    const Righe r = righeNelRiquadro(c.testo, c.larghezza, c.righe, misura10);
    EXPECT_EQ(r.righe, c.attese);
    EXPECT_EQ(r.tagliata, c.tagliata);
    for (const std::string& riga : r.righe) EXPECT_LE(misura10(riga), c.larghezza) << riga;
    // Room for zero lines still yields one, hence the lower bound of 1.
    EXPECT_LE(int(r.righe.size()), std::max(c.righe, 1));
}

// For "a long word", 60 pixels hold six letters, and the ellipsis takes one of them: "Giova…". In
// "words dropped before letters" ten would fit, but the cut falls back to the end of a whole word,
// "Ada Bice…", nine letters.
INSTANTIATE_TEST_SUITE_P(
    Casi, Riquadro,
    testing::Values(CasoRiquadro{"fits", "Bea", 100, 1, {"Bea"}, false},
                    CasoRiquadro{"a caption that fits keeps its blanks", "Calcola i ", 200, 1, {"Calcola i "}, false},
                    CasoRiquadro{"blanks inside a line are kept", "Ab  cd ef", 60, 2, {"Ab  cd", "ef"}, false},
                    CasoRiquadro{"empty", "", 100, 1, {}, false},
                    CasoRiquadro{"a long word", "Giovanni", 60, 1, {"Giova…"}, true},
                    CasoRiquadro{"no half line", "Anna Maria", 90, 1, {"Anna…"}, true},
                    CasoRiquadro{"two lines", "Anna Maria", 60, 2, {"Anna", "Maria"}, false},
                    CasoRiquadro{"blanks folded at the breaks", "  Anna   Maria ", 60, 2, {"Anna", "Maria"}, false},
                    CasoRiquadro{"the last line gives way", "Anna Maria Rossi", 100, 2, {"Anna Maria", "Rossi"}, false},
                    CasoRiquadro{"words dropped before letters", "Ada Bice Carla Dora", 100, 1, {"Ada Bice…"}, true},
                    CasoRiquadro{"a long word on the second line", "Ada Bartolomeo", 60, 2, {"Ada", "Barto…"}, true},
                    CasoRiquadro{"accented letters are whole", "Nicolòsa", 70, 1, {"Nicolò…"}, true},
                    CasoRiquadro{"not even a letter", "Anna", 10, 1, {"…"}, true},
                    CasoRiquadro{"a line break is a blank", "Anna\nMaria\n", 60, 2, {"Anna", "Maria"}, false},
                    CasoRiquadro{"no room for a line", "Anna", 100, 0, {"Anna"}, false}),
    [](const testing::TestParamInfo<CasoRiquadro>& i) {
        // GoogleTest accepts only letters, digits and underscores in a parameterised test's name,
        // so blanks are replaced; names must also stay distinct within the table.
        std::string n = i.param.nome;
        for (char& c : n)
            if (c == ' ') c = '_';
        return n;
    });

struct CasoSchermo {
    const char* nome;
    int dpiSistema, larghezza, altezza, corniceL, corniceA;
    int atteso;
};

class Schermo : public testing::TestWithParam<CasoSchermo> {};

// The largest scale up to the system's at which the window and its frame
// fit the work area.
TEST_P(Schermo, TheWindowTakesTheLargestScaleThatFits) {
    const CasoSchermo& c = GetParam();
    const int dpi = dpiFinestra(c.dpiSistema, c.larghezza, c.altezza, c.corniceL, c.corniceA);
    EXPECT_EQ(dpi, c.atteso);
    // At the minimum the window may still not fit, as in no_scale_fits, so the fit is checked only
    // above it.
    if (dpi > kDpiMinimo) {
        const Scala s{double(dpi)}, su{double(dpi + 1)};
        EXPECT_LE(s.twip(disegno::kLarghezza) + c.corniceL, c.larghezza);
        EXPECT_LE(s.twip(disegno::kAltezza) + c.corniceA, c.altezza);
        // At the system's own scale the cap decides and not the area, so one DPI more might fit as
        // well.
        if (dpi < c.dpiSistema) {
            // One side too large is enough. A width of 14280 twips, for example, takes 883 pixels
            // at 89 DPI but 892.5, rounded to 893, at 90, one more than the 892 that a 900-pixel
            // area leaves beside a frame of 8.
            EXPECT_TRUE(su.twip(disegno::kLarghezza) + c.corniceL > c.larghezza ||
                        su.twip(disegno::kAltezza) + c.corniceA > c.altezza);
        }
    }
}

// These names go to GoogleTest unchanged, so they must be written with underscores from the start.
INSTANTIATE_TEST_SUITE_P(Casi, Schermo,
                         testing::Values(
                             // A school laptop: 1920×1080 at 150 %, a task bar of 72 pixels.
                             CasoSchermo{"laptop_150", 144, 1920, 1008, 6, 66, 135},
                             CasoSchermo{"large_screen_keeps_the_system_scale", 144, 2560, 1400, 6, 66, 144},
                             CasoSchermo{"small_screen_at_200", 192, 1366, 728, 8, 88, 92},
                             CasoSchermo{"the_width_decides", 96, 900, 2000, 8, 60, 89},
                             CasoSchermo{"no_scale_fits", 96, 300, 200, 8, 60, kDpiMinimo}),
                         [](const testing::TestParamInfo<CasoSchermo>& i) { return std::string(i.param.nome); });

TEST(Schermo, AWindowComesBackWithinItsArea) {
    const Rettangolo area{0, 0, 1366, 728};
    // The right edge would fall at 1700, so the window moves left to 1366 - 800 = 566; its size is
    // kept.
    EXPECT_EQ(dentroArea(area, {900, 500, 800, 600}).x, 566);
    EXPECT_EQ(dentroArea(area, {900, 500, 800, 600}).y, 128);
    EXPECT_EQ(dentroArea(area, {-50, -20, 800, 600}).x, 0);
    EXPECT_EQ(dentroArea(area, {-50, -20, 800, 600}).y, 0);
    EXPECT_EQ(dentroArea(area, {100, 50, 2000, 900}).x, 0); // larger than the area: its top-left corner
    // A window without an earlier place is centred: (1366 - 800) / 2 = 283.
    EXPECT_EQ(posizioneFinestra(area, 800, 600).x, 283);
    // Too large to centre, it starts at the area's own left edge, 10, and not at 0.
    EXPECT_EQ(posizioneFinestra({10, 20, 500, 400}, 800, 600).x, 10);
}
