/*
 * Plays both run games through App with clicks, taps and ticks, and compares what is drawn, heard
 * and scored with worked numbers. The helpers look up the current game anew on every call, so they
 * need a living App in the right state and follow it when the state changes. Layouts come from
 * rand(), so a test with a seed depends on which draws the game makes and in what order. Tests
 * that play several times wait for the result popup before they click Replay.
 */
#include "games/run/ZupRun2Play.h"
#include "games/run/ZupRunPlay.h"
#include "players/RunPlayer.h"

#include <gmock/gmock.h>

#include <set>

namespace zup::test {
namespace {

using namespace run;
using testing::ElementsAre;
using testing::IsEmpty;
using enum RunType;

constexpr Point thumb{360, 800};

// Serves both run games through what they share. Rows of coins and the combo need fourLane(),
// which the tests call only under StateId::ZupRun.
RunnerGame& game() {
    return App::game<RunnerGame>();
}

ZupRunPlay& fourLane() {
    return App::game<ZupRunPlay>();
}

int runNumber() {
    return game().Record().level;
}

// Waits for exactly that number, so it has to be a run still to come.
void playToRun(App& app, Player& player, int number) {
    player.playUntil(app, [number] { return runNumber() == number; });
}

Point runnerCentre() {
    return centreOf(game().TheRunner());
}

// A wrong count is reported without ending the test: with several matches the first is returned,
// and with none at() throws.
Drawn theOne(const App& app, std::string_view part) {
    const std::vector<Drawn> found = app.drawn(part);
    EXPECT_EQ(found.size(), 1U) << part;
    return found.at(0);
}

template <typename Things> auto activeIn(const Things& things) {
    return std::ranges::count_if(things, [](const auto& thing) { return thing.active; });
}

// The place is a screen coordinate from the left or top edge, not the way run so far. On a
// leftward or upward run it therefore falls as the runner goes on: 465 on TopLeftward is 720 - 465
// = 255 from the edge of entry.
template <typename Thing> std::string placeOf(const Thing& thing) {
    return std::to_string(std::lround(game().CurrentCourse().Along(centreOf(thing))));
}

/// Such as "wide@240 arc@597": what stands where along the lane.
std::string boxLayout() {
    std::string text;
    for (const Box& box : game().Boxes()) {
        // An arc's marker is listed even when its box is inactive, and "arc@" then wins over the
        // box's kind. The order is that of the array, not of the places.
        if (box.active || box.arcMarker) {
            const std::string kind = box.kind == BlockKind::Wide ? "wide@" : "narrow@";
            text += (text.empty() ? "" : " ") + (box.arcMarker ? "arc@" : kind) + placeOf(box);
        }
    }
    return text;
}

/// An 'o' for each grid place that has a low coin, up to the last of them.
std::string lowCoinLayout() {
    std::string text;
    for (const Coin& coin : fourLane().LowCoins()) {
        text += coin.active ? 'o' : '.';
    }
    // Without a coin rfind() gives npos, and npos + 1 wraps to 0, so the result is an empty
    // string.
    return text.substr(0, text.rfind('o') + 1);
}

/// Such as "165/112": each high coin's place along the lane and height above it.
std::string arcLayout() {
    std::string text;
    for (const Coin& coin : fourLane().HighCoins()) {
        // The sign depends on which side of the lane the runner is, so the height is taken without
        // it.
        const float up = game().CurrentCourse().Across(centreOf(coin)) - game().LanePos();
        if (coin.active) {
            text += (text.empty() ? "" : " ") + placeOf(coin) + "/" +
                    std::to_string(std::lround(std::abs(up)));
        }
    }
    return text;
}

/// Where a sprite's visible pixels lie on the screen.
Rect inkOf(const Drawn& sprite) {
    const Rect ink = sprite.texture->visible;
    const Size size = sprite.texture->size;
    // `at` is the sprite's centre, while `visible` counts from the texture's corner, so half the
    // size comes off before scaling. With a width of 100, ink from 10 and a scale of 0.5, the ink
    // starts 20 left of the centre. Rotation and flipping are not taken into account.
    return {sprite.at.x + (ink.x - size.width / 2) * sprite.scaleX,
            sprite.at.y + (ink.y - size.height / 2) * sprite.scaleY, ink.width * sprite.scaleX,
            ink.height * sprite.scaleY};
}

bool overlap(Rect a, Rect b) {
    // Strict comparisons: rectangles that merely share an edge do not overlap.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

TEST(Run, TheStartHintLeavesTheRunnerAndTheCoinsAheadInSight) {
    for (const engine::PixelSize size :
         {screen3x4, engine::PixelSize{720, 1280}, screen9x20, engine::PixelSize{720, 1680}}) {
        for (const auto language : {engine::DeviceLanguage::Other, engine::DeviceLanguage::Korean,
                                    engine::DeviceLanguage::Japanese}) {
            SCOPED_TRACE(testing::Message() << size.height << " " << static_cast<int>(language));
            App app(StateId::ZupRun, {.size = size, .language = language});
            app.click(MenuButton::Play);
            app.tick();
            std::vector<Drawn> inSight = app.drawn("money0");
            // Without a coin in sight the loop below would have less to compare and could pass for
            // nothing.
            ASSERT_FALSE(inSight.empty());
            inSight.push_back(theOne(app, "thief00"));
            for (const std::string_view part : {"help0", "help1", "help2", "tap2", "hold"}) {
                // Compares visible pixels, as the transparent margins of two sprites may well
                // cross. theOne() also checks that each part of the hint is there exactly once.
                const Rect hint = inkOf(theOne(app, part));
                for (const Drawn& sprite : inSight) {
                    EXPECT_FALSE(overlap(hint, inkOf(sprite)))
                        << part << " hides " << sprite.texture->name;
                }
            }
        }
    }
}

TEST(Run, APlayIsSetUpWhereTheLayoutWritesItOnAnyShape) {
    for (const engine::PixelSize size : oddShapes) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
        for (const StateId id : {StateId::ZupRun, StateId::ZupRun2}) {
            App app(id, {.size = size});
            app.click(MenuButton::Play);
            // Read after the App is made, since the measures depend on its screen size.
            const auto [w, h, s] = Measures{};
            if (id == StateId::ZupRun2) {
                EXPECT_EQ(runnerCentre(), (Point{w / 4, h / 2 - 162.0F / 2 * s}));
                EXPECT_EQ(centreOf(game().Boxes()[0]), (Point{w / 2 + w, h / 2 - 75.0F / 2 * s}));
                continue;
            }
            // At 720 x 1280 and scale 1 this gives 1280 - 50 - 640 = 590, so the runner's centre
            // is at 590 - 81 = 509, the number used in the next test.
            const float lane = h - 50 * s - h / 2;
            EXPECT_EQ(game().LanePos(), lane);
            EXPECT_EQ(runnerCentre(), (Point{w / 4, lane - 81 * s}));
            for (std::size_t j = 0; j < ZupRunPlay::coinsPerRow; ++j) {
                const float x = (40 + 50 * static_cast<float>(j)) * s;
                EXPECT_EQ(centreOf(fourLane().LowCoins()[j]), (Point{x, lane - 37 * s})) << j;
            }
        }
    }
}

TEST(Run, TheFirstPressStartsTheRunAndEachJumpCostsEightTicksOfWay) {
    App app(StateId::ZupRun);
    app.click(MenuButton::Play);
    app.tick(5);
    EXPECT_TRUE(app.shows("help1") && app.shows("hold") && !app.shows("w_24x34"));
    EXPECT_EQ(runnerCentre(), (Point{180, 509}));
    EXPECT_EQ(lowCoinLayout(), ".......oooooo");
    // The standing image is drawn 40 left of the runner's centre, the running and jumping ones
    // right on it.
    EXPECT_EQ(theOne(app, "thief00").at, (Point{140, 509}));

    app.takeEvents();
    app.tap(thumb);
    app.press(thumb);
    app.tick(4);
    EXPECT_THAT(app.take("effect"), ElementsAre("effect Sound/btn1.mp3", "effect Sound/jump.mp3"));
    // The first four ticks of a jump, those of image 7, bring no way at all.
    EXPECT_EQ(theOne(app, "thief07").at, (Point{180, 509}));
    app.tick(26);
    // 30 ticks after the press, 26 of them with 7 of way. The height of 135 agrees with the held
    // jump in JumpTest, which has it from tick 26 to 34.
    EXPECT_EQ(theOne(app, "thief09").at, (Point{180 + 26 * 7, 509 - 135}));
    app.tick(31);
    // The jump takes 61 ticks but brings 53 steps, so four more were lost around the landing.
    EXPECT_EQ(runnerCentre().x, 180 + 53 * 7);
    // Only the two coins that it came down on.
    EXPECT_EQ(app.digits("w_24x34"), "16");
}

// The layouts were worked out apart from the game, from the GNU C library's rand().
TEST(Run, LayoutsFollowTheOrderOfTheDraws) {
    struct Layout {
        RunType runType;
        std::string boxes, lowCoins, arcs;
    };
    struct Case {
        unsigned seed;
        Layout second, third;
    };
    // clang-format off
    const std::vector<Case> cases{
        // Two pairs, and a gap of 303 carried over the exit edge.
        {18, {RightUpward, "arc@1040 wide@682 narrow@592 wide@220 narrow@130", "o.....oooo.....oooo...oo",
              "965/112 990/187 1040/187 1090/187 1115/112"},
             {RightDownward, "narrow@303 narrow@393 wide@752 wide@1111", "oooo.....oooo...oooo", ""}},
        // Arcs in a row, and arcs that the screen's edges cut short.
        {9,  {BottomRightward, "arc@240 arc@593", "ooo...oooo",
              "165/112 190/187 240/187 290/187 315/112 515/112 540/187 590/187 640/187"},
             {TopLeftward, "narrow@465 arc@105", "...oooo....oo", "40/187 90/187 140/187 165/112"}},
        // The least carried gap, 255.
        {16, {LeftUpward, "narrow@1040 narrow@687 narrow@329 wide@239", "ooo.....oooo...oooo...oo", ""},
             {TopRightward, "arc@255 narrow@653", "ooo...ooooo", "165/112 190/187 240/187 290/187 315/112"}},
        // The second box of the pair draws the arc's lot, and stays a box.
        {15, {LeftDownward, "narrow@240 narrow@330 narrow@683 narrow@1077", "ooo.....oooo...ooooo...o", ""},
             {BottomLeftward, "arc@465 wide@110", "...oooo....oo", "365/112 390/187 440/187 490/187 540/187 565/112"}},
    };
    // clang-format on
    for (const Case& test : cases) {
        App app(StateId::ZupRun, {.seed = test.seed});
        RunPlayer player;
        player.start(app);
        for (const Layout& layout : {test.second, test.third}) {
            playToRun(app, player, runNumber() + 1);
            // Compared as one tuple, so a failure shows the whole layout at once.
            EXPECT_EQ(
                std::tuple(game().TheRunner().runType, boxLayout(), lowCoinLayout(), arcLayout()),
                std::tuple(layout.runType, layout.boxes, layout.lowCoins, layout.arcs));
        }
    }
}

TEST(Run, ThreePerfectRunsRaiseTheCoinsValueAndEarnABonusRun) {
    App app(StateId::ZupRun, {.seed = 2});
    RunPlayer player;
    player.start(app);
    playToRun(app, player, 4);
    // A coin is worth 8 in the first run and 8 more after each perfect run: 48 + 112 + 168 = 328.
    EXPECT_EQ(game().Score(), 6 * 8 + 7 * 16 + 7 * 24);
    EXPECT_EQ(app.take("effect Sound/item").size(), 3U);

    ASSERT_EQ(game().TheRunner().runType, RightDownward);
    EXPECT_EQ(boxLayout(), "");
    // The bonus run has no boxes but three full rows of 25 coins.
    EXPECT_EQ(app.drawn("money0").size(), 3 * 25U);

    // Without a jump the high row stays, which ends the combo. The middle row is silent.
    const int before = game().Score();
    playToRun(app, player, 5);
    // After three perfect runs a coin is worth 32. Two of the three rows are taken, but only one
    // of them is heard, hence 25 sounds for 50 coins.
    EXPECT_EQ(game().Score() - before, 2 * 25 * 32);
    EXPECT_EQ(app.take("effect"), Events(25, "effect Sound/coin.mp3"));
    EXPECT_EQ(fourLane().Combo(), 0);
}

TEST(Run, APerfectBonusRunIsTheFirstOfANewCount) {
    App app(StateId::ZupRun, {.seed = 2});
    RunPlayer player;
    player.start(app);
    playToRun(app, player, 4);
    // No thumb is quick enough to take both rows whole.
    for (const auto* row : {&fourLane().LowCoins(), &fourLane().HighCoins()}) {
        // The accessors hand out the game's own rows as const, so writing through the cast changes
        // the play itself. What is left to take is the middle row, which needs no jump.
        const_cast<ZupRunPlay::CoinRow&>(*row) = {};
    }
    playToRun(app, player, 5);
    // The combo was 3 on entry, so a plain count would give 4. It starts over with the bonus run,
    // and the perfect bonus run is then counted as 1.
    EXPECT_EQ(fourLane().Combo(), 1);
    EXPECT_NE(boxLayout(), "");
}

TEST(Run, BoxesSlideOutBeforeTheCoinsShowAndAJumpCarriesIntoTheNextRun) {
    App app(StateId::ZupRun, {.seed = 2});
    app.click(MenuButton::Play);
    app.tap(thumb);
    // Late enough that the jump is still in the air when the runner leaves the screen.
    app.tickUntil([] { return runnerCentre().x > 660; });
    app.press(thumb);
    app.tickUntil([] { return runNumber() == 2; });
    // The second run is entered in mid-jump: 735 is 15 beyond the right edge, 81 the centre's
    // distance from the lane at 910, and 99 the height carried over.
    EXPECT_EQ(theOne(app, "thief08").at, (Point{735, 910 - 81 - 99}));

    // The box rises by 10 a tick and stops at its place, so the last step is just 5. It rests at
    // 910 - 75 / 2 = 872.5. Even on the tick that shows it there the coins are still hidden; they
    // come one tick later.
    for (const float offset : {65.0F, 55.0F, 45.0F, 35.0F, 25.0F, 15.0F, 5.0F, 0.0F}) {
        EXPECT_EQ(app.drawn("box0").at(0).at, (Point{480, 872.5F + offset}));
        EXPECT_FALSE(app.shows("money0"));
        app.tick();
    }
    EXPECT_EQ(app.drawn("money0").size(), 7U);
}

/// How each run type looks at 720 x 1280.
struct Look {
    RunType runType;
    // 15 beyond the edge of entry and 81 off the lane. For BottomLeftward that is 720 + 15 and 910
    // - 81.
    Point entry;
    float rotation;
    bool mirrored;
    std::string lane;
    Point laneAt, stripAt;
    std::string arrow;
    Point arrowAt;
    // 189 onward in the direction of the run and 31 towards the lane, which leaves the body 81 -
    // 31 = 50 off it.
    Point thrown; ///< by the tumble after a crash on the ground
};

// clang-format off
const std::vector<Look> looks{
    {TopLeftward,     {735, 451},  180, false, "bg06", {360, 426}, {360, 345}, "arrow2", {520, 370},  {-189, -31}},
    {TopRightward,    {-15, 451},  180, true,  "bg06", {360, 426}, {360, 345}, "arrow3", {200, 370},  {189, -31}},
    {BottomLeftward,  {735, 829},  0,   true,  "bg05", {360, 854}, {360, 935}, "arrow2", {520, 910},  {-189, 31}},
    {BottomRightward, {-15, 829},  0,   false, "bg05", {360, 854}, {360, 935}, "arrow3", {200, 910},  {189, 31}},
    {LeftUpward,      {311, 1295}, 90,  true,  "bg03", {337, 640}, {205, 640}, "arrow0", {230, 1080}, {-31, -189}},
    {LeftDownward,    {311, -15},  90,  false, "bg03", {337, 640}, {205, 640}, "arrow1", {230, 200},  {-31, 189}},
    {RightUpward,     {409, 1295}, -90, false, "bg04", {383, 640}, {515, 640}, "arrow0", {490, 1080}, {31, -189}},
    {RightDownward,   {409, -15},  -90, true,  "bg04", {383, 640}, {515, 640}, "arrow1", {490, 200},  {31, 189}},
};
// clang-format on

/// Starts a play whose second run is of that type.
void startPlayLeadingTo(App& app, RunType runType) {
    // Looks for a seed whose first draw gives the wanted type, then seeds again because the trial
    // used that draw up. This works as long as the game's first draw after the click is the one
    // for the second run's type; a draw made before it would lead elsewhere. The loop has no limit
    // of its own.
    for (unsigned seed = 1;; ++seed) {
        std::srand(seed);
        if (static_cast<RunType>(randomBelow(8) + 1) == runType) {
            std::srand(seed);
            break;
        }
    }
    // The first play starts from the menu, later ones from the result of the play before.
    app.click(game().Popup() == PopupKind::Menu ? MenuButton::Play : MenuButton::Replay);
    app.tap(thumb);
}

TEST(Run, EveryRunTypeIsAnnouncedEnteredAndDrawnOnItsOwnLane) {
    App app(StateId::ZupRun);
    for (const Look& look : looks) {
        SCOPED_TRACE(static_cast<int>(look.runType));
        startPlayLeadingTo(app, look.runType);
        app.tickUntil([&] { return app.shows("arrow"); });
        // The arrow appears after 21 steps: 180 + 21 * 7 = 327, well before the first run ends.
        EXPECT_EQ(runnerCentre().x, 327);
        EXPECT_EQ(theOne(app, look.arrow).at, look.arrowAt);

        app.tickUntil([] { return runNumber() == 2; });
        EXPECT_EQ(runnerCentre(), look.entry);
        const Drawn runner = theOne(app, "thief");
        EXPECT_EQ(std::pair(runner.rotation, runner.flipX),
                  std::pair(look.rotation, look.mirrored));
        EXPECT_EQ(theOne(app, look.lane).at, look.laneAt);
        EXPECT_EQ(app.drawn("bg/bg1").at(0).at, look.stripAt);
        // Nobody jumps any more, so the play ends by itself, and the next round can click Replay.
        app.tickUntil([] { return game().Popup() == PopupKind::Result; });
    }
}

TEST(Run, OnEveryRunTypeACrashThrowsTheRunnerAndAContinueStandsItUpThere) {
    App app(StateId::ZupRun);
    std::set<RunType> crashedOn;
    // The run types come by chance, so it plays on until each has had its crash, at most 60 times.
    // The count after the loop fails if one was not met.
    for (int play = 0; play < 60 && crashedOn.size() < looks.size(); ++play) {
        app.click(play == 0 ? MenuButton::Play : MenuButton::Replay);
        app.allowContinue();
        RunPlayer().loseNow(app);
        // Run types count from 1, so `looks` has to stay in the order of the enum.
        const Look& look = looks.at(static_cast<std::size_t>(game().TheRunner().runType) - 1);
        crashedOn.insert(look.runType);
        EXPECT_EQ(app.take("effect").back(), "effect Sound/fail_run.mp3");
        EXPECT_FALSE(app.shows("money0") || app.shows("arrow"));

        const Point hit = runnerCentre();
        app.tick(13);
        // For the first 13 ticks the runner stays where it was hit; the tumble comes after that.
        EXPECT_TRUE(app.shows("thief14") && runnerCentre() == hit);
        app.tick(60);
        const Point lying = theOne(app, "thief18").at;
        EXPECT_NEAR(lying.x, hit.x + look.thrown.x, 0.01);
        EXPECT_NEAR(lying.y, hit.y + look.thrown.y, 0.01);

        const int run = runNumber();
        app.continueAfterVideo();
        const Course course = game().CurrentCourse();
        // A continue keeps the place along the lane where the body lay, but puts the runner back
        // to its normal distance from the lane. The boxes are gone and the start hint is back, so
        // a tap is needed to go on.
        EXPECT_NEAR(course.Along(runnerCentre()), course.Along(lying), 0.01);
        EXPECT_EQ(course.Across(runnerCentre()), course.Across(look.entry));
        EXPECT_TRUE(app.shows("help0") && app.shows("thief00") && !app.shows("play/box"));

        // The empty rest of the run counts as perfect.
        app.tap(thumb);
        app.tickUntil([run] { return runNumber() > run; });
        EXPECT_EQ(fourLane().Combo(), 1);
        app.tickUntil([] { return game().Popup() == PopupKind::Result; });
    }
    EXPECT_EQ(crashedOn.size(), looks.size());
}

TEST(Run, AGoodPlayerCrossesAllEightRunTypesAtARisingSpeedOnAnyScreen) {
    for (const engine::PixelSize size : {screen3x4, engine::PixelSize{720, 1280}, screen9x20}) {
        App app(StateId::ZupRun, {.size = size});
        RunPlayer player;
        player.start(app);
        std::set<RunType> crossed;
        // The leading 0 makes the index equal to the run number.
        std::vector<float> speeds{0};
        while (runNumber() <= 100) {
            crossed.insert(game().TheRunner().runType);
            speeds.push_back(game().RunSpeed());
            playToRun(app, player, runNumber() + 1);
        }
        EXPECT_EQ(crossed.size(), 8U);
        // From run 30 to 50 the speed gains 1.0, from 50 to 60 only another 0.1.
        EXPECT_NEAR(speeds[30], 9.9, 1e-4);
        EXPECT_NEAR(speeds[50], 10.9, 1e-4);
        EXPECT_NEAR(speeds[60], 11, 1e-4);
        EXPECT_THAT(app.take("missing"), IsEmpty());
    }
}

TEST(Run2, TenBoxesAreDealtAndAPlayerClearsTheFirstFive) {
    App app(StateId::ZupRun2, {.seed = 6});
    RunPlayer player;
    player.start(app);
    EXPECT_EQ(boxLayout(), "wide@1080 narrow@1495 narrow@1585 narrow@2037 narrow@2127 wide@2590 "
                           "wide@2680 wide@3033 wide@3383 wide@3742");

    // Here the boxes come to the runner, which stays at x = 180.
    player.playUntil(app, [] { return game().Boxes()[4].x < 0; });
    EXPECT_EQ(runnerCentre(), (Point{180, 559}));
    EXPECT_EQ(game().Score(), 0);
    // Box 0 is put behind box 9 before that one has moved.
    const auto boxes = game().Boxes();
    EXPECT_EQ(boxes[0].x - boxes[9].x, 312);
    // The boxes move 12 a tick. Box 0 was set 300 behind box 9, which then moved on, hence 312.
    // Box 1 was set behind a box 0 that had already moved, so its gap is the plain 300.
    EXPECT_EQ(boxes[1].x - boxes[0].x, 300);
}

TEST(Run2, ACrashInTheAirStopsTheBoxesAndAContinueLeavesTheRunnerFurtherRight) {
    App app(StateId::ZupRun2, {.seed = 6});
    app.click(MenuButton::Play);
    app.allowContinue();
    app.tap(thumb);
    app.tick(66);
    app.press(thumb);
    EXPECT_EQ(app.tickUntil([] { return game().IsLost(); }), 8);
    // The crash comes on the jump's eighth tick, for which JumpTest has the height 43.
    EXPECT_EQ(theOne(app, "thief").at, (Point{180, 559 - 43}));
    app.tick(50);
    EXPECT_EQ(theOne(app, "thief18").at, (Point{180 + 189, 640 - 50}));
    // 66 + 8 ticks of play moved the box 73 times, to 204, and the 50 ticks since the crash have
    // added nothing.
    EXPECT_EQ(game().Boxes()[0].x, 1080 - 73 * 12);

    app.continueAfterVideo();
    // The runner stands up at 180 + 189, where it lay, and the 40 is the standing image's offset.
    // Replay, further down, brings it back to 180.
    EXPECT_EQ(theOne(app, "thief00").at, (Point{180 + 189 - 40, 559}));
    EXPECT_EQ(activeIn(game().Boxes()), 0);

    // The unseen boxes come back as they are recycled.
    app.tap(thumb);
    // 26 ticks of 12 take box 0 from 204 past the left edge, so it alone has been recycled and is
    // active again.
    app.tick(26);
    EXPECT_EQ(activeIn(game().Boxes()), 1);

    app.tickUntil([] { return game().Popup() == PopupKind::Result; });
    app.click(MenuButton::Replay);
    EXPECT_EQ(runnerCentre(), (Point{180, 559}));
}

TEST(Run2, ShowsTheRecordThatItSharesWithTheFourLaneGame) {
    App app(StateId::ZupRun);
    RunPlayer player;
    player.start(app);
    player.playUntil(app, [] { return game().Score() >= 10000; });
    player.loseNow(app);
    app.tickUntil([] { return game().Popup() == PopupKind::Result; });
    // Read before the change of state, after which game() is the other game.
    const std::string best = std::to_string(game().Score());

    App::state().Change(StateId::ZupRun2);
    app.skipFade();
    player.start(app);
    // Set before the loss, so that the last check shows that losing here leaves this field as it
    // was.
    game().Record().era = -1;
    player.loseNow(app);
    app.tickUntil([] { return game().Popup() == PopupKind::Result; });
    EXPECT_EQ(app.digits("w_66x94"), "0");
    // Text, not a sum: the digits of the best score are followed by a further figure, 2.
    EXPECT_EQ(app.digits("w_24x34"), best + "2");
    EXPECT_FLOAT_EQ(app.drawn("w_24x34").front().scaleX, 0.6F);
    EXPECT_EQ(game().Record().era, -1);
}

TEST(Run, TheMenusRunnerRunsUntilAskedWhetherToQuit) {
    App app(StateId::ZupRun);
    app.tickUntil([] { return game().FrameCounter() == 41; });
    EXPECT_EQ(theOne(app, "thief05").at, (Point{325, 620}));
    app.back();
    app.tick(15);
    // With the question open the menu's runner has changed to the standing image.
    EXPECT_TRUE(app.shows("thief00"));
}

} // namespace
} // namespace zup::test
