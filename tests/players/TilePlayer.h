#pragma once

#include "games/tile/ZupTilePlay.h"
#include "support/Player.h"

namespace zup::test {

/// Taps each black tile once it is well on the screen. `start` begins an endless play.
class TilePlayer final : public Player {
public:
    void start(App& app) override { app.click(MenuButton::PlayEndless); }
    void play(App& app) override;
    void lose(App& app) override;

    /// The middle of the next row's black tile, or of a cell some lanes further right.
    static Point nextTile(int lanesAside = 0);
};

} // namespace zup::test
