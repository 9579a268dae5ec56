// The level files, the filling of the board, and the picture behind it.

#include "data/FileSystem.h"
#include "games/doppel/DoppelTables.h"
#include "support/App.h"

#include <gmock/gmock.h>

namespace zup::test {
namespace {

using doppel::Board;
using doppel::BoardLayout;
using testing::ElementsAre;

/// Rows in playing order: '.' floor, '#' wall, 'A' advertisement, '*' item.
using Rows = std::vector<std::string>;

const BoardLayout& oneFinger = doppel::oneFinger::variant.board;
const BoardLayout& twoFingers = doppel::twoFingers::variant.board;

char letterOf(int type) {
    // The position in the text is the cell's type: 0 floor, 1 wall, 2 advertisement. Any other
    // type throws and fails the test.
    return std::string_view(".#A").at(static_cast<std::size_t>(type));
}

Rows levelFile(const BoardLayout& layout, int file) {
    std::vector<int> cells(Board::rowCount * layout.columns);
    FileSystem::LoadLevel(layout.levelFiles, file, cells);
    Rows rows(Board::rowCount);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // The file holds its rows in reverse: its first row is played last. The columns keep their
        // order.
        rows[Board::rowCount - 1 - i / layout.columns] += letterOf(cells[i]);
    }
    return rows;
}

// The caller must keep first + count within the rows, as the iterators are not checked.
Rows window(const Rows& rows, int first, std::size_t count) {
    return {rows.begin() + first, rows.begin() + first + static_cast<int>(count)};
}

// Covers the rows from `first` up to, but not including, `end`. An item hides the type of its
// cell; passing '.' as `item` makes that cell read as floor, for comparing with a level file.
Rows rowsOf(const Board& board, std::size_t first, std::size_t end, char item = '*') {
    Rows rows;
    for (std::size_t row = first; row < end; ++row) {
        rows.emplace_back();
        for (const doppel::MapTile& cell : board.Row(row)) {
            rows.back() += cell.flag ? item : letterOf(static_cast<int>(cell.type));
        }
    }
    return rows;
}

/// Whether a mouse that may stand anywhere on the floor of `entry` gets through all the rows,
/// within `width` columns from `from`.
bool isPassable(const std::string& entry, const Rows& rows, std::size_t from, std::size_t width) {
    // Holds the columns the mouse can stand on after the rows so far, and is narrowed row by row.
    // An advertisement blocks like a wall.
    std::string reached = entry.substr(from, width);
    for (const std::string& row : rows) {
        std::string next(width, '#');
        for (std::size_t gate = 0; gate < width; ++gate) {
            // Going left from column 0 wraps around, and so leaves the row too.
            for (const std::size_t step : {std::size_t{1}, ~std::size_t{0}}) {
                // Spreads sideways from a gate that is open in both rows until something blocks
                // the way. If ".##" has been reached and the row is "..#", the gate in column 0
                // opens columns 0 and 1. The mouse only moves onward, so a way that needs a step
                // back does not count.
                for (std::size_t i = gate;
                     reached[gate] == '.' && i < width && row[from + i] == '.'; i += step) {
                    next[i] = '.';
                }
            }
        }
        reached = next;
    }
    return reached.find('.') != std::string::npos;
}

TEST(MazeLevels, EveryWindowIsPassableOnEachSideWithoutAnAdvertisement) {
    App app(StateId::ZupDoppel);
    // Drops the events of the start, so that the check at the end speaks for the level files
    // alone.
    app.takeEvents();
    for (const BoardLayout* layout : {&oneFinger, &twoFingers}) {
        const bool halves = layout == &twoFingers;
        const std::string startRow = halves ? "....###...." : "...#...";
        for (int file = 0; file < Board::fileCount; ++file) {
            const Rows rows = levelFile(*layout, file);
            // The first file follows the start rows, whose last row has a wall in the middle;
            // later files follow two open rows.
            const std::string entry = file == 0 ? startRow : std::string(layout->columns, '.');
            // The same ranges of windows from which the board picks: 33 for the first file and 34
            // for the others.
            for (int first = 0; first < (file == 0 ? 33 : 34); ++first) {
                // A block has 17 rows. The start rows leave 13 or 14 of them to the first file,
                // and two open rows leave 15 to a later one.
                const Rows maze = window(rows, first, file == 0 ? 17 - layout->startRows : 15);
                // For two fingers both halves, columns 0 to 4 and 6 to 10, must be passable by
                // themselves; column 5 belongs to neither.
                EXPECT_TRUE(halves ? isPassable(entry, maze, 0, 5) && isPassable(entry, maze, 6, 5)
                                   : isPassable(entry, maze, 0, 7))
                    << layout->levelFiles << " file " << file << " window " << first;
            }
        }
    }
    EXPECT_THAT(app.take("missing"), testing::IsEmpty());
}

TEST(MazeLevels, AdvertisementsAreRareAndLieInSidePockets) {
    const App app(StateId::ZupDoppel);
    for (const BoardLayout* layout : {&oneFinger, &twoFingers}) {
        std::vector<int> files;
        for (int file = 0; file < Board::fileCount; ++file) {
            const Rows rows = levelFile(*layout, file);
            for (std::size_t row = 0; row < rows.size(); ++row) {
                if (const std::size_t column = rows[row].find('A'); column != std::string::npos) {
                    files.push_back(file);
                    // The added walls stand for the edges of the board and shift the row by one,
                    // so the three letters are the advertisement and its two neighbours: in column
                    // 0 it needs "#A.". One side must be open and the other closed.
                    EXPECT_THAT(("#" + rows[row] + "#").substr(column, 3),
                                testing::AnyOf(".A#", "#A."));
                    // Walls before and after close the pocket. In the first or last row, at()
                    // throws, so an advertisement there fails the test as well.
                    EXPECT_TRUE(rows.at(row - 1)[column] == '#' && rows.at(row + 1)[column] == '#');
                }
            }
        }
        // The first two files have no advertisement at all.
        EXPECT_THAT(files, testing::Each(testing::Ge(2)));
        EXPECT_TRUE(!files.empty() && files.size() <= 4);
    }
}

TEST(MazeBoard, TakesARandomWindowOfEachFileInTurn) {
    const App app(StateId::ZupDoppel);
    for (const BoardLayout* layout : {&oneFinger, &twoFingers}) {
        // A window, and then the item's cell where there are items.
        std::srand(7);
        // Repeats the board's draws in their order to learn which windows it will take.
        std::vector<int> windows{randomBelow(33)};
        for (int file = 1; file < Board::fileCount; ++file) {
            windows.push_back(randomBelow(34));
            if (layout->hasItems) {
                // The value does not matter; the call uses up the number that the board spends on
                // the item's cell.
                randomBelow(1);
            }
        }

        std::srand(7);
        Board board(*layout);
        board.FitTo({720, 1280});
        board.SetUp();
        const std::string open(layout->columns, '.');
        const std::size_t start = layout->startRows;
        EXPECT_EQ(rowsOf(board, 0, start), layout->hasItems ? Rows({open, open, open, "...#..."})
                                                            : Rows({open, open, "....###...."}));
        EXPECT_EQ(rowsOf(board, start, 17), window(levelFile(*layout, 0), windows[0], 17 - start));
        // SetUp has already filled both blocks, with file 0 in rows 0 to 16 and file 1 in rows 17
        // to 33. From then on the files take turns: even ones overwrite the first block, odd ones
        // the second.
        for (int file = 1; file < Board::fileCount; ++file) {
            const std::size_t block = file % 2 == 0 ? 0 : 17;
            EXPECT_EQ(rowsOf(board, block, block + 2), Rows(2, open));
            EXPECT_EQ(rowsOf(board, block + 2, block + 17, '.'),
                      window(levelFile(*layout, file), windows.at(std::size_t(file)), 15));
            // The start block has no item, so there is one with file 1 and two from file 2 on,
            // when both blocks hold later files.
            EXPECT_EQ(std::ranges::count_if(board.Cells(), &doppel::MapTile::flag),
                      layout->hasItems ? std::min(file, 2) : 0);
            board.SetNextMapTile();
        }
    }
}

TEST(MazeBoard, GeneratedLanesMoveByConnectorsAndMaySpillOverTheBlock) {
    const App app(StateId::ZupDoppel);
    Board board(oneFinger);
    board.FitTo({720, 1280});
    board.SetUp();
    while (board.ChunkLevel() < 9) {
        board.SetNextMapTile();
    }
    std::srand(4);
    board.SetNextMapTile();
    // Reads one row past the block, which ends at 33, because a lane may run over into row 34. The
    // picture belongs to seed 4: a change in the number or order of the draws changes it.
    EXPECT_THAT(rowsOf(board, 17, 35),
                ElementsAre(".......", ".......", "..##...", "#.####.", "#..###.", "##.###.",
                            "#..#...", "#.##.##", "#..#..#", "##.##.#", "#..##..", "#.####.",
                            "#.###..", "..###.#", ".###..#", "..##.##", "#*##..#", "....#.#"));
}

TEST(MazeBoard, EachThumbsGeneratedLaneKeepsToTheMiddleOfItsHalf) {
    const App app(StateId::ZupDoppel2);
    Board board(twoFingers);
    board.FitTo({720, 1280});
    board.SetUp();
    while (board.ChunkLevel() < 10) {
        board.SetNextMapTile();
    }
    std::string everFloor(twoFingers.columns, '#');
    // Lays the 15 rows after the two open ones over each other; a column counts as floor if it is
    // open in any of them. No seed is set, as the lanes must keep to columns 1 to 3 and 7 to 9
    // whatever is drawn.
    for (const std::string& row : rowsOf(board, 19, 34)) {
        for (std::size_t column = 0; column < row.size(); ++column) {
            if (row[column] == '.') {
                everFloor[column] = '.';
            }
        }
    }
    EXPECT_EQ(everFloor, "#...###...#");
}

TEST(MazeBackground, JoinsItselfAtTheSpacingsOfBothGames) {
    const App app(StateId::ZupDoppel);
    Bytes file;
    FileSystem::getImageData("Texture/ZupDoppel/bg/bg0.hig", file);
    const engine::Image image = engine::Image::decode(file);
    const auto [width, height] = image.size();
    // With a smaller picture the shift by 1280 would leave no pixels to compare, and the check
    // would pass without testing anything.
    ASSERT_GT(std::min(width, height), 1280);
    // Compares the picture with itself moved by each spacing, since the pixels on both sides of a
    // joint must match. Every third pixel and the red channel alone are enough for that.
    for (const auto& [dx, dy] : {std::pair{720, 0}, std::pair{0, 720}, std::pair{0, 1280}}) {
        int worst = 0;
        for (int y = 0; y + dy < height; y += 3) {
            for (int x = 0; x + dx < width; x += 3) {
                worst =
                    std::max(worst, std::abs(image.pixel(x, y).r - image.pixel(x + dx, y + dy).r));
            }
        }
        // Neighbouring stones differ by less than this; a joint or an object by more.
        EXPECT_LE(worst, 10) << dx << ", " << dy;
    }
}

} // namespace
} // namespace zup::test
