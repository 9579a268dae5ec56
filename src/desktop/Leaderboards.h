#pragma once

#include "engine/Files.h"
#include "services/NativeCalls.h"

#include <array>
#include <vector>

namespace zup::desktop {

/// The ten best distinct scores of each board, best first, in a text file with a line for each.
class Leaderboards {
public:
    static constexpr std::string_view fileName = "leaderboards.txt";
    static constexpr std::size_t places = 10;

    /// What the fullest boards are written as; a longer file is damaged, and is not read.
    static constexpr std::size_t largestFile =
        leaderboardCount *
        (std::string_view("board 9:").size() + places * std::string_view(" 2147483647").size() + 1);
    static_assert(leaderboardCount <= 9, "a board's number is one digit");

    /// A file that is damaged is set aside.
    explicit Leaderboards(const engine::WritableDirectory& directory);

    void submit(std::size_t board, int score);
    const std::vector<int>& scores(std::size_t board) const { return boards.at(board); }

private:
    using Boards = std::array<std::vector<int>, leaderboardCount>;

    static std::optional<Boards> parse(std::string_view text);
    static std::string format(const Boards& boards);

    const engine::WritableDirectory& directory;
    Boards boards;
    bool ownsFile = false;
};

} // namespace zup::desktop
