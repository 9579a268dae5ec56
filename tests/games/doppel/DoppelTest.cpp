/*
 * Drives the Doppel maze through App, with one mouse and with two, and checks what the board, the
 * screen and the event list show tick by tick. The cases after the first lay a hand-drawn board
 * with startOn, which also drops the events so far, then hold the mice with fingers and tick until
 * a status, a row count or a loss is reached. The expected numbers follow from the board's
 * geometry: at 720 by 1280 a row is 213.33 high, and a column is 102.86 wide with one mouse or
 * 65.45 with two.
 */
#include "players/DoppelPlayer.h"

#include <gmock/gmock.h>

namespace zup::test {
namespace {

using doppel::Board;
using doppel::CellType;
using doppel::DoppelPlay;
using testing::ElementsAre;
using testing::IsEmpty;
using enum MenuButton;

constexpr StateId oneFinger = StateId::ZupDoppel;
constexpr StateId twoFingers = StateId::ZupDoppel2;

const std::string fail = "effect Sound/fail.mp3";
const std::string item = "effect Sound/item.mp3";

// Fetches the play anew at each call, so helpers and lambdas follow along when a case builds
// another App or switches to the other game.
DoppelPlay& game() {
    return App::game<DoppelPlay>();
}

/// Starts a play on an open board with these rows from row 1 up: '#' wall, 'A' advertisement,
/// '*' item. At 9:16 the one mouse stands on the centre of row 0.
void startOn(App& app, std::initializer_list<std::string_view> rows) {
    // From the menu a play starts with Play, otherwise with Replay, so a case can call this again
    // after a finished play.
    app.click(game().Popup() == PopupKind::Menu ? Play : Replay);
    // Maze() gives a read-only board, and the cast lets the rows be written directly.
    auto& board = const_cast<Board&>(game().Maze());
    // The whole ring is opened first, so rows that are not given, and the columns past the end of
    // a short or empty string, stay open.
    for (std::size_t row = 0; row < Board::ringRows; ++row) {
        board.OpenRow(row);
    }
    std::size_t row = 1;
    for (const std::string_view letters : rows) {
        for (std::size_t column = 0; column < letters.size(); ++column) {
            doppel::MapTile& cell = board.Row(row)[column];
            cell.flag = letters[column] == '*';
            // The position in "*.#A" gives the type, and everything but an item goes down by one:
            // '*' is 0 and stays 0, '.' goes from 1 to 0, '#' from 2 to 1 and 'A' from 3 to 2. An
            // item is thus a floor cell with its flag set. The order of the letters must match the
            // order of CellType.
            cell.type = static_cast<CellType>(std::string_view("*.#A").find(letters[column]) -
                                              (cell.flag ? 0 : 1));
        }
        ++row;
    }
    // The clicks above leave events of their own, and without this the exact event lists in the
    // cases would not match.
    app.takeEvents();
}

// Drops the number of ticks that tickUntil returns. Cases that check timing call tickUntil
// themselves.
void awaitStatus(App& app, GameStatus status) {
    app.tickUntil([=] { return game().Status() == status; });
}

// Waits for an exact count, so it has to be called before the play is past that row.
void awaitRows(App& app, int rows) {
    app.tickUntil([=] { return game().RowsPassed() == rows; });
}

/// Whether every wall on the screen has the cellar behind it.
bool cellarCoversWalls(const App& app) {
    const std::vector<Drawn> layers = app.drawn("bg0");
    const auto isCovered = [&](Point point) {
        // A row may stick out of the screen at the top or bottom, and only its visible part needs
        // a background. Clamping moves such a corner to the screen's edge.
        point.y = std::clamp(point.y, 0.0F, App::layer().screenH);
        return std::ranges::any_of(layers, [&](const Drawn& layer) {
            const Size size = layer.texture->size;
            // The texture's size is scaled first, because the layers are not drawn at their
            // natural size on each screen shape.
            return Rect::around(layer.at, {size.width * layer.scaleX, size.height * layer.scaleY})
                .contains(point);
        });
    };
    const Board& board = game().Maze();
    for (std::size_t row = 0; row < Board::ringRows; ++row) {
        const float top = game().SeenY(board.Row(row).front()) - board.RowH() / 2;
        // The first two rows of the ring are left out, and so are rows whose top edge is below the
        // screen.
        const bool matters = row > 1 && top < App::layer().screenH;
        // Two opposite corners stand for the whole row: the top left and the bottom right. The 720
        // is the screen width that the calling case uses at each of its heights.
        if (matters && !(isCovered({0, top}) && isCovered({720, top + board.RowH()}))) {
            return false;
        }
    }
    return true;
}

TEST(Maze, APlayerPassesTwoHundredRowsOfFilesAndGeneratedLanes) {
    for (const StateId id : {oneFinger, twoFingers}) {
        for (const int height : {960, 1280, 1680}) {
            SCOPED_TRACE(testing::Message() << int(id) << " at height " << height);
            App app(id, {.size = {{720, height}}, .seed = unsigned(height)});
            DoppelPlayer player;
            player.start(app);
            app.tick();
            int bareTicks = 0;
            int itemPoints = 0;
            // The stop condition also does the counting: it looks at the cellar and collects the
            // item sounds on each call. Taking the sounds away keeps an item from being counted
            // twice.
            player.playUntil(app, [&] {
                bareTicks += cellarCoversWalls(app) ? 0 : 1;
                // Refills come at 19 rows, at 36, and so on.
                const int refills = std::max(game().RowsPassed() - 2, 0) / 17;
                // An item is worth ten points more after each refill. At 18 rows the division
                // gives 16 / 17 = 0 and an item brings 10, at 19 rows it gives 1 and an item
                // brings 20, and at 199 rows it gives 11 and an item brings 120.
                itemPoints += static_cast<int>(app.take(item).size()) * (refills + 1) * 10;
                return game().RowsPassed() == 200;
            });
            EXPECT_EQ(bareTicks, 0);
            EXPECT_EQ(game().Maze().ChunkLevel(), 13);
            EXPECT_NEAR(game().Speed(), 10.1, 1e-3);
            // Items turn up in the one-finger game alone, so with two fingers the final score is
            // just the 200 rows.
            EXPECT_EQ(itemPoints > 0, id == oneFinger);
            EXPECT_EQ(app.digits("o_21x33"), std::to_string(200 + itemPoints));
            EXPECT_FALSE(game().Record().noAds);
        }
    }
}

TEST(Maze, AFrontCrashStopsTheMouseAtTheWallWithTheBurstOffItsCorners) {
    App app(oneFinger);
    startOn(app, {"...#..."});
    app.press({320, 960});
    // 6.1 a tick over half a row, less the mouse's reach of 7.
    EXPECT_EQ(app.tickUntil([] { return game().IsLost(); }), 17);
    EXPECT_THAT(app.takeEvents(), ElementsAre("pause", fail));
    const Point burst = app.drawn("A10001").at(0).at;
    // The wall's column begins at 308.57, and the burst keeps 50 from that corner, so it is drawn
    // at 358.57 although the mouse is at 320. After 17 ticks the wall's edge is at 853.33 + 103.7
    // = 957.03, and the burst lies 50 below it.
    EXPECT_NEAR(burst.x, 358.57, 0.01);
    EXPECT_NEAR(burst.y, 1007.03, 0.01);

    app.tick(15);
    EXPECT_TRUE(app.shows("A10004"));
    app.tick(60);
    EXPECT_TRUE(app.shows("A10005"));
    // A front crash neither moves nor turns the mouse, unlike the side crash in the next case.
    EXPECT_EQ(app.drawn("move0").at(0).at, (Point{320, 960}));
    EXPECT_EQ(app.drawn("move0").at(0).rotation, 0);
}

TEST(Maze, ASideCrashTumblesTheMouseAwayFromTheWall) {
    struct Case {
        float safeX, crashX;
        std::string_view burst;
        float burstX, restX;
    };
    // The lane runs from 308.57 to 411.43, and the mouse reaches 5 to each side.
    for (const Case test :
         {Case{314, 313, "B10001", 343.57F, 364.43F}, Case{406, 407, "C10001", 376.43F, 355.57F}}) {
        App app(oneFinger);
        startOn(app, {"..#.#.."});
        app.press({test.safeX, 960});
        // 21 ticks scroll the board by 128.1, which is more than the 106.67 to row 1, so the mouse
        // is already between the two walls when it is dragged sideways.
        app.tick(21);
        ASSERT_FALSE(game().IsLost());
        DoppelPlayer::drag(app, 0, test.crashX);
        app.tick();
        EXPECT_NEAR(app.drawn(test.burst).at(0).at.x, test.burstX, 0.01);
        // After 22 ticks the row's lower edge is at 853.33 + 134.2 = 987.53, and the burst lies 50
        // above it.
        EXPECT_NEAR(app.drawn(test.burst).at(0).at.y, 937.53, 0.01);

        app.tick(100);
        const Drawn mouse = app.drawn("move0").at(0);
        // The mouse comes to rest half a column, 51.43, away from where it crashed: 313 + 51.43 =
        // 364.43 or 407 - 51.43 = 355.57. It also moves up by the same length, from 960 to 908.57.
        EXPECT_NEAR(mouse.at.x, test.restX, 0.01);
        EXPECT_NEAR(mouse.at.y, 908.57, 0.01);
        EXPECT_EQ(mouse.rotation, 10 * 135);
    }
}

TEST(Maze, OnlyTheLeftOfTwoMiceCrashesWhenBothMeetAWall) {
    App app(twoFingers);
    // The mice stand at 180 and 540, and the walls cover 130.91 to 196.36 and 523.64 to 589.09, so
    // both mice meet a wall in the same tick.
    startOn(app, {"..#.....#.."});
    DoppelPlayer::grab(app);
    awaitStatus(app, GameStatus::Failed);
    EXPECT_THAT(app.take("effect"), ElementsAre(fail));
    ASSERT_EQ(app.drawn("A10001").size(), 1U);
    // The column is too narrow for the gaps at both corners.
    EXPECT_NEAR(app.drawn("A10001")[0].at.x, 180.91, 0.01);
    EXPECT_EQ(app.drawn("/move").size(), 2U);
}

TEST(Maze, AnItemIsTakenNearItsCentreAndItsPointsShrinkAway) {
    App app(oneFinger);
    startOn(app, {"...*..."});
    DoppelPlayer::grab(app);
    // 6.1 a tick over one row, less the item's reach of 80.
    EXPECT_EQ(app.tickUntil([] { return game().Score() > 0; }), 22);
    EXPECT_THAT(app.take("effect"), ElementsAre(item));
    EXPECT_EQ(game().Score(), 10);
    EXPECT_EQ(app.digits("w_25x39"), "10");
    EXPECT_FALSE(app.shows("ad_1"));
    EXPECT_EQ(app.tickUntil([&] { return !app.shows("w_25x39"); }), 17);
}

TEST(Maze, AnAdvertisementCellEndsAdvertisingInBothGamesForGood) {
    const TemporaryDirectory data;
    {
        // The first App lives in its own scope, so it is gone before the other game opens the same
        // data directory.
        App app(oneFinger, {.dataDir = data.path});
        startOn(app, {"...A...", ".......", "A......"});
        app.allowContinue();
        DoppelPlayer::grab(app);
        awaitStatus(app, GameStatus::AdPhase);
        // There is no "pause" among the events: meeting the cell plays the failure sound, but the
        // play is not lost.
        EXPECT_THAT(app.takeEvents(), ElementsAre(fail));
        // The cell in row 3 was an advertisement too. Once one has been met, the others on the
        // board turn into walls.
        EXPECT_EQ(game().Maze().Row(3)[0].type, CellType::Wall);
        EXPECT_EQ(game().Score(), 0);
        // The number appears one row above the mouse: 960 - 213.33 = 746.67.
        EXPECT_NEAR(app.drawn("w_25x39").at(0).at.y, 746.67, 0.01);

        // The board goes on, and the cell has become an item.
        EXPECT_EQ(app.tickUntil([] { return game().Status() == GameStatus::Playing; }), 152);
        EXPECT_THAT(app.takeEvents(), ElementsAre(item));

        DoppelPlayer().loseNow(app);
        awaitStatus(app, GameStatus::Ended);
        // A continue was allowed, yet this loss makes no call to the host, because the record now
        // says that there are no advertisements.
        EXPECT_THAT(app.take("host"), IsEmpty());
    }
    App sibling(twoFingers, {.dataDir = data.path});
    EXPECT_TRUE(game().Record().noAds);
    EXPECT_EQ(game().Record().noAdsPlayCount, 1);
    EXPECT_THAT(sibling.take("host BottomAdBannerOn"), IsEmpty());
}

TEST(Maze, WithTwoMiceAnAdvertisementCellBecomesPlainFloor) {
    App app(twoFingers);
    // Column 8 covers 523.64 to 589.09, so the right mouse at 540 runs onto the cell while the
    // left one stays on open floor.
    startOn(app, {"........A.."});
    DoppelPlayer::grab(app);
    awaitStatus(app, GameStatus::AdPhase);
    EXPECT_FALSE(app.shows("ad_1") || app.shows("w_25x39"));
    awaitRows(app, 3);
    EXPECT_THAT(app.take("effect"), ElementsAre(fail));
    // The score equals the rows passed, so the cell has brought no points, and the single failure
    // sound shows that no item was taken.
    EXPECT_EQ(game().Score(), 3);
}

TEST(Maze, AMouseOnTwoAdvertisementCellsCrashesIntoTheSecond) {
    App app(oneFinger);
    startOn(app, {"A......", "A......"});
    DoppelPlayer::grab(app);
    // The mouse waits in an open column while the board scrolls about 311. The border between rows
    // 1 and 2 comes at 320, so in the next tick the mouse's centre is still in row 1 while its
    // reach of 7 already touches row 2.
    app.tick(51);
    DoppelPlayer::drag(app, 0, 50);
    app.tick();
    // The first cell gives the lone failure sound and turns the second into a wall. The same tick
    // then loses the play against that wall, which adds "pause" and another failure sound.
    EXPECT_THAT(app.takeEvents(), ElementsAre(fail, "pause", fail));
    EXPECT_TRUE(game().IsLost() && game().Record().noAds);
}

TEST(Maze, AContinueOpensTwoRowsAndGivesAHundredBlinkingTicksOfGrace) {
    App app(oneFinger);
    // Walls are needed beyond the opened rows. The board scrolls about 104 before the loss and 610
    // during the grace, 714 in all, which puts the mouse inside row 3, between 533 and 747. It
    // passes through that wall unharmed until the grace runs out.
    startOn(app, {"#######", "#######", "#######", "#######"});
    app.allowContinue();
    app.press({400, 960});
    awaitStatus(app, GameStatus::Failed);
    app.lift({400, 960});
    app.continueAfterVideo();
    EXPECT_EQ(game().Maze().Row(2)[0].type, CellType::Floor);
    EXPECT_EQ(game().Maze().Row(3)[0].type, CellType::Wall);
    EXPECT_FALSE(app.shows("finger") || app.shows("effect/"));

    // That lift came while the play was lost, so the mouse is still held and stays in its place.
    app.press({10, 10});
    EXPECT_EQ(game().Mice()[0].x, 400);
    int hidden = 0;
    for (int tick = 0; tick < 100; ++tick) {
        app.tick();
        hidden += app.shows("/move") ? 0 : 1;
    }
    // The mice blink, being hidden in 45 of the 100 ticks, and the tick after the last of them is
    // the first that can crash.
    EXPECT_EQ(hidden, 45);
    EXPECT_FALSE(game().IsLost());
    app.tick();
    EXPECT_TRUE(game().IsLost());
}

TEST(Maze, AnAdvertisementPhaseGivesNoGraceButStartsItAnewAtItsEnd) {
    // The wall comes within the phase's first hundred ticks, or within the hundred after its end.
    for (const bool wallInPhase : {true, false}) {
        App app(oneFinger);
        const std::string_view wall = "#######";
        // The wall in row 1 forces the loss that the continue needs. From there to row 5 are four
        // rows of about 35 ticks, so the continue's own grace of 100 is over before the phase
        // begins. The four walls at the end are deep enough that the mouse is still among them
        // when the later grace ends.
        startOn(app, {wall, "", "", "", "...A...", wallInPhase ? wall : "", "", "", "", "", wall,
                      wall, wall, wall});
        app.allowContinue();
        DoppelPlayer::grab(app);
        app.continueAfterVideo();
        DoppelPlayer::grab(app);
        awaitStatus(app, GameStatus::AdPhase);
        // A wall one row behind the cell is met after 34 ticks, as if there were no grace. Without
        // it, the phase lasts its 152 ticks, then 100 ticks pass unharmed and the next one
        // crashes.
        EXPECT_EQ(app.tickUntil([] { return game().IsLost(); }), wallInPhase ? 34 : 152 + 101);
    }
}

TEST(Maze, OneFingerStartsInTheMiddleAndThenSteersFromAnywhere) {
    App app(oneFinger);
    startOn(app, {});
    // 257 is 103 away from the mouse at 360, and 258 is 102 away. The column width of 102.86 lies
    // between them, so the first press does not start the play and the second does. The finger's
    // height on the screen does not matter.
    app.press({257, 100});
    DoppelPlayer::drag(app, 0, 300);
    app.tick();
    EXPECT_TRUE(game().Status() == GameStatus::Ready && app.shows("finger_1"));
    EXPECT_EQ(game().Mice()[0].x, 360);

    app.tap({258, 100});
    app.tick();
    EXPECT_TRUE(game().Status() == GameStatus::Playing && !app.shows("finger_1"));
    // This press is 52 from the mouse, more than half a column (51.43), so the mouse stays. The
    // next move brings it to the place of the press, not to 600. The later press at 261 is 49 away
    // from 310 and moves the mouse at once.
    app.press({310, 100});
    EXPECT_EQ(game().Mice()[0].x, 258);
    app.move({600, 100});
    EXPECT_EQ(game().Mice()[0].x, 310);
    app.lift({});
    app.press({261, 100});
    EXPECT_EQ(game().Mice()[0].x, 261);
}

TEST(Maze, TwoFingersEachHoldTheMouseOfTheirHalf) {
    App app(twoFingers);
    startOn(app, {});
    const auto mice = [] { return std::pair(game().Mice()[0].x, game().Mice()[1].x); };
    // 313 and 407 are both 47 from the middle of the screen and grab nothing, while 408 is 48 away
    // and takes the right mouse. The play waits in Ready until the second mouse is held as well.
    app.tap({313, 900}, 0);
    app.tap({407, 900}, 1);
    EXPECT_EQ(mice(), std::pair(180.0F, 540.0F));
    app.press({408, 900}, 0);
    EXPECT_EQ(game().Status(), GameStatus::Ready);
    app.press({0, 900}, 1);
    EXPECT_EQ(game().Status(), GameStatus::Playing);

    // Finger 0 has the right mouse, and may take it across the middle.
    DoppelPlayer::drag(app, 0, 100);
    EXPECT_EQ(mice(), std::pair(0.0F, 100.0F));

    // While the board runs, the dead zone is narrower but the screen's edges grab nothing.
    app.lift({}, 0);
    // Before the start a press at x = 0 took the left mouse. With the board running, the press at
    // the opposite edge takes none, so the drag after it changes nothing, but 393, only 33 from
    // the middle, now does.
    app.press({720, 900}, 0);
    DoppelPlayer::drag(app, 0, 500);
    EXPECT_EQ(mice(), std::pair(0.0F, 100.0F));
    app.press({393, 900}, 0);
    EXPECT_EQ(mice(), std::pair(0.0F, 393.0F));
}

TEST(Maze, TheResultMultipliesByTheLevelAndOnlyTwoMiceCheerANewBest) {
    struct Case {
        StateId id;
        int level;
        // The digits of the score, the best score and the number of plays, joined together: "663"
        // is a score of 6, a best of 6 and the third play.
        std::string scoreBestPlayed;
        bool cheers;
    };
    App app(oneFinger);
    // The order matters, since one record runs through the four plays. Each passes 2 rows, and the
    // level multiplies them. The first sets a best of 2 without a cheer because it has one mouse,
    // the second merely equals it, the third raises it to 6, and level 0 leaves a score of 0.
    for (const Case& test : {Case{oneFinger, 1, "221", false}, Case{twoFingers, 1, "222", false},
                             Case{twoFingers, 3, "663", true}, Case{oneFinger, 0, "064", false}}) {
        App::state().Change(test.id);
        app.skipFade();
        game().Record().level = test.level;
        if (test.id == oneFinger) {
            startOn(app, {"", "", "#######"});
        } else {
            startOn(app, {"", "###########"});
        }
        DoppelPlayer::grab(app);
        awaitStatus(app, GameStatus::Ended);
        EXPECT_EQ(app.digits("w_25x39"), test.scoreBestPlayed);
        EXPECT_EQ(app.shows("youwin_cheese"), test.cheers);
        EXPECT_EQ(app.shows("youlose_death"), !test.cheers);
        EXPECT_GE(game().ButtonFor(Replay).hitRect.x, 0);
    }
}

/// Where an image is meant to be, with its parts evaluated in the written order.
struct Placed {
    std::string_view image;
    float x;
    float y;
};

/// The start hints and the mice of each game, as the layout gives them.
std::vector<Placed> startLayout(StateId id, float W, float H, float s) {
    // The formulas are compared for exact equality, so their form must stay as it is: a shorter
    // form with the same value on paper can round to another float.
    if (id == oneFinger) {
        const float rowH = H / 6;
        return {{"/drag", W / 2, 3 * H / 4 - rowH / 2},
                {"finger_1", W / 2 + 50 * s, H - 120 * s},
                {"move", W / 2, 3 * H / 4}};
    }
    return {{"finger_0", 115 * s, H - 148 * s},
            {"finger_1", W - 115 * s, H - 148 * s},
            {"/drag", W / 4, H - 260 * s},
            {"/drag", 3 * W / 4, H - 260 * s},
            {"move", W / 4 + 0 * (W / 2), H - 300 * s},
            {"move", W / 4 + 1 * (W / 2), H - 300 * s}};
}

TEST(Maze, HintsMiceAndCellarLieExactlyWhereTheirArithmeticSaysAtEveryShape) {
    struct Wrap {
        StateId id;
        float below;
        float by;
    };
    for (const engine::PixelSize shape : oddShapes) {
        for (const Wrap wrap : {Wrap{oneFinger, 640, 3840}, Wrap{twoFingers, 360, 2160}}) {
            SCOPED_TRACE(testing::Message()
                         << int(wrap.id) << " at " << shape.width << "x" << shape.height);
            App app(wrap.id, {.size = shape});
            const auto [W, H, s] = Measures{};
            startOn(app, {});
            app.tick();
            std::vector<std::string_view> seen;
            for (const Placed& placed : startLayout(wrap.id, W, H, s)) {
                const std::vector<Drawn> sprites = app.drawn(placed.image);
                // Counts how often this image has come up already, so that the second "/drag" is
                // compared with the second such sprite and not with the first again.
                const auto at = static_cast<std::size_t>(std::ranges::count(seen, placed.image));
                seen.push_back(placed.image);
                ASSERT_GT(sprites.size(), at) << placed.image;
                EXPECT_EQ(sprites[at].position.x, placed.x) << placed.image;
                // The layout counts from the top edge, while a sprite's position counts from the
                // bottom.
                EXPECT_EQ(sprites[at].position.y, H - placed.y) << placed.image;
            }

            // The cellar's layers each move by the tick's scroll, and go up once below the screen.
            DoppelPlayer::grab(app);
            int wraps = 0;
            bool same = true;
            // Stops at the first layer that is off, because the following ticks would repeat the
            // same failure.
            for (int tick = 0; tick < 400 && wraps < 2 && same; ++tick) {
                const std::vector<float> before(game().BackgroundY().begin(),
                                                game().BackgroundY().end());
                // Read before the tick, since the speed can change during it and the scroll uses
                // the old value.
                const float d = game().Speed() * s;
                app.tick();
                for (std::size_t k = 0; k < before.size(); ++k) {
                    float expected = before[k] + d;
                    // The comparison is strict and comes after the scroll is added, so a layer
                    // exactly on the limit stays until the next tick.
                    if (expected > H + wrap.below * s) {
                        expected = expected - wrap.by * s;
                        ++wraps;
                    }
                    same = same && game().BackgroundY()[k] == expected;
                    EXPECT_EQ(game().BackgroundY()[k], expected) << "layer " << k;
                }
            }
            // Without this the loop could end after 400 ticks with no layer having gone round, and
            // the branch above would be untested.
            EXPECT_EQ(wraps, 2);
        }
    }
}

} // namespace
} // namespace zup::test
