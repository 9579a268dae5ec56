#pragma once

#include "toolkit/Types.h"

#include <array>
#include <span>
#include <string_view>

namespace zup::doppel {

/// A level file's byte. Any other value is drawn as floor, is never hit and gets no item.
enum class CellType : std::int32_t { Floor = 0, Wall = 1, Ad = 2 };

struct MapTile {
    CellType type = CellType::Floor;
    float x = 0;
    float y = 0;          ///< not counting the scroll offset; the same for a whole row
    bool flag = false;    ///< on a floor cell, an item
    bool crashed = false; ///< a mouse ran into it; stays set until its block is refilled
};

struct BoardLayout {
    std::size_t columns;
    std::size_t rowsOnScreen;
    std::string_view levelFiles;
    float startOffset;                     ///< rows between the top edge and row 0 at set-up
    std::size_t startRows;                 ///< open rows before the first level file
    std::array<std::size_t, 2> startWalls; ///< first and last wall in the last of those rows
    std::array<std::size_t, 2> laneBands;  ///< first of the three columns of each generated lane
    bool hasItems;
};

/// The maze: a ring of two blocks of rows, numbered up the screen. While one block is played the
/// other is refilled, from each level file in turn and after that with two wandering lanes.
class Board {
public:
    static constexpr std::size_t blockRows = 17;
    static constexpr std::size_t ringRows = 2 * blockRows;
    /// As many as a level file has. Those beyond the ring lie off the screen to the left.
    static constexpr std::size_t rowCount = 50;
    static constexpr std::size_t maxColumns = 11;
    static constexpr int fileCount = 9;

    explicit Board(const BoardLayout& layout) : layout(layout) {}

    void FitTo(Size screen);

    /// Fills both blocks for a new play.
    void SetUp();

    /// Moves everything down by one row; a row that has left the screen goes up the ring.
    void StepRows();

    /// Refills the block that lies above the screen with the next chunk.
    void SetNextMapTile();

    /// Turns the flagged advertisement cell into floor and all others into walls.
    void ClearZupTile();

    /// Turns all of a row into floor. Its marks stay.
    void OpenRow(std::size_t row);

    std::span<MapTile> Row(std::size_t row) {
        return std::span(cells).subspan(row * layout.columns, layout.columns);
    }
    std::span<const MapTile> Row(std::size_t row) const {
        return std::span(cells).subspan(row * layout.columns, layout.columns);
    }
    std::span<const MapTile> Cells() const {
        return std::span(cells).first(rowCount * layout.columns);
    }

    float ColumnX(std::size_t column) const { return colW / 2 + static_cast<float>(column) * colW; }
    float ColW() const { return colW; }
    float RowH() const { return rowH; }
    int ChunkLevel() const { return chunkLevel; }

    const BoardLayout& layout;

private:
    void loadMapData(int file);
    void FillRow(std::size_t row, CellType type);
    void TakeWindow(std::size_t firstRow, std::size_t endRow, int choices);
    void WalkLane(std::size_t block, std::size_t band);
    void CarveBand(std::size_t row, std::size_t band, std::size_t from, std::size_t to);
    void PlaceItem(std::size_t block);

    std::array<MapTile, rowCount * maxColumns> cells{};
    std::array<int, rowCount * maxColumns> mapData{};
    float colW = 0;
    float rowH = 0;
    float screenH = 0;
    int chunkLevel = 0; ///< the number of the next chunk
};

} // namespace zup::doppel
