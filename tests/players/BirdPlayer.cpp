#include "players/BirdPlayer.h"

namespace zup::test {
namespace {

const PlayerEntry<BirdPlayer> entry(StateId::ZupBird);

constexpr int ticksBetweenTaps = 6;

/// The lowest that the bird's centre should go on its way to the next pipe.
float floorAhead(const ZupBirdPlay& game) {
    constexpr float clearance = 5;
    constexpr float lowestFlight = 340;
    const HLayer& layer = App::layer();
    // After a continue the next pipe in line is gone.
    const std::size_t next = game.NextPipe() + (game.Pipes()[game.NextPipe()].hidden ? 1 : 0);
    const float bottom = std::min(game.GapBottom(game.Pipes()[next % ZupBirdPlay::pipeCount]),
                                  layer.screenH / 2 + lowestFlight * layer.scale);
    return bottom - (Bird::reachY + clearance) * layer.scale;
}

} // namespace

void BirdPlayer::play(App& app) {
    const auto& game = App::game<ZupBirdPlay>();
    const Bird& bird = game.TheBird();
    const float nextY = bird.y + (bird.phase == BirdPhase::Flap ? 0 : game.NextFall());
    if (game.Status() == GameStatus::Ready ||
        (nextY > floorAhead(game) && app.ticks >= restsUntil)) {
        flap(app);
        restsUntil = app.ticks + ticksBetweenTaps;
    }
}

void BirdPlayer::lose(App& app) {
    if (App::shell().Status() == GameStatus::Ready) {
        flap(app);
    }
}

} // namespace zup::test
