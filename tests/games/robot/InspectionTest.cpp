/*
 * Plays the inspection game, in which robots move along a line and the player passes the good ones
 * and rejects the defective ones. InspectionPlayer::button() gives the button for the right
 * verdict and button(false) the one for the wrong verdict, so a case can go on safely or lose at
 * will. A right verdict scores, refills the gauge and moves the line one step, while a wrong
 * verdict or an empty gauge loses the play. Defects are random, so cases that need a certain one
 * keep judging until it stands on the spot.
 */
#include "games/robot/RobotSprites.h"
#include "players/RobotPlayers.h"
#include "services/Bridges.h"

#include <gmock/gmock.h>

#include <set>

namespace zup::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum SlotType;

// The places at 720 by 1280. Cases on other screen shapes work them out from Measures or ask the
// play.
constexpr Point spot{210, 690};
constexpr Point passButton{125, 1155};
constexpr Point rejectButton{595, 1155};

ZupRobotPlay& game() {
    return App::game<ZupRobotPlay>();
}

// The reference is to whichever robot is on the spot now. After a verdict another one is current,
// so it has to be fetched again.
const LineToy& currentToy() {
    return game().Toys()[game().Current()];
}

void playTo(App& app, int score) {
    InspectionPlayer().playUntil(app, [=] { return game().Score() == score; });
}

TEST(Inspection, TheGaugeDrainsFasterThroughEveryTier) {
    // The last score of each tier, and its drain.
    const std::map<int, float> drains{{9, 4.5F},    {19, 6},   {29, 7.5F},   {39, 9},
                                      {49, 10.5F},  {59, 12},  {69, 13.5F},  {79, 15},
                                      {89, 16.5F},  {99, 18},  {119, 19.5F}, {139, 21},
                                      {159, 22.5F}, {179, 24}, {199, 25.5F}, {999, 27}};
    App app(StateId::ZupRobot);
    beginPlay(app);
    // The gauge stays full, however long the wait, until the first verdict has been given.
    app.tick(200);
    EXPECT_EQ(game().Gauge(), 500);
    for (int score = 1; score <= 225; ++score) {
        playTo(app, score);
        app.tick();
        // lower_bound finds the first tier whose last score is not below this one: score 9 gives
        // 4.5, score 10 goes on to the key 19 and gives 6. The start from 500 shows that each
        // verdict has refilled the gauge.
        ASSERT_EQ(game().Gauge(), 500 - drains.lower_bound(score)->second) << score;
    }
    EXPECT_EQ(app.digits("w_75x114"), "225");
    // One tick has already run since the last verdict, hence the 1. At a drain of 27 the gauge
    // lasts 500 / 27 = 18.5 ticks, so it is empty in the 19th.
    EXPECT_EQ(1 + app.tickUntil([] { return game().IsLost(); }), 19);
}

TEST(Inspection, NewDefectsJoinAtScoresTenAndTwenty) {
    App app(StateId::ZupRobot);
    std::map<SlotType, int> firstDealtAt;
    beginPlay(app);
    // Defects are dealt at random, so many plays are needed for each kind to turn up at the lowest
    // score that allows it.
    for (int play = 0; play < 250; ++play) {
        // The first two robots of a play are good.
        EXPECT_TRUE(game().ChkToyState(0) && game().ChkToyState(1));
        while (game().Score() < 22) {
            app.tap(InspectionPlayer::button());
            for (const LineToy& toy : game().Toys()) {
                for (const SlotType type : {toy.headType, toy.armType, toy.legType}) {
                    // The first sighting stores the current score, and later ones can only lower
                    // it, since each play begins again from 0. The line is looked at after a tap,
                    // so 1 is the lowest score that can be noted.
                    int& first = firstDealtAt.try_emplace(type, game().Score()).first->second;
                    first = std::min(first, game().Score());
                }
            }
        }
        // The loss and the replay carry on with the same random numbers, so the next play deals
        // other robots than this one.
        InspectionPlayer().loseNow(app);
        awaitStatus(app, GameStatus::Ended);
        app.click(MenuButton::Replay);
        awaitStatus(app, GameStatus::Playing);
    }
    const std::map<SlotType, int> expected{{Own, 1},          {OtherModel, 1},   {ArmOnHead, 10},
                                           {LegOnHead, 10},   {BothSwapped, 10}, {LeftSwapped, 20},
                                           {RightSwapped, 20}};
    EXPECT_EQ(firstDealtAt, expected);
}

TEST(Inspection, TheSameSeedDealsTheSameRobots) {
    App app(StateId::ZupRobot);
    beginPlay(app);
    Events defective;
    for (int score = 0; score < 50; ++score) {
        if (!game().ChkToyState(game().Current())) {
            std::ostringstream line;
            line << score << ": " << currentToy().headImage << ' ' << currentToy().armImage << ' '
                 << currentToy().legImage;
            defective.push_back(line.str());
        }
        app.tap(InspectionPlayer::button());
    }
    // The place in the line, then the head, arm and leg images.
    EXPECT_THAT(defective,
                ElementsAre("6: 17 2 4", "7: 9 2 4", "9: 1 2 12", "15: 17 2 4", "18: 1 10 4",
                            "20: 4 2 4", "30: 1 10 4", "34: 1 2 2", "36: 1 2 2", "37: 1 4 4",
                            "38: 1 2 20", "40: 1 4 4", "48: 17 2 4"));
}

TEST(Inspection, TheLineMovesOneStepAVerdictHoweverFastTheTaps) {
    App app(StateId::ZupRobot, {.size = screen3x4});
    beginPlay(app);
    for (int verdict = 0; verdict < 25; ++verdict) {
        // Waits of 0 to 3 ticks are shorter than the 15 of a step, so the taps come while the line
        // is still moving.
        app.tick(verdict % 4);
        app.tap(InspectionPlayer::button());
    }
    EXPECT_EQ(app.take("effect"), Events(25, "effect Sound/btn1.mp3"));
    // The last verdict starts a step of full length, even though the steps before it were cut
    // short.
    EXPECT_EQ(app.tickUntil([] { return !game().LineMoving(); }), 15);
    EXPECT_EQ(currentToy().x, 360 - 112.5F);

    std::set<float> places;
    for (const LineToy& toy : game().Toys()) {
        // Places in whole steps from the current robot, 150 * 0.75 = 112.5 each. Ten different
        // whole numbers show that the hurried steps left no gap and put no two robots in one
        // place.
        places.insert((toy.x - currentToy().x) / 112.5F);
    }
    EXPECT_THAT(places, ElementsAre(-3, -2, -1, 0, 1, 2, 3, 4, 5, 6));

    // A wrong verdict in mid-step puts the robot that it was about on the spot.
    app.tap(InspectionPlayer::button());
    app.tick(4);
    app.tap(InspectionPlayer::button(false));
    EXPECT_TRUE(currentToy().wrong && !game().LineMoving());
    EXPECT_EQ(currentToy().x, 360 - 112.5F);
}

struct Defect {
    std::string name;
    // Points to the head, arm or leg type of a robot, so one test body can check whichever slot
    // the case is about.
    SlotType LineToy::*slot;
    SlotType type;
    Events blinking; ///< "x" stands for either of the other models
};

class InspectionDefect : public testing::TestWithParam<Defect> {};

// clang-format off
INSTANTIATE_TEST_SUITE_P(Each, InspectionDefect, testing::Values(
    Defect{"otherHead", &LineToy::headType, OtherModel,   {"robot_x_1 0 -67"}},
    Defect{"armOnHead", &LineToy::headType, ArmOnHead,    {"robot_1_2 0 -70 upside down"}},
    Defect{"legOnHead", &LineToy::headType, LegOnHead,    {"robot_1_4 0 -55 upside down"}},
    Defect{"otherArms", &LineToy::armType,  OtherModel,   {"robot_x_2 -44 6", "robot_x_3 44 6"}},
    Defect{"leftArm",   &LineToy::armType,  LeftSwapped,  {"robot_1_4 -45 -9"}},
    Defect{"rightArm",  &LineToy::armType,  RightSwapped, {"robot_1_4 45 -9"}},
    Defect{"bothArms",  &LineToy::armType,  BothSwapped,  {"robot_1_4 -45 -9", "robot_1_4 45 -9"}},
    Defect{"otherLegs", &LineToy::legType,  OtherModel,   {"robot_x_4 -16 55", "robot_x_4 16 55"}},
    Defect{"leftLeg",   &LineToy::legType,  LeftSwapped,  {"robot_1_2 -16 42"}},
    Defect{"rightLeg",  &LineToy::legType,  RightSwapped, {"robot_1_3 16 42"}},
    Defect{"bothLegs",  &LineToy::legType,  BothSwapped,  {"robot_1_2 -16 42", "robot_1_3 16 42"}}),
    [](const auto& info) { return info.param.name; });
// clang-format on

TEST_P(InspectionDefect, PassingItLosesAndItAloneBlinks) {
    App app(StateId::ZupRobot);
    // Model 1 has a neighbour on either side, so a part of another model can come from 0 or from
    // 2.
    app.click(MenuButton::ModelNext);
    beginPlay(app);
    // Gives right verdicts until the robot on the spot has the wanted defect and its other two
    // slots are its own. A second defect would blink as well and spoil the comparison.
    app.tickUntil([&] {
        app.tap(InspectionPlayer::button());
        const LineToy& toy = currentToy();
        const std::array types{toy.headType, toy.armType, toy.legType};
        return toy.*GetParam().slot == GetParam().type && std::ranges::count(types, Own) == 2;
    });
    app.takeEvents();
    app.tap(passButton);
    EXPECT_THAT(app.takeEvents(), ElementsAre("pause", "effect Sound/fail.mp3"));

    app.tick(15);
    // After 15 ticks the robot is still drawn whole. In the next tick the faulty parts are hidden,
    // and what is missing then is what blinks.
    Events blinking = robotAt(app, spot);
    EXPECT_EQ(blinking.size(), 7U);
    app.tick();
    const Events good{"robot_1_1 0 -67", "robot_1_2 -44 6", "robot_1_3 44 6", "robot_1_4 -16 55",
                      "robot_1_4 16 55", "robot_1_0 0 0",   "robot_1_6 0 -2"};
    // Both pictures are checked: the parts that stay must belong to a good robot, and those that
    // vanish must be the ones the case names.
    EXPECT_THAT(robotAt(app, spot), testing::IsSubsetOf(good));
    for (const std::string& steady : robotAt(app, spot)) {
        std::erase(blinking, steady);
    }
    for (std::string& part : blinking) {
        char& model = part[std::string_view("robot_").size()];
        // The character after "robot_" is the model. Anything but the robot's own 1 becomes 'x',
        // because chance decides which of the other two it is.
        model = model == '1' ? '1' : 'x';
    }
    EXPECT_EQ(blinking, GetParam().blinking);
}

TEST(Inspection, ArmsInTheLegPlacesHangFromTheMiddleOfTheScreen) {
    for (const engine::PixelSize size : oddShapes) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
        App app(StateId::ZupRobot, {.size = size});
        const Measures m;
        beginPlay(app);
        app.tickUntil([&] {
            app.tap(InspectionPlayer::button());
            const LineToy& toy = currentToy();
            return toy.legType == BothSwapped && toy.armType == Own && toy.headType == Own;
        });
        app.tap(game().JudgeButton(Verdict::Passed).pos);
        app.tick();
        const float x = currentToy().x;
        const Point body{x, m.H / 2 + 50 * m.s};
        std::vector<Drawn> parts = app.drawn("/robot/robot_0_");
        // The neighbours on the line have the same model but stand 150 * m.s away, so a distance
        // of 50 keeps the current robot's parts alone.
        std::erase_if(parts, [&](const Drawn& part) { return std::abs(part.at.x - x) > 50 * m.s; });
        // Head, the two arms, the two arms in the leg places, body and face.
        ASSERT_EQ(parts.size(), 7U);
        expectAt(parts[1], body.x - 44 * m.s, body.y + 6 * m.s);
        // 92 is the body's 50 below the middle plus the 42 by which such an arm hangs lower. It is
        // scaled as one length, whereas body.y + 42 * m.s could round differently.
        expectAt(parts[3], body.x - 16 * m.s, m.H / 2 + 92 * m.s);
        expectAt(parts[4], body.x + 16 * m.s, m.H / 2 + 92 * m.s);
    }
}

TEST(Inspection, ARejectedGoodRobotOnlyShowsItsFaceAndIsJudgedAgainAfterAContinue) {
    App app(StateId::ZupRobot);
    app.allowContinue();
    beginPlay(app);
    app.tap(passButton);
    app.tick(20);
    app.tap(rejectButton);
    // In the 16th tick faulty parts would be hidden. Seven sprites are still there, and only the
    // face differs from that of a passed robot.
    app.tick(16);
    const Events rejected{"robot_0_1 0 -67",  "robot_0_2 -44 6", "robot_0_3 44 6",
                          "robot_0_4 -16 55", "robot_0_4 16 55", "robot_0_0 0 0",
                          "robot_0_7 0 -2"};
    EXPECT_EQ(robotAt(app, spot), rejected);

    app.tickUntil([] { return game().ContinueMenuShown(); });
    app.click(MenuButton::Yes);
    app.press(passButton); // the video takes this finger's lift
    app.answer("getViewVideoStatus", ViewRewarded);
    app.tick();
    EXPECT_EQ(app.digits("w_99x152"), "3");
    // Long enough for the countdown and many ticks of play. The gauge is full again and waits for
    // a verdict, as at the start of a play.
    app.tick(300);
    EXPECT_EQ(robotAt(app, spot), rejected);
    EXPECT_FALSE(currentToy().wrong);
    EXPECT_EQ(game().Gauge(), 500);

    app.tap(passButton);
    app.tick();
    // The same robot is now passed and scores, which shows that it was good and had stayed on the
    // spot.
    EXPECT_EQ(game().Score(), 2);
    EXPECT_EQ(game().Gauge(), 495.5F);
}

TEST(Inspection, TheGaugeShrinksLeftwardsAndBlinksWhenItHasLostThePlay) {
    App app(StateId::ZupRobot);
    beginPlay(app);
    app.tap(passButton);
    app.tick(40);
    EXPECT_THAT(described(app.drawn("time_bar")),
                ElementsAre("time_bar1 360 892", "time_bar2 270 892"));
    EXPECT_EQ(app.drawn("time_bar2").at(0).source, (Rect{0, 0, 320, 38}));

    app.takeEvents();
    // 500 / 4.5 = 111.1, so the gauge is empty in the 112th tick after the verdict.
    EXPECT_EQ(40 + app.tickUntil([] { return game().IsLost(); }), 112);
    EXPECT_THAT(app.takeEvents(), ElementsAre("pause", "effect Sound/fail.mp3"));
    // No verdict was given, so the robot is not marked, and it is the gauge that blinks in its
    // place.
    EXPECT_FALSE(currentToy().wrong);
    EXPECT_TRUE(app.shows("siren_01"));
    app.tick(15);
    EXPECT_FALSE(app.shows("time_bar"));
    app.tick();
    EXPECT_THAT(described(app.drawn("time_bar")), ElementsAre("time_bar1 360 892"));
}

TEST(Inspection, TheFlashFadesOverFourTicksAndASecondPressDoesNotRestartIt) {
    App app(StateId::ZupRobot);
    beginPlay(app);
    std::vector<int> opacities;
    for (int tick = 0; tick < 8; ++tick) {
        // The second tap comes while the flash is still fading. Were it to start anew, another 205
        // would follow.
        if (tick == 0 || tick == 2) {
            app.tap(passButton);
        }
        app.tick();
        for (const Drawn& flash : app.drawn("belt5")) {
            opacities.push_back(flash.opacity);
        }
    }
    // The flash loses 50 a tick from 255, and after 55 it is no longer drawn.
    EXPECT_THAT(opacities, ElementsAre(205, 155, 105, 55));
}

TEST(Inspection, TheBackKeyPausesOnlyARunningPlay) {
    App app(StateId::ZupRobot);
    app.click(MenuButton::Play);
    app.takeEvents();
    app.back();
    // During the countdown neither the back key nor a verdict has an effect, not even a wrong one.
    app.tap(rejectButton);
    awaitStatus(app, GameStatus::Playing);
    EXPECT_THAT(app.takeEvents(), IsEmpty());

    app.tap(passButton);
    app.tick(2);
    // Taken in the middle of a step, so a line that went on moving during the pause would show.
    const Events line = described(app.drawn("/robot/robot_"));
    app.takeEvents();
    app.back();
    app.tick(200);
    EXPECT_EQ(described(app.drawn("/robot/robot_")), line);
    // Two ticks at 4.5 were taken off before the pause, and the 200 during it took nothing.
    EXPECT_EQ(game().Gauge(), 491);
    EXPECT_THAT(described(app.drawn("/pause.hig")), ElementsAre("pause 360 540"));
    app.back();
    app.back();
    app.tap(rejectButton); // would be wrong, but only resumes
    EXPECT_THAT(app.takeEvents(), ElementsAre("pause", "resume", "pause", "resume"));

    app.tap(rejectButton);
    app.takeEvents();
    app.back();
    // Back after the loss neither pauses the play nor adds an event.
    app.tick(81);
    EXPECT_EQ(game().Status(), GameStatus::Failed);
    EXPECT_THAT(app.takeEvents(), IsEmpty());
}

TEST(Inspection, ALossWithoutAnOfferPreparesAVideoOnlyWhenNoneIsReady) {
    const std::string asked = "host getAdVideoStatus";
    const std::string banner = "host BottomAdBannerOn";
    struct Case {
        int playCount, video;
        Events calls;
    };
    // The order of the calls counts. With the answer 0 the status is asked for twice and then
    // isAdVideoPlayable is called, while a ready video is asked for once. The banner comes last in
    // both.
    for (const Case& test : {Case{3, 0, {asked, asked, "host isAdVideoPlayable", banner}},
                             Case{0, VideoReady, {asked, banner}}}) {
        App app(StateId::ZupRobot);
        game().Record().playCount = test.playCount;
        app.answer("getAdVideoStatus", test.video);
        beginPlay(app);
        app.tap(rejectButton);
        awaitStatus(app, GameStatus::Ended);
        EXPECT_EQ(app.take("host"), test.calls);
    }
}

TEST(Inspection, AButtonHeldIntoTheResultJudgesTheNextPlaysFirstPress) {
    App app(StateId::ZupRobot);
    beginPlay(app);
    app.tap(rejectButton);
    app.press(passButton);
    awaitStatus(app, GameStatus::Ended);
    // The play has ended when the finger lifts, so the button stays pressed.
    app.lift(passButton);
    app.click(MenuButton::Replay);
    awaitStatus(app, GameStatus::Playing);
    // The new play draws the button as still pressed. The press that follows scores at once,
    // without waiting for its lift.
    EXPECT_EQ(app.drawn("/pass.hig").size(), 1U);
    app.press(passButton);
    EXPECT_EQ(game().Score(), 1);
}

} // namespace
} // namespace zup::test
