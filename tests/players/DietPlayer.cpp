/*
 * Steers the pig by scoring places to stand. On every call, steer() has bestMove() compare
 * standing still with spots on both sides, each scored by worthOf() from the blocks now falling,
 * and then changes the held button to match. Playing and losing differ only in the table of
 * worths. No plan is kept between ticks.
 */
#include "players/DietPlayer.h"

#include <cmath>

namespace zup::test {
namespace {

using PlayButton = ZupDietPlay::PlayButton;

const PlayerEntry<DietPlayer> entry(StateId::ZupDiet);

/// The worth of each DietBlockType.
using Appetite = std::array<float, 5>;
// Indexed by the block type's number. The large penalty outweighs the few points that other blocks
// can add.
constexpr Appetite dieting{-1000, -1000, 3, 5, 1};
constexpr Appetite feasting{1, 1, -1, -1, 0};

// Widens the reach of harmful blocks and narrows that of useful ones, so that near misses are
// avoided and bare touches are not counted on.
constexpr float safetyGap = 4;
// A worth of 5 counts 2.5 when the block is 20 ticks away and 1.25 at 60.
constexpr float ticksToHalveWorth = 20;

/// What walking to `spot` and waiting there brings; the sooner, the more it counts.
float worthOf(float spot, const ZupDietPlay& game, const Appetite& appetite) {
    const Pig& pig = game.Player();
    const float scale = App::layer().scale;
    // The pig's place after some ticks of walking, held at the spot once it is reached.
    const auto xAfter = [&](float ticks) {
        return std::clamp(spot, pig.x - pig.speed * ticks, pig.x + pig.speed * ticks);
    };
    float total = 0;
    for (const auto* stream : {&game.SlowBlocks(), &game.FastBlocks()}) {
        for (const DietBlock& block : *stream) {
            const float depth = (pig.height + block.height) / 2 * scale;
            if (!block.active || block.y > pig.y + depth) {
                continue;
            }
            // The span of ticks in which block and pig overlap in height, starting at 0 if they
            // already do.
            const float arrives =
                std::max((pig.y - depth - block.y) / (block.fallSpeed * scale), 0.F);
            const float leaves = (pig.y + depth - block.y) / (block.fallSpeed * scale);
            // The point of the pig's path during that span that comes closest to the block.
            const float nearest = std::clamp(block.x, std::min(xAfter(arrives), xAfter(leaves)),
                                             std::max(xAfter(arrives), xAfter(leaves)));
            const float worth = appetite.at(static_cast<std::size_t>(block.type));
            const float reach =
                (pig.width + block.width) / 2 * scale + std::copysign(safetyGap, -worth);
            if (std::abs(nearest - block.x) < reach) {
                total += worth / (1 + arrives / ticksToHalveWorth);
            }
        }
    }
    return total;
}

/// Of equally good spots, the nearest wins.
PigAction bestMove(const ZupDietPlay& game, const Appetite& appetite) {
    const Pig& pig = game.Player();
    PigAction move = PigAction::Idle;
    float best = worthOf(pig.x, game, appetite);
    // Steps of one up to 8, then 10, 12, 14, 16, 19: coarser further away, to save work.
    for (int steps = 1; steps < 120; steps += 1 + steps / 8) {
        for (const PigAction way : {PigAction::Left, PigAction::Right}) {
            const float spot =
                pig.x + pig.speed * static_cast<float>(way == PigAction::Left ? -steps : steps);
            const bool onScreen =
                spot >= pig.width / 2 && spot <= App::layer().screenW - pig.width / 2;
            if (const float worth = onScreen ? worthOf(spot, game, appetite) : best; worth > best) {
                best = worth;
                move = way;
            }
        }
    }
    return move;
}

void steer(App& app, const Appetite& appetite) {
    const auto& game = App::game<ZupDietPlay>();
    const auto buttonFor = [&](PigAction way) {
        return game.ButtonFor(way == PigAction::Right ? PlayButton::Right : PlayButton::Left).pos;
    };
    if (game.Status() == GameStatus::Ready) {
        app.tap(buttonFor(PigAction::Left));
    }
    const PigAction move = bestMove(game, appetite);
    // The old button is let go first, since the press below needs `held` to be false. Idle just
    // lets go.
    if (game.Player().held && game.Player().action != move) {
        app.lift(buttonFor(game.Player().action));
    }
    if (!game.Player().held && move != PigAction::Idle) {
        app.press(buttonFor(move));
    }
}

} // namespace

void DietPlayer::play(App& app) {
    steer(app, dieting);
}

void DietPlayer::lose(App& app) {
    steer(app, feasting);
}

} // namespace zup::test
