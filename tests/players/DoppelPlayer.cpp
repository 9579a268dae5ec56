#include "players/DoppelPlayer.h"

#include <cmath>

namespace zup::test {
namespace {

using doppel::Board;
using doppel::CellType;
using doppel::DoppelPlay;

const PlayerEntry<DoppelPlayer> oneFinger(StateId::ZupDoppel);
const PlayerEntry<DoppelPlayer> twoFingers(StateId::ZupDoppel2);

constexpr int rowsAhead = 3;

/// How many times faster than the board a thumb moves.
constexpr float thumbPace = 5;

const DoppelPlay& game() {
    return App::game<DoppelPlay>();
}

/// Columns from `first` to `last`.
struct Stretch {
    std::size_t first;
    std::size_t last;
};

/// The columns that a mouse may use: all of them, or its half without the middle one.
Stretch sideOf(std::size_t mouse) {
    const std::size_t last = game().Maze().layout.columns - 1;
    if (game().Mice().size() == 1) {
        return {0, last};
    }
    return mouse == 0 ? Stretch{0, last / 2 - 1} : Stretch{last / 2 + 1, last};
}

bool isFloor(std::size_t row, std::size_t column) {
    return game().Maze().Row(row % Board::ringRows)[column].type == CellType::Floor;
}

Stretch floorAround(std::size_t row, std::size_t column, Stretch side) {
    Stretch run{column, column};
    while (run.first > side.first && isFloor(row, run.first - 1)) {
        --run.first;
    }
    while (run.last < side.last && isFloor(row, run.last + 1)) {
        ++run.last;
    }
    return run;
}

/// How many rows, up to `limit`, can be passed by entering a row in this column.
int depthFrom(std::size_t row, std::size_t column, Stretch side, int limit) {
    if (limit == 0 || !isFloor(row, column)) {
        return 0;
    }
    int deepest = 0;
    const Stretch run = floorAround(row, column, side);
    for (std::size_t gate = run.first; gate <= run.last; ++gate) {
        deepest = std::max(deepest, depthFrom(row + 1, gate, side, limit - 1));
    }
    return deepest + 1;
}

/// The x of the nearest of the gates that lead furthest.
float bestGate(std::size_t mouse, std::size_t row) {
    const Board& board = game().Maze();
    const float x = game().Mice()[mouse].x;
    const Stretch side = sideOf(mouse);
    const auto column =
        std::clamp(static_cast<std::size_t>(x / board.ColW()), side.first, side.last);
    // After a continue the mouse may stand in a wall, from which any way is open.
    const Stretch run = isFloor(row, column) ? floorAround(row, column, side) : side;
    std::pair best{-1, 0.0F};
    float bestX = x;
    for (std::size_t gate = run.first; gate <= run.last; ++gate) {
        const std::pair merit{depthFrom(row + 1, gate, side, rowsAhead),
                              -std::abs(board.ColumnX(gate) - x)};
        if (merit > best) {
            best = merit;
            bestX = board.ColumnX(gate);
        }
    }
    return bestX;
}

} // namespace

void DoppelPlayer::grab(App& app) {
    const auto mice = static_cast<int>(game().Mice().size());
    const float share = App::layer().screenW / static_cast<float>(mice);
    // A mouse stays held through a crash, even if its finger went to the dialog since.
    for (int finger = 0; finger < mice; ++finger) {
        app.lift({}, finger);
    }
    for (int finger = 0; finger < mice; ++finger) {
        app.press({(static_cast<float>(finger) + 0.5F) * share, game().Mice().front().y}, finger);
    }
}

void DoppelPlayer::drag(App& app, std::size_t mouse, float x) {
    // A move reports the finger's previous place.
    for (int event = 0; event < 2; ++event) {
        app.move({x, game().Mice()[mouse].y}, static_cast<int>(mouse));
    }
}

std::optional<std::size_t> DoppelPlayer::rowOf(std::size_t mouse) {
    const Board& board = game().Maze();
    const float clear = board.RowH() / 2 - DoppelPlay::mouseReach.height * App::layer().scale;
    for (std::size_t row = 0; row < Board::ringRows; ++row) {
        if (std::abs(game().SeenY(board.Row(row).front()) - game().Mice()[mouse].y) < clear) {
            return row;
        }
    }
    return std::nullopt;
}

void DoppelPlayer::play(App& app) {
    if (game().Status() == GameStatus::Ready) {
        grab(app);
    }
    const float step = thumbPace * game().Speed() * App::layer().scale;
    for (std::size_t mouse = 0; mouse < game().Mice().size(); ++mouse) {
        if (const auto row = rowOf(mouse)) {
            const float x = game().Mice()[mouse].x;
            drag(app, mouse, std::clamp(bestGate(mouse, *row), x - step, x + step));
        }
    }
}

void DoppelPlayer::lose(App& app) {
    if (game().Status() == GameStatus::Ready) {
        grab(app);
    }
    if (const auto row = rowOf(0)) {
        const auto cells = game().Maze().Row(*row);
        const auto wall = std::ranges::find(cells, CellType::Wall, &doppel::MapTile::type);
        if (wall != cells.end()) {
            drag(app, 0, wall->x);
        }
    }
}

} // namespace zup::test
