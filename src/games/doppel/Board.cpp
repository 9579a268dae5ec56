#include "games/doppel/Board.h"

#include "data/FileSystem.h"
#include "games/shell/Arithmetic.h"

namespace zup::doppel {
namespace {

/// Every block begins with rows of floor, from which any gate of its maze can be reached.
constexpr std::size_t openRows = 2;

// How many different windows of a level file there are.
constexpr int firstWindows = 33;
constexpr int laterWindows = 34;

constexpr std::size_t bandWidth = 3;

bool isFloor(const MapTile& cell) {
    return cell.type == CellType::Floor;
}

} // namespace

void Board::FitTo(Size screen) {
    colW = screen.width / static_cast<float>(layout.columns);
    rowH = screen.height / static_cast<float>(layout.rowsOnScreen);
    screenH = screen.height;
}

void Board::SetUp() {
    cells.fill({.x = -colW});
    for (std::size_t row = 0; row < ringRows; ++row) {
        FillRow(row, CellType::Floor);
        for (MapTile& cell : Row(row)) {
            cell.y = rowH / 2 + layout.startOffset * rowH - static_cast<float>(row) * rowH;
        }
    }
    for (std::size_t column = layout.startWalls[0]; column <= layout.startWalls[1]; ++column) {
        Row(layout.startRows - 1)[column].type = CellType::Wall;
    }
    loadMapData(0);
    TakeWindow(layout.startRows, blockRows, firstWindows);
    chunkLevel = 1;
    SetNextMapTile();
}

void Board::StepRows() {
    for (std::size_t row = 0; row < rowCount; ++row) {
        float y = Row(row).front().y + rowH;
        if (y > screenH + rowH / 2) {
            y -= ringRows * rowH;
        }
        for (MapTile& cell : Row(row)) {
            cell.y = y;
        }
    }
}

void Board::SetNextMapTile() {
    const std::size_t block = chunkLevel % 2 == 0 ? 0 : blockRows;
    for (std::size_t i = 0; i < blockRows; ++i) {
        FillRow(block + i, i < openRows ? CellType::Floor : CellType::Wall);
    }
    if (chunkLevel < fileCount) {
        loadMapData(chunkLevel);
        TakeWindow(block + openRows, block + blockRows, laterWindows);
    } else {
        for (const std::size_t band : layout.laneBands) {
            WalkLane(block, band);
        }
    }
    if (layout.hasItems) {
        PlaceItem(block);
    }
    ++chunkLevel;
}

void Board::ClearZupTile() {
    for (MapTile& cell : cells) {
        if (cell.type == CellType::Ad) {
            cell.type = cell.flag ? CellType::Floor : CellType::Wall;
        }
    }
}

void Board::OpenRow(std::size_t row) {
    for (MapTile& cell : Row(row)) {
        cell.type = CellType::Floor;
    }
}

void Board::loadMapData(int file) {
    FileSystem::LoadLevel(layout.levelFiles, file,
                          std::span(mapData).first(rowCount * layout.columns));
}

/// The row keeps its place in the ring and loses its marks.
void Board::FillRow(std::size_t row, CellType type) {
    for (std::size_t column = 0; column < layout.columns; ++column) {
        MapTile& cell = Row(row)[column];
        cell = {.type = type, .x = ColumnX(column), .y = cell.y};
    }
}

/// Copies consecutive rows of the level file, upwards from a random one near its end.
void Board::TakeWindow(std::size_t firstRow, std::size_t endRow, int choices) {
    std::size_t fileRow = rowCount - 1 - static_cast<std::size_t>(randomBelow(choices));
    for (std::size_t row = firstRow; row < endRow; ++row, --fileRow) {
        for (std::size_t column = 0; column < layout.columns; ++column) {
            Row(row)[column].type =
                static_cast<CellType>(mapData[fileRow * layout.columns + column]);
        }
    }
}

/// A lane that moves takes two rows to do so. From a block's last row it spills into the next
/// one, which is out of sight and is refilled before it is played.
void Board::WalkLane(std::size_t block, std::size_t band) {
    std::size_t position = 0;
    for (std::size_t row = block + openRows; row < block + blockRows; ++row) {
        const auto target = static_cast<std::size_t>(randomBelow(bandWidth));
        CarveBand(row, band, std::min(position, target), std::max(position, target));
        if (target != position) {
            CarveBand(++row, band, target, target);
        }
        position = target;
    }
}

void Board::CarveBand(std::size_t row, std::size_t band, std::size_t from, std::size_t to) {
    for (std::size_t i = 0; i < bandWidth; ++i) {
        Row(row)[band + i].type = from <= i && i <= to ? CellType::Floor : CellType::Wall;
    }
}

void Board::PlaceItem(std::size_t block) {
    const std::span maze = std::span(cells).subspan((block + openRows) * layout.columns,
                                                    (blockRows - openRows) * layout.columns);
    const auto floorCells = static_cast<int>(std::ranges::count_if(maze, isFloor));
    if (floorCells == 0) {
        return;
    }
    int skip = randomBelow(floorCells);
    for (MapTile& cell : maze) {
        if (isFloor(cell) && skip-- == 0) {
            cell.flag = true;
        }
    }
}

} // namespace zup::doppel
