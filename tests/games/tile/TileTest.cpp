/*
 * Drives the tile game through its public clicks, taps and ticks, and checks melodies, lane draws,
 * scoring, layout, rewinding and saved progress. Each test builds its own App, after which game()
 * returns the play that App runs, so the App has to exist first. TilePlayer plays the rows while a
 * test waits for a status or score, and the App's recorded events and draws are then compared with
 * values worked out here. Sounds are checked against the level files themselves, which melodyOf()
 * reads and fileOf() searches.
 */
#include "data/FileSystem.h"
#include "players/TilePlayer.h"

#include <gmock/gmock.h>

#include <set>

namespace zup::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum MenuButton;

// The reference belongs to the App that is running, so it is fetched afresh for each check and not
// kept across a change of state.
ZupTilePlay& game() {
    return App::game<ZupTilePlay>();
}

void startLevel(App& app) {
    app.click(Play);
    app.click(LevelStart);
}

/// The effects that a level file's fifty notes make, in playing order.
Events melodyOf(int file) {
    // Four cells for each of the fifty notes. A value above 1 is both a note and the number of its
    // sound file, so 0 and 1 add nothing to the melody. The array is walked from the back because
    // the last cells are played first.
    std::array<int, 200> cells{};
    FileSystem::LoadLevel("Data/ZupPiano/zuptile", file, cells);
    Events melody;
    for (auto cell = cells.rbegin(); cell != cells.rend(); ++cell) {
        if (*cell > 1) {
            melody.push_back("effect Sound/zuppiano/" + std::to_string(*cell) + ".mp3");
        }
    }
    return melody;
}

/// The file whose melody holds `count` notes of `heard` from `at` on, at its own place `from`.
int fileOf(const Events& heard, int at, int from, int count) {
    // Returns the first file that matches, or -1 if none does. The caller has to keep at + count
    // within `heard` and from + count within a melody's fifty notes, since neither range is
    // checked here.
    for (int file = 0; file < ZupTilePlay::fileCount; ++file) {
        const Events melody = melodyOf(file);
        if (std::equal(heard.begin() + at, heard.begin() + at + count, melody.begin() + from)) {
            return file;
        }
    }
    return -1;
}

TEST(Tile, TenLevelsPlayTheirMelodiesAndProgressSurvivesARestart) {
    // Both Apps use this one directory. The inner block destroys the first App before the second
    // starts, so the record at the end can come only from what was saved.
    const TemporaryDirectory data;
    {
        App app(StateId::ZupTile, {.dataDir = data.path});
        TilePlayer player;
        startLevel(app);
        for (int level = 1; level <= 10; ++level) {
            app.tick();
            EXPECT_EQ(app.digits("w_82x116"), std::to_string(level));
            player.playUntil(app, [] { return game().Status() == GameStatus::Cleared; });
            const Events heard = app.take("effect Sound/zuppiano");
            ASSERT_EQ(heard.size(), 50U);
            // Levels 1 to 9 play files 0 to 8 in order. The tenth level's file is drawn at random,
            // so there it is enough that the whole melody belongs to some file.
            EXPECT_TRUE(level < 10 ? heard == melodyOf(level - 1) : fileOf(heard, 0, 0, 50) >= 0);
            if (level == 1 || level == 10) {
                EXPECT_NEAR(game().Speed(), level == 1 ? 39.50002F : 57.50004F, 6e-6);
            }

            app.tick(81);
            // The level scrolls on after its last note until row 47 has its top at the lower edge
            // of the 1280 high screen. The popup opens one tick later, which is why the ticks are
            // split into 81 and 1.
            EXPECT_EQ(game().TopOf(game().Rows()[47]), 1280);
            // The finish banner already carries the next level's number here. After level 10 there
            // is none to announce, so no digits are drawn.
            EXPECT_EQ(app.digits("w_82x116"), level < 10 ? std::to_string(level + 1) : "");
            app.tick();
            ASSERT_EQ(game().Popup(), level < 10 ? PopupKind::Result : PopupKind::GameClear);
            // The fifty notes were taken from the record above, which leaves the winning sound as
            // the sole effect.
            EXPECT_THAT(app.take("effect"), ElementsAre("effect Sound/win.mp3"));
            app.click(level < 10 ? Next : ClearToMenu);
        }
        EXPECT_EQ(game().Popup(), PopupKind::Menu);
    }
    const App restarted(StateId::ZupTile, {.dataDir = data.path});
    const GameRecord& record = game().Record();
    // Ten levels of fifty notes make the total of 500, and each level counts as one play. The
    // level stays at 10 after the last win, and level play leaves the best score at 0.
    EXPECT_EQ(std::tuple(record.level, record.maxLevel, record.totalScore, record.playCount,
                         record.bestScore),
              std::tuple(10, 10, 500, 10, 0));
}

TEST(Tile, EndlessModeUsesEveryMelodyOnceBeforeItRepeats) {
    App app(StateId::ZupTile);
    TilePlayer player;
    player.start(app);
    // 200 points are four rounds of fifty notes, enough for twelve parts of 17, 17 and 16 notes.
    player.playUntil(app, [] { return game().Score() == 200; });
    EXPECT_NEAR(game().Speed(), 30 + 200 * 0.105, 1e-3);

    const Events heard = app.take("effect Sound/zuppiano");
    ASSERT_EQ(heard.size(), 200U);
    std::set<int> firstNine;
    for (int part = 0; part < 12; ++part) {
        // The set-up's parts all open their melodies; a refill takes its own third.
        const int offset = part % 3 * 17;
        // Part 4, for example, is the middle of the second round: it is heard from 1 * 50 + 17 =
        // 67 on and is looked up from note 17 of each file. Part 1 is heard from 17 on, but is
        // looked up from note 0. The last third has 16 notes, so that 34 + 16 ends at fifty.
        const int file =
            fileOf(heard, part / 3 * 50 + offset, part < 3 ? 0 : offset, part % 3 < 2 ? 17 : 16);
        ASSERT_GE(file, 0) << "part " << part;
        if (part < 9) {
            firstNine.insert(file);
        }
    }
    // A file used twice among the first nine parts would make the set smaller than nine.
    EXPECT_EQ(firstNine.size(), 9U);
}

TEST(Tile, LanesAreDrawnBeforeTheFilesAndAfterTheTenthLevelsFile) {
    App app(StateId::ZupTile);
    // Replays the random sequence from the same seed. The draws made before the lanes are thrown
    // away first, and then one draw for each row, in row order, has to give that row's lane. An
    // extra or missing draw in the game shifts the sequence and shows up here.
    const auto expectLanesAfter = [](int earlierDraws) {
        std::srand(7);
        for (int draw = 0; draw < earlierDraws; ++draw) {
            randomBelow(2);
        }
        for (const TileRow& row : game().Rows()) {
            ASSERT_EQ(row.lane, randomBelow(4));
        }
    };
    std::srand(7);
    app.click(PlayEndless);
    expectLanesAfter(0);

    // Entering the state again gives a fresh play. The seed is set after the fade and right before
    // the start, so that no other draw can come between.
    App::state().Change(StateId::ZupTile);
    app.skipFade();
    game().Record().level = 10;
    std::srand(7);
    startLevel(app);
    // Level 10 first draws its file, so one draw comes before the lanes.
    expectLanesAfter(1);
}

TEST(Tile, OnlyAWhiteCellWhileScrollingLosesAndAVideoResumesThere) {
    App app(StateId::ZupTile);
    app.allowContinue();
    startLevel(app);
    app.takeEvents();
    const Point first = TilePlayer::nextTile();
    // The left edge of a row's black cell, with lanes 180 wide on the 720 wide screen. Lane 2
    // gives x = 360.
    const auto blackOf = [](std::size_t line, float y) {
        return Point{static_cast<float>(game().Rows()[line].lane) * 180, y};
    };
    // Before the start, the first row spans y 640 to 960. These taps hit a white cell beside the
    // first tile, the black cell of the second row, the strip below the first row, and the first
    // row's upper edge, which does not belong to it.
    for (const Point ignored :
         {TilePlayer::nextTile(1), blackOf(1, 500), Point{first.x, 1100}, Point{first.x, 640}}) {
        app.tap(ignored);
    }
    EXPECT_EQ(game().Status(), GameStatus::Ready);

    // One unit below the upper edge is inside the row, and the cell's left edge counts as part of
    // the cell, so this tap starts the play.
    app.tap(blackOf(0, 641));
    // The first is a black cell two rows further up, out of turn. The second mirrors the tile just
    // played: lane n becomes lane 3 - n, so it is a white cell, but in a row that is already done.
    // Neither makes a sound, so the one event is the first note.
    for (const Point ignored : {blackOf(2, 100), Point{719 - first.x, first.y}}) {
        app.tap(ignored);
    }
    EXPECT_EQ(app.takeEvents().size(), 1U);
    app.tick(3);
    // The same kind of tap that was ignored before the start loses now that the rows scroll.
    app.tap(TilePlayer::nextTile(1));
    EXPECT_THAT(app.takeEvents(), ElementsAre("effect Sound/fail.mp3"));
    // The mark on the wrong cell is still there after 15 ticks and gone after the sixteenth.
    app.tick(15);
    EXPECT_TRUE(app.shows("tile2"));
    app.tick();
    EXPECT_FALSE(app.shows("tile2"));

    app.continueAfterVideo();
    EXPECT_EQ(game().Status(), GameStatus::Resume);
    EXPECT_FALSE(app.shows("tile2") || app.shows("lBox"));
    EXPECT_EQ(app.drawn("start.hig").at(0).at, TilePlayer::nextTile());
    app.tap(TilePlayer::nextTile());
    EXPECT_EQ(game().Status(), GameStatus::Playing);
    // One point from before the loss and one for the tap that resumes, so the score carries over.
    EXPECT_EQ(game().Score(), 2);
}

TEST(Tile, AMissedRowLosesOnlyOnceItHasLeftOnAnyScreenAndIsRewound) {
    for (const engine::PixelSize size :
         {engine::PixelSize{720, 1280}, {1080, 2408}, {1220, 2712}, {506, 900}}) {
        App app(StateId::ZupTile, {.size = size});
        const float height = App::layer().screenH;
        TilePlayer player;
        startLevel(app);
        // Misses rows 1, 7, 13 and so on up to 49, so that both the first rows and the last one
        // are covered.
        for (int missed = 1; missed < 50; missed += 6) {
            player.playUntil(app, [&] { return game().Score() == missed; });
            // Taken before the miss, so the same row is followed while it leaves the screen and is
            // wound back to the middle.
            const TileRow& row = game().Rows()[game().NextLine()];
            app.tickUntil([] { return game().Status() == GameStatus::Rewind; });
            EXPECT_NEAR(game().TopOf(row), height, 0.1) << size.width << ", row " << missed;
            app.tickUntil([] { return game().Status() == GameStatus::Rewound; });
            EXPECT_NEAR(game().TopOf(row), height / 2, 0.1);
            app.tickUntil([] { return game().Popup() == PopupKind::Result; });
            app.click(LevelReplay);
        }
        player.playUntil(app, [] { return game().Popup() == PopupKind::Result; });
        EXPECT_NEAR(game().TopOf(game().Rows()[47]), height, 0.1);
    }
}

/// Where the engine was asked to draw a sprite, with y measured down as the game gives it.
std::pair<float, float> placeOf(const Drawn& sprite) {
    return {sprite.position.x, App::layer().screenH - sprite.position.y};
}

/// Where the engine is asked to draw a sprite that the game places at (x, y), to the last bit.
std::pair<float, float> engineAt(float x, float y) {
    // The two subtractions look redundant, but they round as the game's flip and placeOf() do.
    // Without them the exact comparisons could fail in the last bit.
    return {x, App::layer().screenH - (App::layer().screenH - y)};
}

// Sorted, so that a comparison does not depend on the order of drawing.
std::vector<std::pair<float, float>> placesOf(const std::vector<Drawn>& sprites) {
    std::vector<std::pair<float, float>> places;
    std::ranges::transform(sprites, std::back_inserter(places), placeOf);
    std::ranges::sort(places);
    return places;
}

TEST(Tile, TheBoardAndItsTapsLieWhereTheirLengthsAddUpAsWritten) {
    for (const engine::PixelSize size : oddShapes) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
        App app(StateId::ZupTile, {.size = size});
        // Expected places are built from the screen's own measures. Regrouping the terms of a sum
        // may change its last bit, and the comparisons below have no tolerance, so keep their
        // order.
        const Measures screen;
        const float W = screen.W;
        const float H = screen.H;
        const float s = screen.s;
        const float bg = App::layer().bgScale;
        const float h = H / 4;
        const auto laneX = [&](int lane) { return static_cast<float>(lane) * W / 4; };
        startLevel(app);
        app.tick();

        const TileRow& first = game().Rows()[0];
        // The middle of the lowest of four rows. At a height of 1280 that is 960 + 160 = 1120.
        EXPECT_EQ(placeOf(app.drawn("lBox").at(0)), engineAt(W / 2, h * 3 + H / 8));
        EXPECT_EQ(placeOf(app.drawn("w_82x116").at(0)), engineAt(W / 2, h * 3 + H / 8));
        EXPECT_EQ(placeOf(app.drawn("/start").at(0)),
                  engineAt(laneX(first.lane) + W / 8, first.y + H / 8));
        std::vector<std::pair<float, float>> startRow;
        startRow.reserve(ZupTilePlay::laneCount);
        for (int lane = 0; lane < ZupTilePlay::laneCount; ++lane) {
            // The row under the first one. Tile sprites are placed by their centres, half of 180
            // by 320 at the background's scale.
            startRow.push_back(engineAt(laneX(lane) + 90 * bg,
                                        ((first.y + h) + game().ScrollOffset()) + 160 * bg));
        }
        std::ranges::sort(startRow);
        EXPECT_EQ(placesOf(app.drawn("tile4")), startRow);
        // The counter reads 0 of 50.
        const std::vector<Drawn> counter = app.drawn("w_24x34");
        ASSERT_EQ(counter.size(), 3U);
        EXPECT_EQ(placeOf(app.drawn("nBox.").at(0)), engineAt(W / 2, 35 * s));
        EXPECT_EQ(placeOf(counter[0]), engineAt(W / 2 - 60 * s, 35 * s));
        // Two digits 24 apart, started half their whole span to the left, halved as an int.
        const int halfSpan = static_cast<int>(static_cast<float>(24) * s) / 2;
        // With W 720 and s 1 this is 360 + 60 - 12 = 408, and the second digit stands at 432. With
        // s 1.06 the span of 25.44 is cut to 25 and its half to 12.
        const float fifty = W / 2 + 60 * s - static_cast<float>(halfSpan);
        EXPECT_EQ(placeOf(counter[1]), engineAt(fifty, 35 * s));
        EXPECT_EQ(placeOf(counter[2]), engineAt(fifty + 1 * (24 * s), 35 * s));

        // Scrolling, every cell in view lies at its lane and below its row's moving top.
        app.tap(TilePlayer::nextTile());
        app.tick(3);
        std::vector<std::pair<float, float>> cells;
        for (const TileRow& row : game().Rows()) {
            const float top = row.y + game().ScrollOffset();
            // The view test sits in the loop's condition, so a row out of view adds no cells. At a
            // height of 1280, tops from -320 to 1280 count.
            for (int lane = 0; lane < ZupTilePlay::laneCount && top >= -h && top <= H; ++lane) {
                cells.push_back(engineAt(laneX(lane) + 90 * bg, top + 160 * bg));
            }
        }
        std::ranges::sort(cells);
        EXPECT_EQ(placesOf(app.drawn("tile0")), cells);

        // A tap a float step below the next row's lower edge is judged on no row, one a step
        // above it plays the row.
        const TileRow& next = game().Rows()[game().NextLine()];
        const float edge = (next.y + h) + game().ScrollOffset();
        const float x = laneX(next.lane) + W / 8;
        // The score stays at 1 from the starting tap and the play goes on, so a tap past the edge
        // neither scores nor loses.
        app.press({x, std::nextafter(edge, H)});
        EXPECT_EQ(game().Score(), 1);
        EXPECT_EQ(game().Status(), GameStatus::Playing);
        app.press({x, std::nextafter(edge, 0.0F)});
        EXPECT_EQ(game().Score(), 2);

        // The finish banner over the last row, with the next level's number.
        TilePlayer().playUntil(app, [] { return game().Status() == GameStatus::Cleared; });
        app.tick();
        const float top = game().Rows()[ZupTilePlay::rowCount - 1].y + game().ScrollOffset();
        // The banner's middle lies one row height above the top of the last row. Its second sprite
        // is 60 higher and the level number 95 lower, both in design units.
        EXPECT_EQ(placeOf(app.drawn("finish0").at(0)), engineAt(W / 2, top - h));
        EXPECT_EQ(placeOf(app.drawn("finish1").at(0)), engineAt(W / 2, top - h - 60 * s));
        EXPECT_EQ(placeOf(app.drawn("w_82x116").at(0)), engineAt(W / 2, top - h + 95 * s));
    }
}

TEST(Tile, NoRowCoversTheOneBelowItAtTheSeamOfTheRing) {
    App app(StateId::ZupTile, {.size = screen3x4});
    TilePlayer player;
    player.start(app);
    player.playUntil(app, [] { return game().Score() == 50; });
    // Sprites drawn later cover earlier ones, so cells drawn in order of growing y leave the lower
    // row on top. At 50 points, rows from both ends of the array are in view together.
    EXPECT_TRUE(std::ranges::is_sorted(app.drawn("tile0"), {},
                                       [](const Drawn& cell) { return cell.at.y; }));
}

TEST(Tile, TheLevelOverlayStaysWithinWhatIsUnlockedAndYieldsToTheBackKey) {
    App app(StateId::ZupTile);
    EXPECT_THAT(app.drawn("play/tile"), IsEmpty());
    game().Record().maxLevel = 2;
    app.click(Play);
    // With two levels unlocked, going up from 2 stays at 2. One of the two menu sprites is drawn
    // at each step, but not both.
    for (const auto& [button, shown] :
         {std::pair{LevelDown, "1"}, {LevelUp, "2"}, {LevelUp, "2"}, {LevelDown, "1"}}) {
        app.click(button);
        app.tick();
        EXPECT_EQ(app.digits("w_66x93"), shown);
        EXPECT_NE(app.shows("menu2"), app.shows("menu3"));
    }
    // The first press closes the overlay without asking to exit. The second, with no overlay left,
    // asks.
    app.back();
    app.tick();
    EXPECT_FALSE(app.shows("level.hig") || game().ExitConfirmShown());
    app.back();
    EXPECT_TRUE(game().ExitConfirmShown());
}

} // namespace
} // namespace zup::test
