/*
 * Plays the diet game tick by tick and checks what a player would see and hear: the pig's state,
 * the sprites drawn, the score and the sounds recorded as events. The first test goes through a
 * whole play with a DietPlayer; the others start from a DietStage, hang blocks on or near the pig
 * and tick. Reading the events also empties them, so tests drop earlier ones before the step they
 * check. Many tick counts follow from a hit, which gives 75 stunned ticks within 200 untouchable
 * ones.
 */
#include "games/diet/DietStage.h"
#include "players/DietPlayer.h"

#include <gmock/gmock.h>

#include <sstream>

namespace zup::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum DietBlockType;
using enum DietStage::Pace;
using enum ZupDietPlay::PlayButton;

const std::string fail = "effect Sound/fail.mp3";
const std::string item = "effect Sound/item.mp3";

std::string nameOf(const Drawn& sprite) {
    return std::filesystem::path(sprite.texture->name).stem();
}

/// The pig's sprites, as in "w1_4 0,7 mirrored", with offsets from its centre.
std::string pigOn(const DietStage& stage) {
    std::ostringstream text;
    for (const Drawn& sprite : stage.app.drawn("/char/")) {
        // The separator waits until something has been written, so a pig that is not drawn gives
        // an empty text.
        text << (text.tellp() > 0 ? " + " : "") << nameOf(sprite) << ' '
             << sprite.at.x - stage.pig.x << ',' << sprite.at.y - stage.pig.y
             << (sprite.flipX ? " mirrored" : "");
    }
    return text.str();
}

TEST(Diet, APlayRunsFromTheMenuToTheResultAndIntoAReplay) {
    App app(StateId::ZupDiet);
    const auto& game = App::game<ZupDietPlay>();
    EXPECT_EQ(app.drawn("bg0_2").size(), 8U);
    DietPlayer player;
    player.start(app);
    const float waitingAt = game.SlowBlocks()[0].y;
    app.tick(20);
    EXPECT_EQ(game.SlowBlocks()[0].y, waitingAt);

    player.playUntil(app, [&] { return game.Wave() > 12 && game.Player().fatness == Pig::thin; });
    player.loseNow(app);
    const std::string score = std::to_string(game.Score());
    EXPECT_GT(game.Score(), 10);
    // The digits of the rising points share this font and come before the score, one for each plus
    // sign: with two on screen, "1157" means a score of 57.
    EXPECT_EQ(app.digits("b_21x33").substr(app.drawn("/plus").size()), score);
    app.tickUntil([&] { return game.Popup() == PopupKind::Result; });
    EXPECT_EQ(app.digits("b_43x66"), score);
    EXPECT_EQ(app.digits("b_25x39"), score + "1");
    EXPECT_FALSE(app.shows("/char/"));

    app.click(MenuButton::Replay);
    app.tick();
    EXPECT_EQ(app.digits("b_21x33"), "0");
    EXPECT_EQ(game.Player().x, 360);
    EXPECT_TRUE(app.shows("char/w2_0") && !game.Invincible());
    player.playUntil(app, [&] { return game.Score() > 0; });
    EXPECT_THAT(app.take("missing"), IsEmpty());
}

TEST(Diet, FoodFattensAndDumbbellsSlim) {
    struct Step {
        DietBlockType meets;
        std::string sound;
        int fatness;
        float width, speed, y;
        bool invincible;
    };
    DietStage stage;
    // The steps build on each other: fatness goes 2, 1, 0, stays 0, then 1 and 2. Slim on a thin
    // pig still sounds but changes nothing and gives no invincibility.
    for (const Step& step :
         {Step{Slim, item, 1, 40, 4, 955, true}, Step{Slim, item, 0, 30, 5, 955, true},
          Step{Slim, item, 0, 30, 5, 955, false}, Step{BigFood, fail, 1, 40, 4, 955, true},
          Step{Food, fail, 2, 50, 3, 944, true}}) {
        stage.feed(step.meets);
        const Pig& pig = stage.pig;
        EXPECT_EQ(std::tuple(pig.fatness, pig.width, pig.speed, pig.y, stage.game.Invincible()),
                  std::tuple(step.fatness, step.width, step.speed, step.y, step.invincible));
        EXPECT_THAT(stage.app.takeEvents(), ElementsAre(step.sound));
        EXPECT_EQ(stage.app.drawn("/bg" + std::to_string(step.fatness) + "_").size(), 2U + 8U);
        // Outlasts the 200 untouchable ticks, or the next block would pass through the pig.
        stage.app.tick(201);
    }

    // Falls at x 0, away from the pig, to show whether the sky still moves after the death.
    const DietBlock& falling = stage.stream(Fast)[0] = {.active = true, .fallSpeed = 9};
    stage.feed(Food);
    EXPECT_THAT(stage.app.takeEvents(), ElementsAre("pause", fail));
    for (int tick = 0; tick < 40; ++tick) {
        stage.app.tick();
        // Three frames of ten ticks repeat: ticks 0 to 9 show death_0, and so do 30 to 39.
        ASSERT_EQ(pigOn(stage), "death_" + std::to_string(tick / 10 % 3) + " 0,25");
    }
    // One step of 9 in the fatal tick, and none in the 40 ticks after it.
    EXPECT_EQ(falling.y, 9);
}

TEST(Diet, TouchingIsStrictAndScalesWithTheScreen) {
    DietStage stage(Pig::fat, {.size = screen3x4});
    // Half the fat pig's width of 50 and half a coin's 32 make 41, which is 30.75 at a scale of
    // 0.75. At exactly that distance the two do not touch; a quarter of a pixel nearer they do.
    for (const auto& [offset, touches] : {std::pair{Point{30.75F, 0}, false},
                                          {{-30.5F, 0}, true},
                                          {{0, -34.5F}, false},
                                          {{30.5F, 34.25F}, true}}) {
        const DietBlock& coin = stage.hang(Gold, offset);
        stage.app.tick();
        EXPECT_EQ(coin.collected, touches) << offset.x << ", " << offset.y;
    }
}

TEST(Diet, AHitStunsThenBlinksAndNothingTouchesThePigMeanwhile) {
    DietStage stage(Pig::thin);
    stage.app.press(stage.at(Right));
    stage.feed(Food);
    // Read after the hit, because the held button still moves the pig in that tick.
    const float hitAt = stage.pig.x;
    // Wide enough to cover the pig wherever it walks, so only the invincibility keeps the score at
    // 0.
    stage.hang(Gold).width = 2000;
    for (int count = 0; count < 75; ++count) {
        stage.app.tick();
        ASSERT_EQ(stage.pig.x, hitAt);
        ASSERT_EQ(pigOn(stage), "w1_4 0,7 mirrored + w1_4_1 -30,-55");
    }
    for (int count = 75; count < 200; ++count) {
        stage.app.tick();
        // The button held since before the hit moves the pig again without a new press.
        ASSERT_GT(stage.pig.x, hitAt);
        // Blinking starts with the hidden half: 75 % 30 is 15, so counts 75 to 89 draw nothing and
        // 90 to 104 draw the pig.
        ASSERT_EQ(stage.app.drawn("/char/").size(), count % 30 < 15 ? 1U : 0U) << count;
    }
    EXPECT_EQ(stage.game.Score(), 0);
    stage.app.tick();
    EXPECT_EQ(stage.game.Score(), 1);
}

TEST(Diet, EachStreamLandsOneBlockInATickSlowFirst) {
    DietStage stage(Pig::thin);
    stage.hang(Gold);
    stage.feed(Gold);
    EXPECT_EQ(stage.game.Score(), 1);

    stage.hang(Gold, {}, Fast);
    // The second slow coin, left over from the tick before, lands together with the fast one: 1 +
    // 2 = 3.
    stage.app.tick();
    EXPECT_EQ(stage.game.Score(), 3);

    stage.app.takeEvents();
    stage.hang(Food, {}, Fast);
    stage.feed(Gold);
    EXPECT_THAT(stage.app.takeEvents(), ElementsAre(item, fail));

    stage.app.tick(ZupDietPlay::invincibilityEnd);
    stage.hang(Food, {}, Fast);
    // The slow food fattens the plump pig, and the fast one kills it in the same tick:
    // invincibility gained from one stream does not cover the other until the next tick.
    stage.feed(Food);
    EXPECT_THAT(stage.app.takeEvents(), ElementsAre(fail, "pause", fail));
    EXPECT_EQ(stage.game.Status(), GameStatus::Failed);
}

TEST(Diet, ThePressChoosesTheWayUntilTheLiftOrTheEdge) {
    DietStage stage(Pig::fat, {.size = screen3x4});
    stage.app.press(stage.at(Left));
    // Sliding onto Right changes which button looks pressed, but not the walk: ten ticks at speed
    // 3 lead from 360 to 330.
    stage.app.move(stage.at(Right));
    stage.app.move(stage.at(Right));
    stage.app.tick(10);
    EXPECT_EQ(stage.pig.x, 330);
    EXPECT_TRUE(stage.game.ButtonFor(Right).pressed && !stage.game.ButtonFor(Left).pressed);
    stage.app.lift(stage.at(Right));
    stage.app.tick(10);
    EXPECT_EQ(stage.pig.x, 330);

    // The pig stops half its scaled width from the side: 25 * 0.75 = 18.75, and 720 - 18.75 =
    // 701.25. The 300 ticks could cover 900, so it is the edge that ends the walk.
    for (const auto& [button, edge] : {std::pair{Left, 18.75F}, {Right, 701.25F}}) {
        stage.app.press(stage.at(button));
        stage.app.tick(300);
        stage.app.lift(stage.at(button));
        EXPECT_EQ(stage.pig.x, edge);
    }
}

TEST(Diet, EachBuildHasItsWalkItsSweatAndItsStandingPose) {
    struct Case {
        int fatness;
        DietStage::PlayButton way;
        int ticksPerFrame;
        std::vector<std::string> walk;
        std::string standing;
    };
    const std::vector<Case> cases{
        {Pig::thin,
         Left,
         10,
         {"w0_0 0,0", "w0_1 0,0", "w0_2 0,0", "w0_3 0,0", "w0_4 0,0", "w0_5 0,0"},
         "w0_6 0,12"},
        {Pig::plump,
         Left,
         18,
         {"w1_0 0,0", "w1_1 0,0 + w1_1_1 30,-65", "w1_2 0,0 + w1_2_1 30,-65", "w1_3 0,0"},
         "w1_4 0,7 + w1_4_1 30,-55"},
        {Pig::fat,
         Right,
         26,
         {"w2_0 0,0 mirrored", "w2_1 0,0 mirrored + w2_1_1 -50,-65 mirrored",
          "w2_2 0,0 mirrored + w2_2_1 -50,-65 mirrored",
          "w2_3 0,0 mirrored + w2_3_1 -50,-65 mirrored"},
         "w2_4 0,20 mirrored"},
    };
    for (const Case& test : cases) {
        DietStage stage(test.fatness);
        stage.app.press(stage.at(test.way));
        // Long enough for all three walks to start over; the fat one needs 4 * 26 = 104 ticks. The
        // thin pig reaches the edge on the way and must keep stepping there.
        for (int tick = 0; tick < 120; ++tick) {
            stage.app.tick();
            ASSERT_EQ(
                pigOn(stage),
                test.walk[static_cast<std::size_t>(tick / test.ticksPerFrame) % test.walk.size()]);
        }
        stage.app.lift(stage.at(test.way));
        // One tick after the lift the pig stands, still facing the way it walked.
        stage.app.tick();
        EXPECT_EQ(pigOn(stage), test.standing);
    }
}

TEST(Diet, BlocksFallBehindTheInterfaceAndThePigStandsBeforeIt) {
    DietStage stage;
    // Gives the anchor, the one block in the fast stream, the picture food2, which sets it apart
    // from the slow blocks drawn before it.
    stage.anchor().variant = 2;
    for (const DietBlockType type : {BigFood, GoldShower, Slim, Gold}) {
        stage.hang(type, {0, -400});
    }
    stage.app.tick();
    std::vector<std::string> names;
    std::ranges::transform(stage.app.drawn(), std::back_inserter(names), nameOf);
    // Folds neighbouring repeats, such as the eight tiles of bg2_2, and keeps the drawing order,
    // which sorting would lose.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    EXPECT_THAT(names, ElementsAre("bg2_0", "bg2_1", "food3", "item", "item2", "gold", "food2",
                                   "nBox", "0", "bg2_2", "pbutton", "left", "right", "w2_4"));
}

TEST(Diet, ThePauseHoldsEverythingButACoinsRisingPoint) {
    DietStage stage(Pig::plump);
    stage.hang(Gold, {}, Fast);
    stage.feed(Food);
    stage.anchor().fallSpeed = 1;
    stage.app.takeEvents();
    stage.app.tap(stage.at(Pause));
    stage.app.tick(20);
    // The point rises from the coin's height of 955, where the plump pig stood, not from the 944
    // of the pig fattened in the same tick.
    EXPECT_EQ(stage.app.drawn("/plus").at(0).at, (Point{340, 955 - 42}));
    stage.app.tick();
    EXPECT_FALSE(stage.app.shows("/plus"));

    // Far more ticks than the stun lasts, so a clock that ran on under the pause would show.
    stage.app.tick(200);
    EXPECT_EQ(nameOf(stage.app.drawn().back()), "pause");
    EXPECT_EQ(stage.anchor().y, -1000);
    EXPECT_TRUE(stage.game.Stunned());

    // On the pause button the press resumes and the lift pauses again.
    stage.app.tap(stage.at(Pause));
    stage.app.press(stage.at(Right));
    // The tap gives "resume" and "pause"; the press on Right then resumes the play without making
    // the pig walk.
    EXPECT_THAT(stage.app.takeEvents(), ElementsAre("pause", "resume", "pause", "resume"));
    EXPECT_FALSE(stage.game.PlayPaused() || stage.pig.held);
}

TEST(Diet, AContinueKeepsTheSceneAndGivesTheRestOfTheInvincibility) {
    DietStage stage;
    stage.app.allowContinue();
    stage.feed(Gold);
    stage.app.press(stage.at(Right));
    stage.anchor().fallSpeed = 1;
    stage.feed(Food);
    stage.app.continueAfterVideo();

    // About what is left of the 200 ticks once the 75 of the stun are taken away.
    EXPECT_EQ(stage.app.tickUntil([&] { return !stage.game.Invincible(); }), 124);
    EXPECT_EQ(pigOn(stage), "w2_0 0,0");
    // The pig and the anchor moved only in the fatal tick, by 3 and by 1. While the play waits in
    // Ready, the invincibility runs down but the scene stands still.
    EXPECT_EQ(std::tuple(stage.game.Status(), stage.game.Score(), stage.pig.x, stage.anchor().y),
              std::tuple(GameStatus::Ready, 1, 363.F, -999.F));
}

TEST(Diet, AButtonHeldAtTheDeathTakesTheFirstPressAfterwards) {
    for (const bool continues : {false, true}) {
        DietStage stage;
        if (continues) {
            stage.app.allowContinue();
        }
        stage.app.press(stage.at(Right));
        stage.feed(Food);
        // The lift comes after the death, when the play is already over; a button still taken for
        // held would swallow the next press.
        stage.app.lift(stage.at(Right));
        if (continues) {
            stage.app.continueAfterVideo();
        } else {
            stage.app.tick(152);
            stage.app.click(MenuButton::Replay);
        }
        EXPECT_FALSE(stage.pig.held);

        const float before = stage.pig.x;
        stage.app.press(stage.at(Right));
        stage.app.tick();
        EXPECT_EQ(stage.pig.x, before + 3) << (continues ? "after a continue" : "in a replay");
    }
}

} // namespace
} // namespace zup::test
