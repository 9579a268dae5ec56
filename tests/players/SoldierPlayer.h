#pragma once

#include "games/soldier/ZupSoldierPlay.h"
#include "support/Player.h"

namespace zup::test {

/// Closes each briefing and answers each soldier once he stands at the centre.
class SoldierPlayer final : public Player {
public:
    void start(App& app) override;
    void play(App& app) override;
    void lose(App& app) override;

    /// The number of the current soldier's picture, 0 to 7.
    static std::size_t look();

    /// The middle of the half that is the right, or the wrong, answer for the current soldier.
    static Point half(bool correct = true);
};

} // namespace zup::test
