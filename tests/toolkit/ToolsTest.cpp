/*
 * Exercises font parsing and text decoding, the fling after a drag, and a countdown timer. Only
 * the test that loads a font from the assets starts an App; the others work on plain objects. The
 * touch and timer tests drive their objects by calls alone, so their expected results are counted
 * in calls and not in elapsed time.
 */
#include "support/App.h"
#include "toolkit/BMFont.h"
#include "toolkit/HTouch.h"

#include <gmock/gmock.h>

namespace zup::test {
namespace {

using testing::ElementsAre;

TEST(BMFont, LoadsItsAssetAndLooksForThePageBesideThePathGiven) {
    const App app(StateId::Logo);
    BMFont font;
    font.Init("Font/tovan/font.fnt");
    ASSERT_EQ(font.glyphCount, 95);
    EXPECT_EQ(font.glyphs.back().id, U'~');
    ASSERT_TRUE(font.pageTexture);
    EXPECT_EQ(font.pageTexture->size, (Size{512, 512}));
    font.Dispose();

    // The folder decides only where the page is sought, so the glyphs still load while the texture
    // stays empty.
    font.Init("Elsewhere/font.fnt");
    EXPECT_EQ(font.glyphs.size(), 95U);
    EXPECT_FALSE(font.pageTexture);
}

TEST(BMFont, KeepsNoMoreGlyphsThanItsCount) {
    BMFont font;
    // The third glyph exceeds the count and is dropped. Fields that a line leaves out read as
    // zero, hence the empty rectangle of glyph 66.
    font.Parse("chars count=2\n"
               "char id=65 x=2 y=4 width=10 height=12 xoffset=-1 yoffset=3 xadvance=11\n"
               "char id=66\nchar id=67");
    ASSERT_EQ(font.glyphs.size(), 2U);
    const BMFont::FontData& a = font.glyphs[0];
    EXPECT_EQ(std::tuple(a.id, a.rect, a.xoffset, a.yoffset, a.xadvance),
              std::tuple(65U, Rect{2, 4, 10, 12}, -1, 3, 11));
    EXPECT_EQ(std::pair(font.glyphs[1].id, font.glyphs[1].rect), std::pair(66U, Rect{}));

    // A second Parse replaces the earlier glyphs, and a negative count leaves none.
    font.Parse("chars count=-3\nchar id=1");
    EXPECT_TRUE(font.glyphs.empty());
}

TEST(BMFont, Utf8StopsAtTheLimitAndAtTheTerminator) {
    // The limit is in bytes and -1 means none. "é" takes two bytes, so a limit of 1 cuts it off
    // and counts 0. An invalid lead byte counts as one character, and so does a sequence cut short
    // by the terminator.
    for (const auto& [text, limit, length] :
         std::vector<std::tuple<const char*, int, int>>{{nullptr, -1, 0},
                                                        {"abc", -1, 3},
                                                        {"abc", 0, 0},
                                                        {"abc", 2, 2},
                                                        {"abc", 10, 3},
                                                        {"éa", 1, 0},
                                                        {"éa", 2, 1},
                                                        {"\xFE\xFE", -1, 2},
                                                        {"a\xF0\x9F", -1, 2}}) {
        EXPECT_EQ(BMFont::utf8_strlen(text, limit), length) << limit;
    }
    std::vector<std::uint16_t> units;
    EXPECT_EQ(BMFont::utf16_from_utf8("é한😀\xC3\x41\xFF\xE0", units), 6);
    // U+1F600 keeps only its low 16 bits, with no surrogate pair. The broken pair C3 41 yields a
    // single FFFF, as do FF and the unfinished E0. The closing 0 isn't part of the returned 6.
    EXPECT_THAT(units, ElementsAre(0xE9, 0xD55C, 0xF600, 0xFFFF, 0xFFFF, 0xFFFF, 0));
}

TEST(HTouch, AveragesTheLastFourSamplesAndSlowsDown) {
    HTouch touch;
    Point finger;
    touch.MoveSet(finger);
    for (const Point step : {Point{30, 0}, {40, 0}, {-12, 16}, {50, 0}, {60, 0}}) {
        // These far-off points leave no trace in the speed, so the calls between the real samples
        // must not be measured.
        touch.MoveSet({999, 999});
        finger = finger + step;
        touch.MoveSet(finger);
    }
    touch.EndSet({});
    // The first step, 30, has dropped out. The step (-12, 16) is 20 long and enters as -20, so the
    // mean is (40 - 20 + 50 + 60) / 4 = 32.5, and 1.05 times that is 34.125.
    EXPECT_EQ(touch.flingSpeed, 34.125F);
    int steps = 0;
    while (touch.MoveObject()) {
        ++steps;
    }
    EXPECT_EQ(std::pair(steps, touch.flingSpeed), std::pair(11, 0.0F));
}

TEST(HTouch, APauseBeforeTheLiftGivesNoFling) {
    HTouch touch;
    touch.TouchSet({});
    for (int move = 0; move < 4; ++move) {
        // Only the first call moves the finger; the later ones repeat its position and stand for
        // the pause.
        touch.MoveSet({80, 0});
    }
    touch.EndSet({});
    EXPECT_FALSE(touch.flinging);
}

TEST(HTimer, FiresOnceItsUnitsAreUsedUp) {
    for (const auto& [run, units, calls] : {std::tuple{&HTimer::Run, 0.0F, 47},
                                            {&HTimer::Run, 1.5F, 94},
                                            {&HTimer::RunSec, 0.0F, 1},
                                            {&HTimer::RunSec, 1.0F, 2}}) {
        HTimer timer;
        timer.Reset(units);
        EXPECT_FALSE((timer.*run)());
        timer.Start();
        for (int call = 1; call < 200; ++call) {
            // Running on to 199 calls shows that the timer fires once and then stays quiet. With 0
            // units, Run still needs 47 calls, but RunSec fires on the first.
            ASSERT_EQ((timer.*run)(), call == calls) << call;
        }
    }
}

} // namespace
} // namespace zup::test
