#pragma once

#include "support/Player.h"

#include <optional>

namespace zup::test {

/// Plays either runner game. As a box or an arc comes near, it rehearses the jumps that are open
/// to it and makes the safe one that takes the most coins and is over soonest.
///
/// The side-scrolling game cannot be played for ever: its boxes come faster than jumps end.
class RunPlayer final : public Player {
public:
    /// In ticks from now.
    struct Plan {
        int press = 0;
        int lift = 0;
    };

    void play(App& app) override;
    void lose(App& app) override;

private:
    std::optional<Plan> plan;
};

} // namespace zup::test
