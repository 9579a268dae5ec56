#pragma once

#include "games/diet/ZupDietPlay.h"
#include "support/App.h"

namespace zup {

/// A play of the diet game in which a test decides what falls.
class DietStage {
public:
    using PlayButton = ZupDietPlay::PlayButton;
    enum Pace { Slow, Fast };

    /// The play is under way, the pig stands in the middle, and the sky is empty.
    explicit DietStage(int fatness = Pig::fat, desktop::Options options = {})
        : app(StateId::ZupDiet, std::move(options)) {
        app.click(MenuButton::Play);
        app.tap(at(PlayButton::Left));
        game.SetFatness(fatness);
        clearSky();
        app.takeEvents();
    }

    Point at(PlayButton role) const { return game.ButtonFor(role).pos; }
    ZupDietPlay::Stream& stream(Pace pace) {
        return pace == Slow ? game.slowBlocks : game.fastBlocks;
    }

    /// Leaves one block hanging above the screen, which holds the next wave back.
    void clearSky() {
        stream(Slow) = {};
        stream(Fast) = {};
        anchor() = {.active = true, .y = -1000};
    }

    DietBlock& anchor() { return stream(Fast).at(game.currentSet == 0 ? 49 : 99); }

    /// Hangs a block still, at an offset from the pig.
    DietBlock& hang(DietBlockType type, Point offset = {}, Pace pace = Slow) {
        DietBlock& block = *std::ranges::find_if(
            stream(pace), [](const DietBlock& b) { return !b.active && !b.collected; });
        block = {.active = true, .type = type, .x = pig.x + offset.x, .y = pig.y + offset.y};
        return block;
    }

    /// Runs the tick in which the pig meets a block.
    void feed(DietBlockType type) {
        hang(type);
        app.tick();
    }

    /// Forms a wave in the current set.
    void deal(int wave) {
        game.Record().level = wave;
        game.setBlockdata(game.currentSet);
    }

    test::App app;
    ZupDietPlay& game = test::App::game<ZupDietPlay>();
    const Pig& pig = game.Player();
};

} // namespace zup
