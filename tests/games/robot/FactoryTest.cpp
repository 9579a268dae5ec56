// What the two robot games share.

#include "games/robot/RobotSprites.h"
#include "players/RobotPlayers.h"

#include <gmock/gmock.h>

namespace zup::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::Pair;
using enum MenuButton;

using Runs = std::vector<std::pair<std::string, int>>;

/// Ticks, and tells for how long each answer of `look` lasted.
Runs watch(App& app, int ticks, const std::function<std::string()>& look) {
    // Neighbouring equal answers are joined into one run, so the lengths add up to the number of
    // ticks. An answer that returns later opens a new run.
    Runs runs;
    for (int tick = 0; tick < ticks; ++tick) {
        app.tick();
        // `look` is called after the tick and may be called twice for it, so it must not change
        // anything.
        if (runs.empty() || runs.back().first != look()) {
            runs.emplace_back(look(), 0);
        }
        ++runs.back().second;
    }
    return runs;
}

std::string topmost(const App& app, std::string_view part) {
    // The sprite drawn last lies on top. Its texture's path and extension are cut off, leaving a
    // name such as "wheel_2_3". At least one match must be on the screen.
    return std::filesystem::path(app.drawn(part).back().texture->name).stem();
}

TEST(RobotFactory, EachGameCountsDownAtItsOwnPace) {
    // The empty string stands for the ticks after the countdown. The numbers last 40 + 20 + 12 =
    // 72 ticks in one game and 50 + 30 + 20 = 100 in the other, and the rest fills up the 110
    // ticks watched.
    for (const auto& [id, expected] :
         {std::pair{StateId::ZupRobot, Runs{{"3", 40}, {"2", 20}, {"1", 12}, {"", 38}}},
          std::pair{StateId::ZupRobot2, Runs{{"3", 50}, {"2", 30}, {"1", 20}, {"", 10}}}}) {
        App app(id);
        app.click(Play);
        EXPECT_EQ(watch(app, 110, [&] { return app.digits("w_99x152"); }), expected);
    }
}

TEST(RobotFactory, TheAssemblyGameRaisesTheSceneAndRestsOnOtherRollers) {
    const auto scene = [](StateId id, Point origin) {
        App app(id, {.size = screen3x4});
        app.click(Play);
        app.tick();
        Events sprites = described(app.drawn("/play/"), origin);
        // Keeps the scene's sprites, which are drawn first, and cuts off what is drawn after them.
        sprites.resize(18);
        return sprites;
    };
    Events expected{"belt0 0 -336.75",        "belt1 0 181.5",        "belt1 -262.5 181.5",
                    "belt1 262.5 181.5",      "wheel_1_3 -315 130.5", "wheel_1_3 315 130.5",
                    "wheel_2_3 -225 130.5",   "wheel_2_3 -135 130.5", "wheel_2_3 -45 130.5",
                    "wheel_2_3 45 130.5",     "wheel_2_3 135 130.5",  "wheel_2_3 225 130.5",
                    "belt2 -112.5 27",        "belt3 -112.5 30",      "siren_04 -173.25 -69.75",
                    "siren_04 -51.75 -69.75", "belt4 -173.25 22.5",   "belt4 -51.75 22.5"};
    EXPECT_THAT(scene(StateId::ZupRobot, {360, 480}), ElementsAreArray(expected));

    // The second scene is measured from an origin 75 higher, which is 100 at this screen's scale
    // of 0.75. A belt that has not moved is therefore 75 lower in relation to it: -336.75 + 75 =
    // -261.75.
    expected[0] = "belt0 0 -261.75"; // the upper belt stays where it is
    for (std::string& sprite : expected) {
        if (sprite.starts_with("wheel")) {
            // Replaces the last digit of the name, so "wheel_1_3 -315 130.5" becomes "wheel_1_1
            // -315 130.5". Both kinds of wheel have a prefix of the same length.
            sprite[std::string_view("wheel_1_").size()] = '1';
        }
    }
    EXPECT_THAT(scene(StateId::ZupRobot2, {360, 405}), ElementsAreArray(expected));
}

TEST(RobotFactory, RollersTurnWithTheBeltAndSirensRunAfterALoss) {
    App app(StateId::ZupRobot2);
    beginPlay(app);
    // A full turn is three pictures of 15 ticks. After 45 ticks the first one returns and fills
    // the remaining 5.
    EXPECT_THAT(watch(app, 50, [&] { return topmost(app, "wheel"); }),
                ElementsAre(Pair("wheel_2_3", 15), Pair("wheel_2_2", 15), Pair("wheel_2_1", 15),
                            Pair("wheel_2_3", 5)));
    awaitStatus(app, GameStatus::Failed);
    EXPECT_EQ(topmost(app, "wheel"), "wheel_2_1");
    // The sirens go round in four pictures of 7 ticks, 28 in all, and then begin again. Before a
    // loss they rest on siren_04.
    EXPECT_THAT(watch(app, 30, [&] { return topmost(app, "siren"); }),
                ElementsAre(Pair("siren_01", 7), Pair("siren_02", 7), Pair("siren_03", 7),
                            Pair("siren_04", 7), Pair("siren_01", 2)));
}

TEST(RobotFactory, TheGateAndTheResultLieWhereTheirLengthsAddUpOneByOne) {
    for (const engine::PixelSize size : oddShapes) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
        // The assembly game's scene lies 100 higher, so its sirens are at 93 + 100 = 193 above the
        // middle of the screen.
        for (const auto& [id, rise] :
             {std::pair{StateId::ZupRobot, 0.0F}, std::pair{StateId::ZupRobot2, 100.0F}}) {
            App app(id, {.size = size});
            const Measures m;
            beginPlay(app);
            app.tick();
            const float spot = m.W / 2 - 150 * m.s;
            for (const auto& [image, dy] : {std::pair{"siren_04", -93.0F}, {"belt4", 30.0F}}) {
                const std::vector<Drawn> pair = app.drawn(image);
                ASSERT_EQ(pair.size(), 2U);
                expectAt(pair[0], spot - 81 * m.s, m.H / 2 + (dy - rise) * m.s);
                expectAt(pair[1], spot + 81 * m.s, m.H / 2 + (dy - rise) * m.s);
            }
        }
        App app(StateId::ZupRobot, {.size = size});
        const Measures m;
        beginPlay(app);
        // A wrong verdict is the quickest way to a result, and it leaves the score at 0.
        app.tap(InspectionPlayer::button(false));
        awaitStatus(app, GameStatus::Ended);
        app.tick();
        // The two lengths are scaled one by one and then added. Writing 243 * m.s instead can
        // round to another float on an odd screen size.
        expectAt(app.drawn("bg_5").at(0), m.W / 2, m.H / 2 + 218 * m.s + 25 * m.s);
        // The best score, 0, and one play.
        const std::vector<Drawn> numbers = app.drawn("w_20x30");
        ASSERT_EQ(numbers.size(), 2U);
        expectAt(numbers[0], m.W / 2, m.H / 2 + 90 * m.s + 50 * m.s);
        expectAt(numbers[1], m.W / 2, m.H / 2 + 230 * m.s + 50 * m.s);
    }
}

TEST(RobotFactory, TheInspectionGamesRollersTurnOnlyDuringAStep) {
    App app(StateId::ZupRobot);
    beginPlay(app);
    // These idle ticks would have turned the rollers if they ran with time. The first picture
    // after the tap is still the one that follows the resting wheel_2_3.
    app.tick(20);
    app.tap(InspectionPlayer::button());
    EXPECT_THAT(watch(app, 30, [&] { return topmost(app, "wheel"); }),
                ElementsAre(Pair("wheel_2_2", 10), Pair("wheel_2_1", 4), Pair("wheel_2_3", 16)));
}

TEST(RobotFactory, TheMenusArrowsStopAtTheEndsWhereTheyHideButStillClick) {
    struct Step {
        MenuButton arrow;
        int model;
        bool previousShown, nextShown;
    };
    App app(StateId::ZupRobot);
    // The model stops at 0 and at 2. The first step clicks an arrow that is already at its end,
    // and the fourth repeats a click at the other end: both leave the model alone but still play
    // the button's sound.
    for (const Step step : {Step{ModelPrev, 0, false, true}, Step{ModelNext, 1, true, true},
                            Step{ModelNext, 2, true, false}, Step{ModelNext, 2, true, false},
                            Step{ModelPrev, 1, true, true}}) {
        app.takeEvents();
        app.click(step.arrow);
        app.tick();
        EXPECT_THAT(app.takeEvents(), ElementsAre("effect Sound/btn1.mp3"));
        EXPECT_EQ(app.drawn("robot_" + std::to_string(step.model)).size(), 7U);
        EXPECT_EQ(app.shows("menu2"), step.previousShown);
        EXPECT_EQ(app.shows("menu3"), step.nextShown);
    }
}

TEST(RobotFactory, BothGamesKeepOneRecord) {
    const TemporaryDirectory data;
    const auto resultAfter = [&](StateId id, int score) {
        // The App ends with the lambda, so the second call can know the first one's result only
        // from the data directory.
        App app(id, {.dataDir = data.path});
        const auto player = players().at(id)();
        player->start(app);
        player->playUntil(app, [=] { return App::shell().Score() == score; });
        player->loseNow(app);
        awaitStatus(app, GameStatus::Ended);
        return described(app.drawn("/number/"));
    };
    // The score, the best score and the plays.
    EXPECT_THAT(resultAfter(StateId::ZupRobot, 5),
                ElementsAre("5 360 240", "5 360 780", "1 360 920"));
    // The lower score of 3 leaves the best at the 5 reached in the other game, and the plays of
    // both are counted together.
    EXPECT_THAT(resultAfter(StateId::ZupRobot2, 3),
                ElementsAre("3 360 240", "5 360 780", "2 360 920"));
}

} // namespace
} // namespace zup::test
