#pragma once

#include "games/soldier/ZupSoldierPlay.h"
#include "support/Player.h"

namespace zup::test {

/// Closes each briefing once it has read it, and answers each soldier once he stands at the
/// centre, by what the last briefing showed: the column in which his look stands, the header
/// over that column, and the half of the screen to which that side's signpost points.
class SoldierPlayer final : public Player {
public:
    void start(App& app) override;
    void play(App& app) override;
    void lose(App& app) override;

    /// Reads the briefing in the last frame: each rule picture's two looks, and whose they are
    /// by the headers above their columns. False when the frame shows no briefing.
    static bool readBriefing(const App& app);

    /// The number of the current soldier's picture, 0 to 7.
    static std::size_t look();

    /// Whether the last briefing showed a look, numbered as the soldiers' pictures are, under
    /// the ally's header. Throws when it did not show that look.
    static bool briefedAlly(std::size_t look);

    /// The middle of the half that is the right, or the wrong, answer for the current soldier.
    static Point half(bool correct = true);
};

} // namespace zup::test
