/*
 * Keeps each board in memory in falling order and rewrites the whole file whenever a submitted
 * score changes one. Loading enters the scores one by one, then accepts the file only if
 * formatting them gives back the same text. Nothing is written until the existing file was either
 * accepted or set aside, so unreadable contents are not overwritten.
 */
#include "desktop/Leaderboards.h"

#include <algorithm>
#include <sstream>

namespace zup::desktop {
namespace {

/// False when the score changes nothing.
bool enter(std::vector<int>& board, int score) {
    // Finds the first score that is not above the new one. In 90 70 50, a 60 gets rank 2 and goes
    // in before the 50, while a 70 meets its equal and is refused.
    const auto place = std::ranges::lower_bound(board, score, std::greater{});
    const auto rank = static_cast<std::size_t>(place - board.begin());
    if (score < 0 || rank == Leaderboards::places || (place != board.end() && *place == score)) {
        return false;
    }
    board.insert(place, score);
    board.resize(std::min(board.size(), Leaderboards::places));
    return true;
}

} // namespace

Leaderboards::Leaderboards(const engine::WritableDirectory& directory) : directory(directory) {
    const auto stored =
        parse(engine::asText(directory.read(fileName, largestFile).value_or(engine::Bytes{})));
    boards = stored.value_or(Boards{});
    ownsFile = stored || directory.setAside(fileName);
}

void Leaderboards::submit(std::size_t board, int score) {
    if (enter(boards.at(board), score)) {
        // If setting the file aside failed at the start, it is tried again with each score that
        // counts; until it works, scores live in memory only.
        ownsFile = ownsFile || directory.setAside(fileName);
        if (ownsFile) {
            directory.write(fileName, engine::asBytes(format(boards)));
        }
    }
}

std::optional<Leaderboards::Boards> Leaderboards::parse(std::string_view text) {
    Boards boards;
    std::istringstream lines{std::string(text)};
    for (std::vector<int>& board : boards) {
        std::string line;
        std::getline(lines, line);
        // Without a colon, find() gives npos and adding 1 wraps to 0, so the whole line is read;
        // the comparison at the end then rejects the file.
        std::istringstream words(line.substr(line.find(':') + 1));
        for (int score = 0; words >> score;) {
            enter(board, score);
        }
    }
    // A sound file is exactly what its scores would be written as.
    return format(boards) == text ? std::optional(boards) : std::nullopt;
}

std::string Leaderboards::format(const Boards& boards) {
    std::ostringstream text;
    for (std::size_t board = 0; board < boards.size(); ++board) {
        text << "board " << board + 1 << ':';
        for (const int score : boards[board]) {
            text << ' ' << score;
        }
        text << '\n';
    }
    return text.str();
}

} // namespace zup::desktop
