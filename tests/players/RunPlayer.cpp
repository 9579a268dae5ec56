/*
 * Plays both runner games by rehearsing jumps before making them. While the runner is on the
 * ground without a plan, a Hurdle is built from the current boxes and coins, and bestPlan()
 * simulates presses of different timing and length on a copy of the jump. The best one is kept as
 * two countdowns, to the press and to the lift, which play() works off one tick at a time. Then
 * the next hurdle is looked for.
 */
#include "players/RunPlayer.h"

#include "games/run/ZupRunPlay.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <tuple>

namespace zup::test {
namespace {

using namespace run;

const PlayerEntry<RunPlayer> fourLaneEntry(StateId::ZupRun);
const PlayerEntry<RunPlayer> sideScrollingEntry(StateId::ZupRun2);

constexpr Point thumb{360, 800};
// Stands for no box found. An infinite start lies beyond the planning range, and an infinite next
// box leaves run-up enough.
constexpr float nowhere = std::numeric_limits<float>::infinity();

// In design units.
constexpr float planningRange = 360;
// Boxes closer than this to the first one are cleared in the same jump. At scale 1 with the first
// at 200, a box at 290 belongs to the hurdle and one at 300 is the next.
constexpr float pairSpan = 100;
constexpr float coinRange = 190;
constexpr float runUp = 110;
constexpr float coinReach = 30;
constexpr float coinReachAcross = 96;
constexpr float safeHeight = 60;

// How long the thumb may stay down. With 0 it is lifted in the tick of the press.
constexpr std::array holdTicks{0, 24, 28, 32, 60};

/// The next hurdle, which is a box, a pair of boxes or an arc, seen from the runner: x leads
/// forward and y up, in screen units.
class Hurdle {
public:
    explicit Hurdle(const RunnerGame& game) : game(game), scale(game.Scale()) {
        // The nearest start has to be known before the second loop can tell this hurdle's boxes
        // from later ones.
        for (const Box& box : game.Boxes()) {
            if ((box.active || box.arcMarker) && seen(box).x > 0) {
                start = std::min(start, seen(box).x);
            }
        }
        for (const Box& box : game.Boxes()) {
            const float x = seen(box).x;
            if ((box.active || box.arcMarker) && x >= start && x < start + pairSpan * scale) {
                end = std::max(end, x);
            } else if (box.active && x > start) {
                nextBox = std::min(nextBox, x);
            }
        }
        // Comes after the boxes, because the range for coins is measured from the hurdle's end.
        if (const auto* fourLane = dynamic_cast<const ZupRunPlay*>(&game)) {
            noteCoins(fourLane->LowCoins());
            noteCoins(fourLane->HighCoins());
        }
    }

    std::optional<RunPlayer::Plan> bestPlan() const {
        std::optional<RunPlayer::Plan> best;
        if (start > planningRange * scale) {
            return best;
        }
        Outcome bestOutcome;
        // Tries each tick until the hurdle would be reached. With a start of 300 and a stride of
        // 10, these are presses 0 to 29.
        for (int press = 0; static_cast<float>(press) * stride() < start; ++press) {
            for (const int hold : holdTicks) {
                // A failed rehearsal ranks no higher than the initial outcome, so if no jump
                // clears the hurdle there is no plan, and play() tries again on its next call.
                if (const Outcome outcome = rehearse({press, press + hold});
                    outcome.rank() > bestOutcome.rank()) {
                    bestOutcome = outcome;
                    best = {press, press + hold};
                }
            }
        }
        return best;
    }

private:
    /// Greater is better, from the first member down.
    struct Outcome {
        bool cleared = false;
        bool leavesRunUp = false;
        int coins = 0;
        int earliness = 0;

        std::tuple<bool, bool, int, int> rank() const {
            return {cleared, leavesRunUp, coins, earliness};
        }
    };

    float stride() const { return game.RunSpeed() * scale; }

    // Turns the offset from the runner into forward and inward distances, so that the rest need
    // not know which way the course runs.
    template <typename Thing> Point seen(const Thing& thing) const {
        const Course course = game.CurrentCourse();
        const Point offset{thing.x - game.TheRunner().x, thing.y - game.TheRunner().y};
        return {course.direction * course.Along(offset), course.inward * course.Across(offset)};
    }

    void noteCoins(const ZupRunPlay::CoinRow& row) {
        for (const Coin& coin : row) {
            const Point at = seen(coin);
            if (coin.active && at.x > 0 && at.x < end + coinRange * scale) {
                coins.at(coinCount++) = at;
            }
        }
    }

    bool crashes(Point at) const {
        return at.y < safeHeight * scale && std::ranges::any_of(game.Boxes(), [&](const Box& box) {
                   // The extra unit allows for rounding.
                   return box.active &&
                          std::abs(seen(box).x - at.x) < lengthOf(box.kind) / 2 * scale + 1;
               });
    }

    // One bit for each coin, so that a coin within reach on several ticks counts once. Indices
    // have to stay below 64.
    std::uint64_t coinsAt(Point at) const {
        std::uint64_t taken = 0;
        for (std::size_t i = 0; i < coinCount; ++i) {
            if (std::abs(coins[i].x - at.x) < coinReach * scale - 1 &&
                std::abs(coins[i].y - at.y) < coinReachAcross * scale) {
                taken |= std::uint64_t{1} << i;
            }
        }
        return taken;
    }

    Outcome rehearse(RunPlayer::Plan plan) const {
        const bool boxesMove = game.TheRunner().runType == RunType::Standing;
        // A copy, so that rehearsing leaves the real jump untouched.
        Jump jump = game.TheJump();
        std::uint64_t taken = 0;
        // Moving boxes are tested before their step, a moving runner after its own.
        float x = boxesMove ? -stride() : 0;
        int tick = 0;
        // The first condition keeps the loop going until the press, while the state is still Run.
        // The second then runs it until the landing.
        for (; tick <= plan.press || jump.State() != JumpState::Run; ++tick) {
            if (tick == plan.press) {
                jump.Start();
            }
            if (tick == plan.lift) {
                jump.Release();
            }
            // A moving runner gains no ground on ticks when the feet are planted, whereas moving
            // boxes keep coming.
            x += boxesMove || !jump.FeetPlanted() ? stride() : 0;
            jump.Step(game.RunSpeed(), scale);
            if (crashes({x, jump.Height()})) {
                return {};
            }
            taken |= coinsAt({x, jump.Height()});
        }
        // Landing before the last box of the hurdle does not count as clearing it.
        if (x < end) {
            return {};
        }
        // Running on takes what is low enough.
        for (std::size_t i = 0; i < coinCount; ++i) {
            taken |= coins[i].x > x ? coinsAt({coins[i].x, 0}) : 0;
        }
        // The tick count is negated so that, all else being equal, the jump that ends sooner ranks
        // higher.
        return {true, nextBox - x > runUp * scale, std::popcount(taken), -tick};
    }

    const RunnerGame& game;
    float scale;
    float start = nowhere;
    float end = 0;
    float nextBox = nowhere;
    std::array<Point, 2 * ZupRunPlay::coinsPerRow> coins{};
    std::size_t coinCount = 0;
};

} // namespace

void RunPlayer::play(App& app) {
    const auto& game = App::game<RunnerGame>();
    if (game.Status() == GameStatus::Ready) {
        plan.reset();
        app.tap(thumb);
    }
    // Plans are made on the ground only, since a rehearsal starts from the current jump state.
    if (!plan && game.TheJump().State() == JumpState::Run) {
        plan = Hurdle(game).bestPlan();
    }
    if (!plan) {
        return;
    }
    // Both countdowns drop on each call. A plan of 2 and 26 presses on the third call and lifts 24
    // calls later.
    if (plan->press-- == 0) {
        app.press(thumb);
    }
    // A jump that was held to its end needs no more holding.
    if (plan->lift-- == 0 || game.TheJump().State() == JumpState::Fall) {
        app.lift(thumb);
        plan.reset();
    }
}

// Starts the run and then makes no jump, so the runner meets the first hurdle on the ground.
void RunPlayer::lose(App& app) {
    if (App::shell().Status() == GameStatus::Ready) {
        app.tap(thumb);
    }
}

} // namespace zup::test
