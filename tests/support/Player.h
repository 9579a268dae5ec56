#pragma once

#include "support/App.h"

#include <map>
#include <memory>

namespace zup::test {

/// A scripted player of one game. It reads the game as it likes, but acts only by touches.
/// A player serves one play: `start`, then `play` or `lose` before every tick.
class Player {
public:
    virtual ~Player() = default;

    /// From the menu into a play.
    virtual void start(App& app) { app.click(MenuButton::Play); }

    /// The touches of one tick of good play, also those that get a waiting play going.
    /// It allocates nothing: the benchmarks count allocations around it.
    virtual void play(App& app) = 0;

    /// The touches of one tick of a play that is soon to be lost, from whatever status.
    virtual void lose(App& app) = 0;

    /// Plays well until the condition holds. Throws when the play is lost first.
    void playUntil(App& app, const std::function<bool()>& done, int limit = 200000);

    /// Returns right after the touch or the tick that lost the play.
    void loseNow(App& app);
};

using PlayerFactory = std::unique_ptr<Player> (*)();

/// The player of every game, for the tests and benchmarks that cover all games.
std::map<StateId, PlayerFactory>& players();

/// A constant of this type, beside a player, lists it in `players`.
template <typename GamePlayer> struct PlayerEntry {
    explicit PlayerEntry(StateId game) {
        players()[game] = []() -> std::unique_ptr<Player> {
            return std::make_unique<GamePlayer>();
        };
    }
};

} // namespace zup::test
