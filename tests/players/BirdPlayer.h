#pragma once

#include "games/bird/ZupBirdPlay.h"
#include "support/Player.h"

namespace zup::test {

/// Flaps just before it would sink below the next gap, and no faster than a thumb can.
class BirdPlayer final : public Player {
public:
    void play(App& app) override;

    /// Takes off if need be, and then lets the bird fall.
    void lose(App& app) override;

    static void flap(App& app) { app.tap({360, 480}); }

private:
    long long restsUntil = 0;
};

} // namespace zup::test
