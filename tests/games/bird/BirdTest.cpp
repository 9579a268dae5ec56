/*
 * Plays the bird game tick by tick through a simulated app and checks heights, angles, pipe
 * positions and drawn images against exact counts. Most tests start from a fixture that has
 * already pressed Play; the others make their own App for another screen or a continued play. The
 * helpers look up the running game through App, so they need an App to be alive. Two tests also
 * read the level files themselves, to predict the pipes dealt from a seed and to check that the
 * gaps can be reached.
 */
#include "data/FileSystem.h"
#include "players/BirdPlayer.h"

#include <gmock/gmock.h>

namespace zup::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum MenuButton;

constexpr float groundLine = 1000;

ZupBirdPlay& game() {
    return App::game<ZupBirdPlay>();
}

const Bird& bird() {
    return game().TheBird();
}

const Pipe& nextPipe() {
    return game().Pipes()[game().NextPipe()];
}

/// The file names of the last frame's images, back to front.
Events frameOf(const App& app) {
    Events names;
    for (const Drawn& sprite : app.drawn()) {
        names.push_back(std::filesystem::path(sprite.texture->name).stem());
    }
    return names;
}

/// The gap row of each column of a level file.
std::vector<int> gapRowsOf(int file) {
    // The cells form 10 rows of 20 columns, so cell 47 is column 7 of row 2. A column without a 1
    // keeps -1, which the level test at the end rejects.
    std::array<int, 200> cells{};
    FileSystem::LoadLevel("Data/ZupBird/zupbird", file, cells);
    std::vector<int> rows(20, -1);
    for (std::size_t cell = 0; cell < cells.size(); ++cell) {
        if (cells[cell] == 1) {
            rows[cell % 20] = static_cast<int>(cell / 20);
        }
    }
    return rows;
}

void flapUntilLost(App& app) {
    app.tickUntil([&] {
        // The flap sits inside the condition, so the bird is made to flap each time the condition
        // is tried, which carries it to the top edge and holds it there.
        BirdPlayer::flap(app);
        return game().IsLost();
    });
}

class BirdPlay : public testing::Test {
protected:
    BirdPlay() {
        app.click(Play);
        // Drops the events of starting, so that a test sees only those of its own play.
        app.takeEvents();
    }

    App app{StateId::ZupBird};
    BirdPlayer player;
};

TEST_F(BirdPlay, HoversOverAScrollingGroundUntilAPress) {
    std::vector<float> heights;
    for (int tick = 0; tick < 200; ++tick) {
        // Moving and lifting without a press must not start the play.
        app.move({100, 100});
        app.lift({100, 100});
        app.tick();
        heights.push_back(bird().y);
        ASSERT_EQ(app.shows("tap.hig"), tick % 30 < 15);
        ASSERT_TRUE(app.shows("bird" + std::to_string(tick / 5 % 3)));
        // The ground shifts 5 units a tick and starts again after 168 ticks: from 415 it gets to
        // 415 - 167 * 5 = -420, then back to 415.
        ASSERT_EQ(app.drawn("bg2")[0].at.x, 415 - tick % 168 * 5);
    }
    // The hover swings 11 units to either side of 540.
    EXPECT_EQ(std::ranges::min(heights), 529);
    EXPECT_EQ(std::ranges::max(heights), 551);
    // The pipes stand still until the first press, although the ground already scrolls.
    EXPECT_EQ(nextPipe().x, 1080);
}

TEST_F(BirdPlay, AFlapLifts108UnitsIn15TicksAndTheNoseThenTurnsDown) {
    BirdPlayer::flap(app);
    EXPECT_EQ(app.tickUntil([] { return bird().phase == BirdPhase::Fall; }), 15);
    EXPECT_NEAR(bird().y, 540 - 108, 1e-3);
    EXPECT_EQ(app.drawn("play/bird")[0].rotation, -25);

    // The counts run on from each other: 15 ticks up, 25 down to the dive, then 18 until the nose
    // points straight down. That is 43 ticks of falling, short of the 46 that reach the ground, so
    // no event of a lost play has come yet.
    EXPECT_EQ(app.tickUntil([] { return bird().phase == BirdPhase::Dive; }), 25);
    EXPECT_NEAR(bird().y, 432 + 175, 1e-3);
    EXPECT_EQ(app.tickUntil([] { return bird().angle == 90; }), 18);
    EXPECT_THAT(app.takeEvents(), IsEmpty());
}

TEST_F(BirdPlay, APressRestartsAFlapAndTheTopEdgeOnlyHoldsTheBird) {
    for (int tick = 1; tick <= 60; ++tick) {
        BirdPlayer::flap(app);
        app.tick();
        // Every press starts the rise afresh, so each tick repeats its first step of 10 units. The
        // bird is at 0 on tick 54 and stays there for the rest without losing.
        ASSERT_EQ(bird().y, std::max(540 - 10 * tick, 0));
    }
    EXPECT_EQ(game().Status(), GameStatus::Playing);
}

TEST_F(BirdPlay, TheGroundEndsThePlayWithAFlashAndEverythingStandsStill) {
    BirdPlayer::flap(app);
    // 15 ticks up to 432, then 46 down: the first to take the bird's box below the line.
    EXPECT_EQ(app.tickUntil([] { return game().IsLost(); }), 15 + 46);
    // The bird is set down on the line itself, however far the last step would have taken it.
    EXPECT_EQ(bird().y, groundLine);
    EXPECT_THAT(app.takeEvents(), ElementsAre("pause", "effect Sound/fail.mp3"));
    EXPECT_THAT(frameOf(app),
                ElementsAre(testing::AnyOf("bg0", "bg1"), "pipe0", "pipe1", "pipe0", "pipe1", "bg2",
                            "bg2", "bg2", "nBox_1", "0", "bird0", "white"));

    const std::string sky = frameOf(app).front();
    const float groundX = app.drawn("bg2")[0].at.x;
    // A press after the loss must change nothing, as the checks below show.
    BirdPlayer::flap(app);
    EXPECT_EQ(app.tickUntil([&] { return !app.shows("white"); }), 4);
    // The bird lies level 12 ticks after the loss, and 4 of them went by while waiting for the
    // flash to end.
    EXPECT_EQ(app.tickUntil([] { return bird().angle == 0; }), 12 - 4);
    EXPECT_EQ(bird().y, groundLine);
    // The loss came on tick 61, but the pipe has made only 60 steps of 5, and none in the 12 ticks
    // since.
    EXPECT_EQ(nextPipe().x, 1080 - 60 * 5);

    app.tickUntil([] { return game().Popup() == PopupKind::Result; });
    EXPECT_THAT(frameOf(app), ElementsAre(sky, "bg2", "bg2", "bg2", "score", "0", "best", "0",
                                          "played", "1", "rank", "exit", "replay"));
    EXPECT_EQ(app.drawn("bg2")[0].at.x, groundX);
    // On a screen of 720 x 1280 at scale 1, the row is 1280 / 8 + 11 * (1280 / 18) + 20 = 962.222,
    // and x is 360 - 230 = 130.
    EXPECT_EQ(game().ButtonFor(Replay).pos, (Point{130, 962.22229F}));
}

TEST_F(BirdPlay, AnUpperColumnStopsTheBirdWhichHangsAndThenDrops) {
    flapUntilLost(app);
    // At 345 the boxes only touched.
    EXPECT_EQ(nextPipe().x, 340);
    EXPECT_THAT(app.takeEvents(), ElementsAre("pause", "effect Sound/fail.mp3"));

    const int frame = bird().frame;
    // The bird hangs at the top edge for the first ticks after the crash, and only the twelfth
    // moves it down.
    EXPECT_EQ(app.tickUntil([] { return bird().y > 0; }), 12);
    EXPECT_EQ(bird().angle, -20);
    app.tick(80);
    EXPECT_EQ(bird().y, groundLine);
    EXPECT_EQ(bird().angle, 0);
    // The wings stay on the frame they had at the crash, all through the drop.
    EXPECT_EQ(bird().frame, frame);
    EXPECT_EQ(nextPipe().x, 340);
}

TEST_F(BirdPlay, ALowerColumnIsHitOnTheTickThatTheBoxSinksIntoIt) {
    // By a score of 80 the gaps have reached their final size of 240, so 120 below is half a gap.
    // At x = 345 the boxes touch at the sides, and from the next step on only the height decides.
    player.playUntil(app, [] { return game().Score() == 80 && nextPipe().x <= 345; });
    // The height at which the box, 27.5 from centre to edge, just rests on the lower column.
    // Touching is allowed, so the play may go on at exactly this value.
    const float lowest = nextPipe().gapY + 120 - 27.5F;
    while (!game().IsLost()) {
        // Checked before each tick, so every height that didn't lose is within the limit and the
        // one after the loop is the first beyond it.
        ASSERT_LE(bird().y, lowest);
        app.tick();
    }
    EXPECT_GT(bird().y, lowest);
    EXPECT_EQ(game().Score(), 80);
    EXPECT_EQ(app.drawn("pipe0")[0].at.y - app.drawn("pipe1")[0].at.y, -1040);
}

TEST_F(BirdPlay, AnUpperColumnIsHitOnTheTickThatTheBoxRisesIntoIt) {
    player.playUntil(app, [] { return game().Score() == 80 && nextPipe().x <= 345; });
    const float highest = nextPipe().gapY - 120 + 27.5F;
    while (!game().IsLost()) {
        ASSERT_GE(bird().y, highest);
        // Flapping on each tick makes the bird climb by equal small steps until its box enters the
        // upper column.
        BirdPlayer::flap(app);
        app.tick();
    }
    EXPECT_LT(bird().y, highest);
    EXPECT_EQ(game().Score(), 80);
}

TEST_F(BirdPlay, TheFirstPointComesOnTick182AndAnotherEvery80) {
    const auto start = app.ticks;
    for (int point = 1; point <= 22; ++point) {
        player.playUntil(app, [&] { return game().Score() == point; });
        // Pipes stand 400 units apart and move 5 a tick, which makes 80 ticks a point.
        ASSERT_EQ(app.ticks - start, 182 + 80 * (point - 1));
        // The 20 pipes are used as a ring. Going on to 22 points takes the index past the end,
        // back to 0 and on to 2.
        ASSERT_EQ(game().NextPipe(), point % 20);
        ASSERT_EQ(app.digits("w_25x39"), std::to_string(point));
    }
}

TEST(BirdContinue, TakesTheNextPipeOutOfThePlayAfterEitherCrash) {
    for (const bool onPipe : {true, false}) {
        App app(StateId::ZupBird);
        BirdPlayer player;
        app.allowContinue();
        player.start(app);
        onPipe ? flapUntilLost(app) : player.loseNow(app);
        // Taken before the continue, since the pipe that is next at the crash is the one to
        // disappear.
        const float firstX = nextPipe().x;

        app.continueAfterVideo();
        EXPECT_EQ(bird().y, 539);
        EXPECT_EQ(bird().angle, 0);
        app.tick(20);
        EXPECT_EQ(game().Status(), GameStatus::Ready);
        // The first pipe drawn is now the following one, 400 units further on.
        EXPECT_EQ(app.drawn("pipe0")[0].at.x, firstX + 400);

        // Along the top edge the bird goes through the first pipe's place, for no point.
        if (!onPipe) {
            flapUntilLost(app);
            // The crash is with pipe 1, at the same place where a first pipe ends a play, so pipe
            // 0 was flown through.
            EXPECT_EQ(game().Pipes()[1].x, 340);
            EXPECT_EQ(game().Score(), 0);
            continue;
        }
        // The pipe returns as an ordinary one, a whole ring later.
        player.playUntil(app, [] { return game().Score() == 19; });
        // Pipes 1 to 19 gave the 19 points, so pipe 0 comes next, and it is drawn again.
        EXPECT_EQ(game().NextPipe(), 0U);
        EXPECT_EQ(app.drawn("pipe0")[0].at.x, nextPipe().x);
        player.playUntil(app, [] { return game().Score() == 20; });
        EXPECT_EQ(game().NextPipe(), 1U);
    }
}

TEST(BirdResult, ButtonsStandOnTheRowAsItsLayoutWritesIt) {
    for (const engine::PixelSize size : oddShapes) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
        const App app(StateId::ZupBird, {.size = size});
        // Measured after the App is made, because the measures are those of its screen.
        const auto [w, h, s] = Measures{};
        // The comparison below is exact, so the terms must keep this grouping: a rearranged sum
        // could round differently in the last bit.
        const float row = h / 8 + 11 * (h / 18) + 20 * s;
        const float side = 130 * s;
        for (const auto& [role, x] :
             {std::pair{Replay, w / 2 - 230 * s}, std::pair{ResultRank, w / 2},
              std::pair{ToMenu, w / 2 + 230 * s}}) {
            const Button& button = game().ButtonFor(role);
            EXPECT_EQ(button.pos, (Point{x, row}));
            EXPECT_EQ(button.hitRect, (Rect{x - side / 2, row - side / 2, side, side}));
        }
    }
}

/// The gap row and size of each pipe of a play, and its sky, from the same seed as the game's.
struct Deal {
    // Repeats the game's calls of std::rand in the same order: for each group the window, then the
    // five sizes, and the sky after group 3. One call more or less would shift every value after
    // it.
    explicit Deal(unsigned seed) {
        // The least gap and the number of sizes, by group.
        constexpr auto ranges = std::to_array<std::pair<int, int>>({{490, 150},
                                                                    {375, 165},
                                                                    {360, 180},
                                                                    {345, 195},
                                                                    {330, 210},
                                                                    {315, 225},
                                                                    {300, 240},
                                                                    {285, 255},
                                                                    {270, 270},
                                                                    {240, 165},
                                                                    {240, 150},
                                                                    {240, 135},
                                                                    {240, 120},
                                                                    {240, 105},
                                                                    {240, 90}});
        std::srand(seed);
        for (std::size_t group = 0; group < 30; ++group) {
            const std::vector<int> rows = gapRowsOf(static_cast<int>(group % 9));
            // The first group starts at column 0 and draws no number for it. Later windows start
            // at 0 to 14, so the last column they reach is 18.
            const int window = group == 0 ? 0 : std::rand() % 15;
            for (const int row : std::span(rows.begin() + window, 5)) {
                // A size is the least gap plus a remainder: group 0 gives 490 to 639. From group
                // 15 on the gap is 240 and no number is drawn.
                gaps.emplace_back(row,
                                  group < ranges.size()
                                      ? ranges[group].first + std::rand() % ranges[group].second
                                      : 240);
            }
            if (group == 3) {
                sky = "bg" + std::to_string(std::rand() % 2);
            }
        }
        // Seeds again, so that the play started next gets the same numbers. Nothing may call
        // std::rand in between.
        std::srand(seed);
    }

    std::vector<std::pair<int, int>> gaps;
    std::string sky;
};

TEST(BirdGaps, NarrowGroupByGroupAndCanAllBeFlownOnEveryScreen) {
    for (const engine::PixelSize size : {screen3x4, engine::PixelSize{720, 1280}, screen9x20}) {
        SCOPED_TRACE(size.height);
        App app(StateId::ZupBird, {.size = size});
        const HLayer& layer = App::layer();
        // Made after the App and before the start, so that numbers drawn while the App is set up
        // don't matter.
        const Deal deal(static_cast<unsigned>(size.height));
        BirdPlayer player;
        player.start(app);
        for (int passed = 0; const auto& [row, gapSize] : deal.gaps) {
            ASSERT_EQ(nextPipe().gapSize, gapSize) << passed;
            // Rows are 50 units apart and row 7 is the middle of the screen. Row 2 at scale 1 and
            // height 1280 gives 640 + 100 - 350 = 390.
            ASSERT_EQ(nextPipe().gapY,
                      layer.screenH / 2 + static_cast<float>(row * 50 - 350) * layer.scale);
            ++passed;
            player.playUntil(app, [&] { return game().Score() == passed; });
        }
        EXPECT_EQ(frameOf(app).front(), deal.sky);

        player.loseNow(app);
        app.tickUntil([] { return game().Popup() == PopupKind::Result; });
        app.click(Replay);
        // A replay deals afresh: 20 pipes take groups 0 to 3, so group 4 is the next one.
        EXPECT_EQ(game().PipeGroup(), 4);
        EXPECT_EQ(nextPipe().x, 1080);
        EXPECT_TRUE(std::ranges::none_of(game().Pipes(), &Pipe::passed));
        EXPECT_THAT(app.take("missing Data"), IsEmpty());
    }
}

TEST_F(BirdPlay, NoLevelAsksForAStepOfMoreThanSixRows) {
    for (int file = 0; file < ZupBirdPlay::fileCount; ++file) {
        SCOPED_TRACE(file);
        const std::vector<int> rows = gapRowsOf(file);
        const std::vector<int> following = gapRowsOf((file + 1) % ZupBirdPlay::fileCount);
        EXPECT_THAT(rows, testing::Each(testing::AllOf(testing::Ge(0), testing::Le(8))));
        // Stops at column 18, since no window reaches column 19.
        for (std::size_t column = 1; column < 19; ++column) {
            EXPECT_LE(std::abs(rows[column] - rows[column - 1]), 6) << column;
        }
        // A group ends in one of the columns 4 to 18 and the next starts in one of 0 to 14 of the
        // following file. The windows are random, so each pair has to be within reach.
        for (const int last : std::span(rows).subspan(4, 15)) {
            for (const int first : std::span(following).first(15)) {
                ASSERT_LE(std::abs(first - last), 6);
            }
        }
    }
}

} // namespace
} // namespace zup::test
