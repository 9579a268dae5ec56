/*
 * Runs a jump tick by tick and compares its whole course with worked numbers. A Flight does all
 * its stepping in its constructor and keeps one height and one image per tick, so the tests just
 * read the two lists afterwards. Ticks count from 1 but the lists from 0: the helpers even that
 * out, while direct indexing, as in the last test, has to allow for it.
 */
#include "games/run/Jump.h"

#include <gmock/gmock.h>

namespace zup::test {
namespace {

using namespace run;
using testing::ElementsAre;

// A tick that no flight here reaches, as the longest ends after 61, so the press is held
// throughout.
constexpr int never = 1000;

/// A jump at scale 1, from a press before tick 1 to the tick on which the runner runs again.
struct Flight {
    Flight(const JumpStyle& style, float speed, int liftBefore) {
        Jump jump(style);
        jump.Start();
        for (int tick = 1; jump.State() != JumpState::Run; ++tick) {
            // The lift comes before the step, so a liftBefore of 2 means a press held for tick 1
            // alone.
            if (tick == liftBefore) {
                jump.Release();
            }
            // Pressing again must change nothing.
            EXPECT_FALSE(jump.Start());
            images.push_back(jump.Step(speed, 1));
            // The fraction is cut off, not rounded.
            heights.push_back(static_cast<int>(jump.Height()));
        }
    }

    std::vector<int> heightsOn(int first, int last) const {
        return {heights.begin() + first - 1, heights.begin() + last};
    }

    /// The first and the last tick with at least that height.
    std::pair<int, int> ticksAbove(int least) const {
        // Counted back from rend(), the distance is already a tick from 1. A height that is not
        // reached gives size + 1 and 0.
        const auto high = [least](int height) { return height >= least; };
        return {std::ranges::find_if(heights, high) - heights.begin() + 1,
                heights.rend() - std::find_if(heights.rbegin(), heights.rend(), high)};
    }

    /// Such as "7x4 8x18": each image in turn, and for how many ticks it shows.
    std::string film() const {
        std::string text;
        for (auto from = images.begin(); from != images.end();) {
            const auto to = std::find_if(from, images.end(), [&](int i) { return i != *from; });
            text +=
                (text.empty() ? "" : " ") + std::to_string(*from) + "x" + std::to_string(to - from);
            from = to;
        }
        return text;
    }

    std::vector<int> heights;
    std::vector<int> images;
};

TEST(RunJump, FourLaneHeld) {
    const Flight flight(fourLaneJump, 7, never);
    EXPECT_THAT(flight.heightsOn(4, 13), ElementsAre(0, 12, 23, 34, 44, 54, 63, 71, 79, 86));
    EXPECT_EQ(flight.ticksAbove(135), std::pair(26, 34));
    EXPECT_EQ(flight.ticksAbove(60), std::pair(10, 50));
    EXPECT_THAT(flight.heightsOn(51, 57), ElementsAre(54, 45, 36, 26, 16, 5, 0));
    EXPECT_EQ(flight.film(), "7x4 8x18 9x30 10x4 12x4 0x1");
}

TEST(RunJump, FourLaneShort) {
    const Flight flight(fourLaneJump, 7, 2);
    EXPECT_EQ(flight.ticksAbove(126), std::pair(21, 22));
    EXPECT_THAT(flight.heightsOn(34, 34), ElementsAre(48));
    // Against the held jump, the early lift shortens image 9 alone, from 30 ticks to 12.
    EXPECT_EQ(flight.film(), "7x4 8x18 9x12 10x4 12x4 0x1");
}

TEST(RunJump, SideScrollingHeld) {
    const Flight flight(sideScrollingJump, 12, never);
    EXPECT_THAT(flight.heightsOn(5, 11), ElementsAre(0, 15, 29, 43, 56, 68, 80));
    EXPECT_EQ(flight.ticksAbove(170).first, 21);
    EXPECT_EQ(flight.ticksAbove(60), std::pair(10, 33));
    EXPECT_EQ(flight.film(), "6x2 7x2 8x13 9x18 10x2 12x1 11x2 12x2 0x1");
}

TEST(RunJump, SideScrollingShort) {
    const Flight flight(sideScrollingJump, 12, 2);
    EXPECT_EQ(flight.ticksAbove(131).first, 16);
    EXPECT_EQ(flight.ticksAbove(60), std::pair(10, 23));
    EXPECT_EQ(flight.ticksAbove(1).second, 27);
}

TEST(RunJump, ALateLiftTurnsOrEndsTheGlideButNotTheFall) {
    // The glide has run 105 after tick 24, and 210 after tick 39.
    const Flight held(fourLaneJump, 7, never);
    const Flight turned(fourLaneJump, 7, 25);
    // Index 24 is tick 25, the lift's own: it repeats the height of tick 24, and the way down
    // starts with tick 26.
    EXPECT_EQ(turned.heights[24], held.heights[23]);
    EXPECT_LT(turned.heights[25], turned.heights[24]);
    // Image 9 ends with tick 4 + 18 + 18 = 40, the tick of the lift.
    EXPECT_THAT(Flight(fourLaneJump, 7, 40).film(), testing::HasSubstr(" 9x18 10x"));
    EXPECT_EQ(Flight(fourLaneJump, 7, 54).heights, held.heights);
}

} // namespace
} // namespace zup::test
