/*
 * Checks how waves are dealt by dealing the same wave a second time, longhand, in a Model. The
 * random generator gets one seed before the game deals and the same seed again before the Model
 * does, so both must draw the same numbers in the same order; one draw more or fewer shifts
 * everything after it. A stream holds two sets of 50 blocks, and expectIn compares one set in both
 * streams, including blocks that are not active.
 */
#include "games/diet/DietStage.h"

#include <gtest/gtest.h>

namespace zup::test {
namespace {

using enum DietBlockType;
using enum DietStage::Pace;

/// One set of both streams, dealt longhand for a 3:4 screen: 720 x 960 at a scale of 0.75.
struct Model {
    std::array<DietBlock, 50> slow;
    std::array<DietBlock, 50> fast;

    // Draws four numbers for each of the 100 blocks, active or not, the slow stream first. Slow
    // blocks start at -960 to -28, just above the screen, and fast ones a screen higher, at -1892
    // to -960.
    explicit Model(int wave) {
        for (DietBlock& block : slow) {
            block.variant = randomBelow(3);
            // Summed in double and narrowed once, since the speeds are compared for exact
            // equality. Wave 101 adds 1 to the rolled 5, 6 or 7.
            block.fallSpeed = static_cast<float>(randomBelow(3) + 5 + (wave - 1) * 0.01);
            block.x = static_cast<float>(randomBelow(690) + 15);
            block.y = static_cast<float>(randomBelow(933) - 960);
        }
        for (DietBlock& block : fast) {
            block.variant = randomBelow(3);
            block.fallSpeed = static_cast<float>(randomBelow(2) + 9 + (wave - 1) * 0.02);
            block.x = static_cast<float>(randomBelow(690) + 15);
            block.y = static_cast<float>(-960 - randomBelow(933));
        }
    }

    /// `rare` holds the kinds for the rolls 0 to 9: Gold, Slim or a gold shower ($).
    void dealKinds(std::size_t slowCount, std::string_view rare) {
        // The fast stream gets half as many, rounded down: 11 slow blocks go with 5 fast ones.
        for (const auto blocks :
             {std::span(slow).first(slowCount), std::span(fast).first(slowCount / 2)}) {
            for (DietBlock& block : blocks) {
                const auto roll = static_cast<std::size_t>(randomBelow(100));
                // Rolls 0 to 9 look up the rare kind, 10 to 29 give gold, and the other 70 in a
                // hundred give food.
                const char kind = roll < 10 ? rare[roll] : roll < 30 ? 'G' : 'F';
                block.active = true;
                block.type = std::map<char, DietBlockType>{
                    {'G', Gold},
                    {'S', Slim},
                    {'$', GoldShower},
                    {'F', Food}}.at(kind);
                block.width = kind == 'S' ? 40 : 32;
            }
        }
    }

    // Draws only new heights and keeps the other rolls. Slow coins land at 0 to 479, already on
    // the screen, and fast ones at -479 to 0. Here both streams get the full count.
    void dealShower(std::size_t count) {
        for (const auto& [blocks, sign] : {std::pair{&slow, 1}, {&fast, -1}}) {
            for (DietBlock& block : std::span(*blocks).first(count)) {
                block.active = true;
                block.type = Gold;
                block.y = static_cast<float>(sign * randomBelow(480));
            }
        }
    }

    void expectIn(DietStage& stage, std::size_t set) const {
        const auto fields = [](const DietBlock& b) {
            return std::tuple(b.active, b.type, b.variant, b.fallSpeed, b.width, b.height, b.x,
                              b.y);
        };
        for (std::size_t i = 0; i < 50; ++i) {
            ASSERT_EQ(fields(stage.stream(Slow)[set * 50 + i]), fields(slow[i])) << "slow " << i;
            ASSERT_EQ(fields(stage.stream(Fast)[set * 50 + i]), fields(fast[i])) << "fast " << i;
        }
    }
};

TEST(DietWaves, APlayResetsBothSetsAndThenDealsOnlyGoldAndFood) {
    DietStage stage(Pig::thin, {.size = screen3x4});
    stage.deal(30);
    // Three hits take the thin pig through plump and fat to its death. Clearing the sky first
    // keeps the blocks of wave 30 off the pig.
    for (int hit = 0; hit < 3; ++hit) {
        stage.clearSky();
        stage.feed(Food);
        stage.app.tick(200);
    }
    std::srand(5);
    stage.app.click(MenuButton::Replay);

    std::srand(5);
    // Set 0 is reset, then set 1, and then set 0 is dealt afresh. This model is never compared;
    // building it uses up the 400 draws of the first reset.
    const Model overwritten(1);
    Model(1).expectIn(stage, 1);
    Model first(1);
    first.dealKinds(10, "GGGGGGGGGG");
    first.expectIn(stage, 0);
    EXPECT_EQ(stage.game.Wave(), 1);
}

TEST(DietWaves, OrdinaryWavesRollTheirKindsByFatness) {
    struct Case {
        int fatness, wave;
        std::size_t slowCount;
        std::string_view rare;
    };
    // The counts fit ten plus one for every ten waves, up to the 50 slots of a set: wave 19 gives
    // 11, wave 600 gives 50. None of these waves is one of big food.
    for (const Case test :
         {Case{Pig::fat, 1, 10, "GGGGGGGGGG"}, Case{Pig::thin, 2, 10, "$$$$$$$$$$"},
          Case{Pig::plump, 19, 11, "$$$SSSSSSS"}, Case{Pig::fat, 100, 20, "$$$$$$$SSS"},
          Case{Pig::fat, 600, 50, "$$$$$$$SSS"}}) {
        DietStage stage(test.fatness, {.size = screen3x4});
        // Enough deals for every roll to come up.
        for (unsigned seed = 1; seed <= 60 && !HasFailure(); ++seed) {
            SCOPED_TRACE(testing::Message() << "wave " << test.wave << ", seed " << seed);
            std::srand(seed);
            stage.deal(test.wave);
            std::srand(seed);
            Model model(test.wave);
            model.dealKinds(test.slowCount, test.rare);
            model.expectIn(stage, 0);
        }
    }
}

TEST(DietWaves, EverySixthWaveFromTheFifthIsBigFoodInTheSlowStream) {
    DietStage stage(Pig::fat, {.size = screen3x4});
    for (const auto& [wave, count] : {std::pair{5, 4U}, {11, 5U}, {401, 50U}}) {
        std::srand(3);
        stage.deal(wave);
        std::srand(3);
        Model model(wave);
        for (DietBlock& block : std::span(model.slow).first(count)) {
            block.active = true;
            block.type = BigFood;
            block.width = 158;
            block.height = 106;
            // Replaces the x already drawn, after all 100 blocks have had their rolls. The fast
            // stream stays inactive.
            block.x = static_cast<float>(randomBelow(645)) + 37.5F;
        }
        model.expectIn(stage, 0);
    }
}

TEST(DietWaves, AGoldShowerWipesTheSkyAndRefillsTheNewestSet) {
    for (const std::size_t newest : {0U, 1U}) {
        SCOPED_TRACE(newest);
        DietStage stage(Pig::fat, {.size = screen3x4});
        if (newest == 1) {
            // With nothing left in the newest set, the next tick deals a wave into set 1, which
            // becomes the current one.
            stage.anchor() = {};
            stage.app.tick();
            stage.clearSky();
        }
        stage.game.Record().level = 8;
        // Would hit the pig in the same tick, but the slow stream goes first and the shower wipes
        // this food, so no fail sound follows.
        stage.hang(Food, {}, Fast);
        stage.stream(Slow)[60] = {.active = true, .y = 100};
        std::srand(9);
        stage.feed(GoldShower);

        std::srand(9);
        for (const std::size_t set : {0U, 1U}) {
            Model model(8);
            // The shower's draws come straight after the reset of its own set, so for set 0 they
            // come before those of set 1.
            if (set == newest) {
                model.dealShower(9);
            }
            model.expectIn(stage, set);
        }
        EXPECT_EQ(stage.app.takeEvents(), Events{"effect Sound/item.mp3"});
        EXPECT_EQ(stage.game.Wave(), 8);
        EXPECT_EQ(stage.game.FrameCounter(), -1);
    }
}

TEST(DietWaves, TheNextWaveComesWhenTheNewestHasEnteredAndWipesTheOneBefore) {
    DietStage stage(Pig::plump, {.size = screen3x4});
    stage.feed(Food); // invincibility holds nothing up
    const DietBlock& straggler = stage.hang(Gold, {0, -300});
    // The first tick brings it to -2, still above the screen, and the second to 2, which lets the
    // next wave in.
    stage.anchor() = {.active = true, .fallSpeed = 4, .y = -6};
    stage.app.tick();
    EXPECT_EQ(stage.game.Wave(), 1);

    std::srand(4);
    stage.app.tick();
    std::srand(4);
    Model second(2);
    // The food has made the pig fat, so the kinds follow the fat pig's table.
    second.dealKinds(10, "$$$$$$$SSS");
    second.expectIn(stage, 1);
    EXPECT_EQ(straggler.y, stage.pig.y - 300);

    // Empties the newest set but leaves the straggler in set 0, which wave 3 then takes over.
    std::ranges::fill(std::span(stage.stream(Slow)).last(50), DietBlock{});
    stage.stream(Fast) = {};
    stage.app.tick();
    EXPECT_EQ(stage.game.Wave(), 3);
    // Its slot has been dealt again, and new slow blocks start above the screen.
    EXPECT_LT(straggler.y, 0);
}

TEST(DietWaves, ABlockIsRetiredOnceItsTopIsBelowTheGround) {
    DietStage stage(Pig::fat, {.size = screen3x4});
    DietBlock& cake = stage.stream(Slow)[0];
    // Two ticks bring it to 813.25 and then 817.25; the limit for a block this high lies between
    // them.
    cake = {.active = true, .type = BigFood, .fallSpeed = 4, .height = 106, .y = 809.25F};
    stage.app.tick();
    EXPECT_TRUE(cake.active);
    stage.app.tick();
    EXPECT_FALSE(cake.active);
}

} // namespace
} // namespace zup::test
