/*
 * Plays the tile game by tapping the next row's black tile once it is far enough down the screen,
 * or, to lose, the cell beside it.
 */
#include "players/TilePlayer.h"

namespace zup::test {
namespace {

const PlayerEntry<TilePlayer> entry(StateId::ZupTile);

bool nextTileInReach() {
    const auto& game = App::game<ZupTilePlay>();
    // The bound is tested first because nextTile indexes Rows() with NextLine().
    return game.NextLine() < ZupTilePlay::rowCount && TilePlayer::nextTile().y > game.RowHeight();
}

} // namespace

Point TilePlayer::nextTile(int lanesAside) {
    const auto& game = App::game<ZupTilePlay>();
    const TileRow& row = game.Rows()[game.NextLine()];
    // The remainder wraps round: one aside from the last lane is lane 0.
    const int lane = (row.lane + lanesAside) % ZupTilePlay::laneCount;
    return {(static_cast<float>(lane) + 0.5F) * game.LaneWidth(),
            game.TopOf(row) + game.RowHeight() / 2};
}

void TilePlayer::play(App& app) {
    if (nextTileInReach()) {
        app.tap(nextTile());
    }
}

void TilePlayer::lose(App& app) {
    if (nextTileInReach()) {
        // Outside a running play the right tile is tapped even when losing.
        app.tap(nextTile(App::shell().Status() == GameStatus::Playing ? 1 : 0));
    }
}

} // namespace zup::test
