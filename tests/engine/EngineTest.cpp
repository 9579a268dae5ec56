/*
 * Checks text wrapping and cutting, the reuse of text textures, property list parsing and frame
 * pacing on small inputs whose results can be worked out by hand.
 */
#include "engine/FrameLoop.h"
#include "engine/PropertyList.h"
#include "engine/Utf8.h"
#include "support/App.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using namespace std::chrono_literals;
using zup::test::App;

TEST(Text, WrapsAtSpacesBetweenJapaneseCharactersAndInsideOverlongWords) {
    using Lines = std::vector<std::string_view>;
    const auto fiveCharacters = [](std::string_view line) {
        return std::ranges::count_if(line, std::not_fn(isContinuationByte)) <= 5;
    };
    // In the last case five characters would leave ？ to begin the next line, so か moves down with
    // it.
    for (const auto& [text, lines] : std::vector<std::pair<std::string_view, Lines>>{
             {"ab cd efg", {"ab cd", "efg"}},
             {"a\n\nbcdef\ng", {"a", "", "bcdef", "g"}},
             {"abcdefg h", {"abcde", "fg h"}},
             {"이어서 플레이할까", {"이어서", "플레이할까"}},
             {"つづきからプレイ", {"つづきから", "プレイ"}},
             {"できますか？はい", {"できます", "か？はい"}},
         }) {
        EXPECT_EQ(wrapText(text, fiveCharacters), lines);
    }
}

TEST(Text, IsCutBetweenCharacters) {
    // The text takes 1 + 3 + 3 = 7 bytes, so a limit of 6 falls inside the last character.
    EXPECT_EQ(cutToFit("a예요", 6), "a예");
    EXPECT_EQ(cutToFit("a예요", 7), "a예요");
    EXPECT_EQ(cutToFit("예", 2), "");
}

TEST(Text, IsKeptOnlyWhileEveryFrameAsksForIt) {
    App app(zup::StateId::Logo);
    const auto ask = [&] { return app.director.texts().get("Zup", {"Font/NanumGothic.ttf", 20}); };
    // Weak, so that the test itself doesn't keep the texture alive.
    const std::weak_ptr<const Texture> first = ask();
    app.tick();
    EXPECT_EQ(ask(), first.lock());
    app.tick(2);
    EXPECT_TRUE(first.expired());
}

TEST(PropertyList, GivesItsArraysAndNothingWhenMalformed) {
    const std::string xml = "<plist><dict><key>n</key><string>x</string><key>play</key><array>"
                            "<string>a &amp; b</string><string/></array></dict></plist>";
    EXPECT_EQ(parsePropertyList(xml), (Dictionary{{"play", {"a & b", ""}}}));
    // The cut falls right after the empty string element: both values are complete, but the array
    // is never closed.
    EXPECT_TRUE(parsePropertyList(xml.substr(0, 100)).empty());
}

TEST(FramePacer, LatenessDoesNotAddUpAndAStallBringsNoBurst) {
    const FramePacer::Clock::time_point start;
    FramePacer pacer(30ms, start);
    pacer.ticked(start + 9ms);
    pacer.ticked(start + 41ms);
    // The deadline is 30 + 30, not 41 + 30. After the stall it restarts from 500 instead of
    // catching up from 90.
    EXPECT_EQ(pacer.deadline(), start + 60ms);
    pacer.ticked(start + 500ms);
    EXPECT_EQ(pacer.deadline(), start + 530ms);
}

} // namespace
} // namespace engine
