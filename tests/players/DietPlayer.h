#pragma once

#include "games/diet/ZupDietPlay.h"
#include "support/Player.h"

namespace zup::test {

/// Weighs every spot on the ground by what the pig would meet on its way there and while it waits,
/// and heads for the best. To lose, it goes for the food instead.
class DietPlayer final : public Player {
public:
    void play(App& app) override;
    void lose(App& app) override;
};

} // namespace zup::test
