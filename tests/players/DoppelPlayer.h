#pragma once

#include "games/doppel/ZupDoppelPlay.h"
#include "support/Player.h"

namespace zup::test {

/// Plays either maze game. It looks a few rows ahead and slides each mouse over floor only, at a
/// thumb's pace, to the gate that leads furthest. Finger n holds mouse n.
class DoppelPlayer final : public Player {
public:
    void play(App& app) override;
    void lose(App& app) override;

    /// Starts a waiting play with the mice in their start columns.
    static void grab(App& app);

    /// Puts a held mouse at x at once.
    static void drag(App& app, std::size_t mouse, float x);

    /// The row of the ring that a mouse is in, unless it touches two or none.
    static std::optional<std::size_t> rowOf(std::size_t mouse);
};

} // namespace zup::test
