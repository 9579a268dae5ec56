#include "data/FileSystem.h"
#include "players/TilePlayer.h"

#include <gmock/gmock.h>

#include <set>

namespace zup::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum MenuButton;

ZupTilePlay& game() {
    return App::game<ZupTilePlay>();
}

void startLevel(App& app) {
    app.click(Play);
    app.click(LevelStart);
}

/// The effects that a level file's fifty notes make, in playing order.
Events melodyOf(int file) {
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
    for (int file = 0; file < ZupTilePlay::fileCount; ++file) {
        const Events melody = melodyOf(file);
        if (std::equal(heard.begin() + at, heard.begin() + at + count, melody.begin() + from)) {
            return file;
        }
    }
    return -1;
}

TEST(Tile, TenLevelsPlayTheirMelodiesAndProgressSurvivesARestart) {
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
            EXPECT_TRUE(level < 10 ? heard == melodyOf(level - 1) : fileOf(heard, 0, 0, 50) >= 0);
            if (level == 1 || level == 10) {
                EXPECT_NEAR(game().Speed(), level == 1 ? 39.50002F : 57.50004F, 6e-6);
            }

            app.tick(81);
            EXPECT_EQ(game().TopOf(game().Rows()[47]), 1280);
            EXPECT_EQ(app.digits("w_82x116"), level < 10 ? std::to_string(level + 1) : "");
            app.tick();
            ASSERT_EQ(game().Popup(), level < 10 ? PopupKind::Result : PopupKind::GameClear);
            EXPECT_THAT(app.take("effect"), ElementsAre("effect Sound/win.mp3"));
            app.click(level < 10 ? Next : ClearToMenu);
        }
        EXPECT_EQ(game().Popup(), PopupKind::Menu);
    }
    const App restarted(StateId::ZupTile, {.dataDir = data.path});
    const GameRecord& record = game().Record();
    EXPECT_EQ(std::tuple(record.level, record.maxLevel, record.totalScore, record.playCount,
                         record.bestScore),
              std::tuple(10, 10, 500, 10, 0));
}

TEST(Tile, EndlessModeUsesEveryMelodyOnceBeforeItRepeats) {
    App app(StateId::ZupTile);
    TilePlayer player;
    player.start(app);
    player.playUntil(app, [] { return game().Score() == 200; });
    EXPECT_NEAR(game().Speed(), 30 + 200 * 0.105, 1e-3);

    const Events heard = app.take("effect Sound/zuppiano");
    ASSERT_EQ(heard.size(), 200U);
    std::set<int> firstNine;
    for (int part = 0; part < 12; ++part) {
        // The set-up's parts all open their melodies; a refill takes its own third.
        const int offset = part % 3 * 17;
        const int file =
            fileOf(heard, part / 3 * 50 + offset, part < 3 ? 0 : offset, part % 3 < 2 ? 17 : 16);
        ASSERT_GE(file, 0) << "part " << part;
        if (part < 9) {
            firstNine.insert(file);
        }
    }
    EXPECT_EQ(firstNine.size(), 9U);
}

TEST(Tile, LanesAreDrawnBeforeTheFilesAndAfterTheTenthLevelsFile) {
    App app(StateId::ZupTile);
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

    App::state().Change(StateId::ZupTile);
    app.skipFade();
    game().Record().level = 10;
    std::srand(7);
    startLevel(app);
    expectLanesAfter(1);
}

TEST(Tile, OnlyAWhiteCellWhileScrollingLosesAndAVideoResumesThere) {
    App app(StateId::ZupTile);
    app.allowContinue();
    startLevel(app);
    app.takeEvents();
    const Point first = TilePlayer::nextTile();
    const auto blackOf = [](std::size_t line, float y) {
        return Point{static_cast<float>(game().Rows()[line].lane) * 180, y};
    };
    for (const Point ignored :
         {TilePlayer::nextTile(1), blackOf(1, 500), Point{first.x, 1100}, Point{first.x, 640}}) {
        app.tap(ignored);
    }
    EXPECT_EQ(game().Status(), GameStatus::Ready);

    app.tap(blackOf(0, 641));
    for (const Point ignored : {blackOf(2, 100), Point{719 - first.x, first.y}}) {
        app.tap(ignored);
    }
    EXPECT_EQ(app.takeEvents().size(), 1U);
    app.tick(3);
    app.tap(TilePlayer::nextTile(1));
    EXPECT_THAT(app.takeEvents(), ElementsAre("effect Sound/fail.mp3"));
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
    EXPECT_EQ(game().Score(), 2);
}

TEST(Tile, AMissedRowLosesOnlyOnceItHasLeftOnAnyScreenAndIsRewound) {
    for (const engine::PixelSize size :
         {engine::PixelSize{720, 1280}, {1080, 2408}, {1220, 2712}, {506, 900}}) {
        App app(StateId::ZupTile, {.size = size});
        const float height = App::layer().screenH;
        TilePlayer player;
        startLevel(app);
        for (int missed = 1; missed < 50; missed += 6) {
            player.playUntil(app, [&] { return game().Score() == missed; });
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

TEST(Tile, NoRowCoversTheOneBelowItAtTheSeamOfTheRing) {
    App app(StateId::ZupTile, {.size = screen3x4});
    TilePlayer player;
    player.start(app);
    player.playUntil(app, [] { return game().Score() == 50; });
    EXPECT_TRUE(std::ranges::is_sorted(app.drawn("tile0"), {},
                                       [](const Drawn& cell) { return cell.at.y; }));
}

TEST(Tile, TheLevelOverlayStaysWithinWhatIsUnlockedAndYieldsToTheBackKey) {
    App app(StateId::ZupTile);
    EXPECT_THAT(app.drawn("play/tile"), IsEmpty());
    game().Record().maxLevel = 2;
    app.click(Play);
    for (const auto& [button, shown] :
         {std::pair{LevelDown, "1"}, {LevelUp, "2"}, {LevelUp, "2"}, {LevelDown, "1"}}) {
        app.click(button);
        app.tick();
        EXPECT_EQ(app.digits("w_66x93"), shown);
        EXPECT_NE(app.shows("menu2"), app.shows("menu3"));
    }
    app.back();
    app.tick();
    EXPECT_FALSE(app.shows("level.hig") || game().ExitConfirmShown());
    app.back();
    EXPECT_TRUE(game().ExitConfirmShown());
}

} // namespace
} // namespace zup::test
