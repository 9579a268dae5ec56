/*
 * Plays the assembly game, in which the player taps parts onto a robot on a belt to match the
 * order on a card. The cases reach a running play with beginPlay, send taps through tapButtons or
 * let AssemblyPlayer build whole robots, and then read the order, the robot and the sprites. A
 * robot is judged when the belt has carried it 500, which takes 250 ticks at the starting speed of
 * 2, and either a new one follows or the play is lost.
 */
#include "games/robot/RobotSprites.h"
#include "players/RobotPlayers.h"

#include <gmock/gmock.h>

namespace zup::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Where the card's robot and the one on the belt end up at 720 by 1280. The part positions in the
// cases are offsets from these points.
constexpr Point card{360, 233};
constexpr Point spot{210, 590};

ZupRobot2Play& game() {
    return App::game<ZupRobot2Play>();
}

// The score has to be below the target when this is called, as the wait is for an exact value.
void playTo(App& app, int score) {
    AssemblyPlayer().playUntil(app, [=] { return game().Score() == score; });
}

/// Taps part buttons, numbered row by row.
void tapButtons(App& app, std::initializer_list<int> buttons) {
    for (const int button : buttons) {
        // There are four buttons to a row, 150 apart both ways: button 7 is in row 1 and column 3,
        // at (585, 1040).
        const int row = button / 4;
        app.tap(
            {static_cast<float>(135 + 150 * (button % 4)), static_cast<float>(890 + 150 * row)});
    }
}

/// The models of the order's head, left and right arm, and left and right leg.
std::string orderedModels() {
    std::string models;
    for (const int part : game().Order().parts) {
        // Parts are numbered in steps of eight for each model, so 3 gives model 0, 9 gives model 1
        // and 20 gives model 2.
        models += std::to_string(part / 8);
    }
    return models;
}

TEST(Assembly, OrdersMixMoreThroughEveryTierWhileTheBeltSpeedsUp) {
    App app(StateId::ZupRobot2);
    beginPlay(app);
    std::string orders;
    for (int score = 0; score < 70; ++score) {
        orders += orderedModels() + ' ';
        // The body's number is one below that of the same model's head: head 9 goes with body 8.
        EXPECT_EQ(game().Assembled().body, game().Order().parts[0] - 1);
        const auto started = app.ticks;
        playTo(app, score + 1);
        // Accepts the whole number of ticks that the belt needs for 500, rounded up. At score 3
        // the speed is 2.21, and 500 / 2.21 = 226.2, so the middle is 226.7 and only 227 fits.
        EXPECT_NEAR(static_cast<double>(app.ticks - started), 500 / (2 + 0.07 * score) + 0.5,
                    0.501);
    }
    // Ten orders a line.
    EXPECT_EQ(orders, "00000 11111 11111 11100 22222 11111 00000 11100 00000 22222 "
                      "12211 02200 11111 00000 22200 22222 22222 22222 22211 00000 "
                      "00000 10022 00000 22222 22222 12222 00000 20022 21122 11111 "
                      "22222 21122 22200 11111 22222 01212 00022 22211 12200 00022 "
                      "22211 21001 02200 00000 22211 11120 21122 11111 11111 22222 "
                      "02212 11122 20022 22210 00012 00021 22222 11120 11120 02111 "
                      "22222 22201 22222 20111 22222 10011 22222 02111 11111 11111 ");
    // Seventy robots built without one event: fitting parts and finishing a robot make no sound.
    EXPECT_THAT(app.takeEvents(), IsEmpty());
    EXPECT_THAT(described(app.drawn("w_20x30")), ElementsAre("7 668 25", "0 690 25"));
}

TEST(Assembly, PartsGoOnInOrderOnTheLiftAndOnlyWhileTheBeltRuns) {
    App app(StateId::ZupRobot2);
    app.click(MenuButton::Play);
    // A tap during the countdown must not fit the head. The taps on arms and legs afterwards come
    // out of order, and the press on the head button does not count before its lift, so the step
    // is still 0.
    tapButtons(app, {0});
    awaitStatus(app, GameStatus::Playing);
    tapButtons(app, {1, 2, 3});
    app.press({135, 890});
    EXPECT_EQ(game().AssemblyStep(), 0U);

    app.takeEvents();
    // A row stands for a model and a column for a part, the last column serving both legs. Button
    // 4 is the head of model 1, part 9. The taps on 0 and 2 come when a left arm is due and are
    // ignored, then button 9 gives 16 + 2 = 18. The last two taps find the robot complete.
    tapButtons(app, {4, 0, 2, 9, 3, 2, 11, 7, 3, 0});
    EXPECT_THAT(game().Assembled().parts, ElementsAre(9, 18, 3, 20, 12));
    EXPECT_THAT(app.takeEvents(), IsEmpty());
}

TEST(Assembly, APartFittedAtTheLastMomentCounts) {
    App app(StateId::ZupRobot2);
    beginPlay(app);
    tapButtons(app, {0, 1, 2, 3});
    // One tick short of the 250 that the belt takes, so the second leg is fitted just before the
    // judgement.
    app.tick(249);
    tapButtons(app, {3});
    app.tick();
    EXPECT_EQ(game().Score(), 1);
    // The next robot stands at its starting place, 210 + 500, in the same tick as the point is
    // given.
    EXPECT_EQ(game().Assembled().x, 710);
}

TEST(Assembly, AWrongPartOrAMissingOneLosesAndBlinksOnTheCard) {
    struct Case {
        std::initializer_list<int> buttons;
        Events onBelt;
        Events onCard;
        // How many of the card's seven sprites stay visible while the faulty parts are blinked
        // off: six with one wrong leg, four with an arm and two legs missing.
        std::size_t steady;
    };
    const auto check = [](const Case& test) {
        App app(StateId::ZupRobot2);
        beginPlay(app);
        tapButtons(app, test.buttons);
        EXPECT_EQ(app.tickUntil([] { return game().IsLost(); }), 250);
        EXPECT_THAT(app.takeEvents(), ElementsAre("pause", "effect Sound/fail.mp3"));
        // In the second case the right arm is the next part due, so this tap would fit it if a
        // lost play still took parts.
        tapButtons(app, {2});
        app.tick(15);
        EXPECT_EQ(robotAt(app, spot), test.onBelt);
        EXPECT_EQ(robotAt(app, card), test.onCard);
        // The blink hides the parts in the 16th tick after the loss. After 15 ticks they are still
        // there.
        app.tick();
        EXPECT_EQ(robotAt(app, card).size(), test.steady);
    };
    check({{0, 1, 2, 3, 7},
           {"robot_0_1 0 -67", "robot_0_2 -44 6", "robot_0_3 44 6", "robot_0_4 -16 55",
            "robot_1_4 16 55", "robot_0_0 0 0", "robot_0_5 0 -2"},
           {"robot_0_1 0 -67", "robot_0_2 -44 6", "robot_0_3 44 6", "robot_0_4 -16 55",
            "robot_0_4 16 55", "robot_0_0 0 0", "robot_0_5 0 -2"},
           6});
    check({{0, 1},
           {"robot_0_1 0 -67", "robot_0_2 -44 6", "robot_0_0 0 0", "robot_0_5 0 -2"},
           {"robot_0_1 0 -67", "robot_0_2 -44 6", "robot_0_3 45 -6", "robot_0_4 -16 55",
            "robot_0_4 16 55", "robot_0_0 0 0", "robot_0_5 0 -2"},
           4});
}

TEST(Assembly, TheCardsPartsArePlacedFromTheTopEdgeEachOnItsOwn) {
    for (const engine::PixelSize size : oddShapes) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
        App app(StateId::ZupRobot2, {.size = size});
        const Measures m;
        beginPlay(app);
        app.tick();
        // The card's head, arms, legs, body and face, then the bare body on the belt.
        const std::vector<Drawn> steady = app.drawn("/robot/robot_");
        ASSERT_EQ(steady.size(), 9U);
        // Each height is the card's centre at 233 plus the part's offset, summed before it is
        // scaled: the head is at 233 - 67 = 166 and the legs at 233 + 55 = 288.
        const std::array<Point, 7> card{{{m.W / 2, 166 * m.s},
                                         {m.W / 2 - 44 * m.s, 239 * m.s},
                                         {m.W / 2 + 44 * m.s, 239 * m.s},
                                         {m.W / 2 - 16 * m.s, 288 * m.s},
                                         {m.W / 2 + 16 * m.s, 288 * m.s},
                                         {m.W / 2, 233 * m.s},
                                         {m.W / 2, 231 * m.s}}};
        for (std::size_t part = 0; part < card.size(); ++part) {
            expectAt(steady[part], card[part].x, card[part].y);
        }
        // The bare body fails the check, and every part of the card blinks, an arm higher up.
        awaitStatus(app, GameStatus::Failed);
        app.tick();
        const std::vector<Drawn> blinking = app.drawn("/robot/robot_");
        ASSERT_EQ(blinking.size(), 9U);
        // A blinking arm is 6 above the card's centre instead of 6 below it, and 45 from the
        // middle instead of 44.
        expectAt(blinking[1], m.W / 2 - 45 * m.s, 227 * m.s);
        expectAt(blinking[2], m.W / 2 + 45 * m.s, 227 * m.s);
    }
}

TEST(Assembly, AContinueBringsAFreshRobotAtTheOldSpeedAndReleasesAHeldButton) {
    App app(StateId::ZupRobot2);
    app.allowContinue();
    beginPlay(app);
    playTo(app, 3);
    // Leaves a head on the robot and a finger on another button, two things that the continue has
    // to clear.
    tapButtons(app, {0});
    app.press({285, 890});
    app.continueAfterVideo();

    EXPECT_EQ(app.digits("w_99x152"), "3");
    EXPECT_EQ(app.drawn("/unit/").size(), 12U);
    // Just the body and the face, so the head fitted before the loss has gone.
    EXPECT_EQ(robotAt(app, {710, 590}).size(), 2U);
    EXPECT_THAT(game().Order().slotState, testing::Each(SlotState::Unmarked));
    // The score of 3 still counts for the speed: 2 + 0.07 * 3 = 2.21.
    EXPECT_FLOAT_EQ(game().BeltSpeed(), 2.21F);
    playTo(app, 4);
}

TEST(Assembly, TheNextPlayStartsSlowOnTheLastOrdersModelWithNoButtonHeld) {
    App app(StateId::ZupRobot2);
    beginPlay(app);
    // The new play's order must come from model 2, which differs from the model 0 that a new App
    // begins with.
    AssemblyPlayer().playUntil(app, [] { return orderedModels().starts_with('2'); });
    app.press({135, 890});
    app.tickUntil([&] {
        app.back(); // does nothing in any status
        return game().Popup() == PopupKind::Result;
    });
    EXPECT_EQ(app.take("pause").size(), 1U);

    app.click(MenuButton::ToMenu);
    app.tick();
    EXPECT_EQ(app.drawn("robot_2_").size(), 7U);
    beginPlay(app);
    EXPECT_EQ(orderedModels(), "22222");
    EXPECT_EQ(game().BeltSpeed(), 2);
    // Twelve plain buttons, so the one held through the loss is no longer drawn as pressed.
    EXPECT_EQ(app.drawn("/unit/").size(), 12U);
}

} // namespace
} // namespace zup::test
