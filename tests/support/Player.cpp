/*
 * Drives a player tick by tick until a condition holds or the play is lost, and keeps the registry
 * of players.
 */
#include "support/Player.h"

#include <stdexcept>

namespace zup::test {

void Player::playUntil(App& app, const std::function<bool()>& done, int limit) {
    app.tickUntil(
        [&] {
            // Tested before the loss, so that a condition met by the losing tick does not throw.
            if (done()) {
                return true;
            }
            if (App::shell().IsLost()) {
                throw std::runtime_error("lost at a score of " +
                                         std::to_string(App::shell().Score()));
            }
            play(app);
            return done();
        },
        limit);
}

void Player::loseNow(App& app) {
    app.tickUntil([&] {
        if (!App::shell().IsLost()) {
            lose(app);
        }
        return App::shell().IsLost();
    });
}

std::map<StateId, PlayerFactory>& players() {
    // Built at the first call, so entries in other files can register during static initialisation
    // in whatever order.
    static std::map<StateId, PlayerFactory> all;
    return all;
}

} // namespace zup::test
