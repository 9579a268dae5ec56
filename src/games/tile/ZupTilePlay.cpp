// The rules: setting up a board, scrolling it, and judging taps.

#include "games/tile/ZupTilePlay.h"

#include "data/FileSystem.h"
#include "games/tile/TileTables.h"

namespace zup {
namespace {

constexpr std::string_view levelFiles = "Data/ZupPiano/zuptile";

constexpr double baseSpeed = 30;
constexpr double speedPerLevel = 0.5;
constexpr double endlessGainPerTap = 0.105;
constexpr float rewindSpeed = 10;
constexpr int clearWait = 80;

/// A won level runs out until this row has left, which keeps the finish banner in view.
constexpr std::size_t runOutRow = 47;

constexpr std::size_t partCount = 3;
constexpr std::size_t partRows = 17;

double levelGainPerTap(int level) {
    return (level * 0.02 + 0.1) * 1.5;
}

void dealRow(TileRow& row) {
    row = {.lane = randomBelow(ZupTilePlay::laneCount), .y = row.y};
}

} // namespace

ZupTilePlay::ZupTilePlay() : MiniGame(tile::shell) {}

void ZupTilePlay::NewPlay() {
    ChangeGameStatus(GameStatus::Ready);
    if (endlessMode) {
        StartDataSet_2();
    } else {
        StartDataSet();
    }
    FinishSetUp();
}

void ZupTilePlay::StartDataSet() {
    loadMapData();
    LayOutRows();
    TakeNotes(tileRows, 0);
    StartBoard(static_cast<float>(Record().level * speedPerLevel + baseSpeed));
}

void ZupTilePlay::StartDataSet_2() {
    fileUsed = {};
    LayOutRows();
    for (partCounter = 0; partCounter < partCount; ++partCounter) {
        LoadNextFile();
        TakeNotes(PartOfRing(partCounter), 0);
    }
    StartBoard(static_cast<float>(baseSpeed));
}

void ZupTilePlay::LayOutRows() {
    const float h = RowHeight();
    for (std::size_t i = 0; i < rowCount; ++i) {
        tileRows[i].y = (h + h) - h * static_cast<float>(i);
        dealRow(tileRows[i]);
    }
}

void ZupTilePlay::StartBoard(float startSpeed) {
    scrolling = false;
    speed = startSpeed;
    scrollOffset = 0;
    nextLine = 0;
}

void ZupTilePlay::loadMapData() {
    const int level = Record().level;
    loadMapData_2(level == UserData::lastTileLevel ? randomBelow(fileCount) : level - 1);
}

void ZupTilePlay::loadMapData_2(int file) {
    FileSystem::LoadLevel(levelFiles, file, mapCells);
}

void ZupTilePlay::LoadNextFile() {
    fileNo = GetNowUseFile(partCounter);
    fileUsed[static_cast<std::size_t>(fileNo)] = true;
    loadMapData_2(fileNo);
}

/// No melody comes twice before all nine have come.
int ZupTilePlay::GetNowUseFile(std::size_t partsLoaded) const {
    if (partsLoaded >= fileCount) {
        return randomBelow(fileCount);
    }
    const int unused = fileCount - static_cast<int>(partsLoaded);
    int skip = unused == 1 ? 0 : randomBelow(unused);
    for (std::size_t file = 0; file < fileUsed.size(); ++file) {
        if (!fileUsed[file] && skip-- == 0) {
            return static_cast<int>(file);
        }
    }
    return 0;
}

/// A level file is played from its last row up. Only its notes count: lanes are random.
void ZupTilePlay::TakeNotes(std::span<TileRow> rows, std::size_t firstFromEnd) const {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::size_t fileRow = rowCount - 1 - (firstFromEnd + i);
        for (const int cell : std::span(mapCells).subspan(fileRow * laneCount, laneCount)) {
            if (cell >= sound::lowestNote) {
                rows[i].note = cell;
            }
        }
    }
}

std::span<TileRow> ZupTilePlay::PartOfRing(std::size_t part) {
    const std::size_t first = part * partRows;
    return std::span(tileRows).subspan(first, std::min(partRows, rowCount - first));
}

/// Renews the part after the one being played, far above the top edge.
void ZupTilePlay::ResetPianoTile() {
    LoadNextFile();
    const std::size_t part = partCounter % partCount;
    std::ranges::for_each(PartOfRing(part), dealRow);
    TakeNotes(PartOfRing(part), part * partRows);
    ++partCounter;
}

void ZupTilePlay::StepPlay() {
    if (scrolling) {
        MoveTileLine();
    } else if (gameStatus == GameStatus::Cleared && frameCounter > clearWait) {
        ChangeGameStatus(GameStatus::Ended);
        GameClear();
    }
}

void ZupTilePlay::MoveTileLine() {
    if (gameStatus == GameStatus::Rewind) {
        RewindBoard();
        return;
    }
    scrollOffset += speed * scale;
    if (scrollOffset > RowHeight()) {
        // The overshoot is dropped, so the board never moves more than one row a tick.
        scrollOffset = 0;
        StepRows();
    }
}

void ZupTilePlay::StepRows() {
    const bool runningOut = gameStatus == GameStatus::Cleared;
    for (std::size_t i = 0; i < rowCount; ++i) {
        tileRows[i].y += RowHeight();
        if (!runningOut && IsBelowScreen(tileRows[i])) {
            LeaveScreen(i);
        }
    }
    if (runningOut && IsBelowScreen(tileRows[runOutRow])) {
        scrolling = false;
    }
}

/// Rows stand on whole multiples of the row height, give or take the float error of many steps.
/// Comparing with the middle between two such places makes that error harmless.
bool ZupTilePlay::IsBelowScreen(const TileRow& row) const {
    return row.y > screenH - RowHeight() / 2;
}

void ZupTilePlay::LeaveScreen(std::size_t line) {
    if (!tileRows[line].touched) {
        PlayEffect(sound::fail);
        ChangeGameStatus(GameStatus::Rewind);
    } else if (endlessMode) {
        tileRows[line].y -= rowCount * RowHeight();
        const bool endsPart = (line + 1) % partRows == 0 || line + 1 == rowCount;
        // The set-up has filled the whole ring, so the first refill waits for the second part.
        if (partCounter == partCount ? line + 1 == 2 * partRows : endsPart) {
            ResetPianoTile();
        }
    }
}

/// Brings the missed row back to the middle of the screen.
void ZupTilePlay::RewindBoard() {
    scrollOffset -= rewindSpeed * scale;
    if (scrollOffset < -screenH / 2) {
        scrolling = false;
        scrollOffset = 0;
        ChangeGameStatus(GameStatus::Rewound);
        for (TileRow& row : tileRows) {
            row.y -= screenH / 2;
        }
    }
}

void ZupTilePlay::TouchPlay(int /*id*/, Point point, TouchPhase phase) {
    const bool waiting = gameStatus == GameStatus::Ready || gameStatus == GameStatus::Resume;
    if (phase != TouchPhase::Press || (!waiting && gameStatus != GameStatus::Playing)) {
        return;
    }
    const std::size_t line = GetTouchLine(point);
    const Tap tap = GetTouchTile(point, line);
    if (tap == Tap::RightLane && line == nextLine) {
        PlayNextRow();
    } else if (tap == Tap::WrongLane && !waiting) {
        scrolling = false;
        LosePlay();
    }
}

/// The row under a point; rowCount when there is none.
std::size_t ZupTilePlay::GetTouchLine(Point point) const {
    const auto isHit = [&](const TileRow& row) {
        return TopOf(row) < point.y && point.y < (row.y + RowHeight()) + scrollOffset;
    };
    return static_cast<std::size_t>(std::ranges::find_if(tileRows, isHit) - tileRows.begin());
}

ZupTilePlay::Tap ZupTilePlay::GetTouchTile(Point point, std::size_t line) {
    if (line >= rowCount || point.y > (tileRows[nextLine].y + RowHeight()) + scrollOffset) {
        return Tap::Nothing;
    }
    int lane = 0;
    while (lane + 1 < laneCount && point.x >= LaneWidth() * static_cast<float>(lane + 1)) {
        ++lane;
    }
    if (lane == tileRows[line].lane) {
        return Tap::RightLane;
    }
    if (gameStatus == GameStatus::Playing) {
        tileRows[line].wrongLane = lane;
        failLine = line;
    }
    return Tap::WrongLane;
}

void ZupTilePlay::PlayNextRow() {
    PlayPiano(tileRows[nextLine].note);
    tileRows[nextLine++].touched = true;
    addSaturating(score, 1);
    speed = static_cast<float>(speed +
                               (endlessMode ? endlessGainPerTap : levelGainPerTap(Record().level)));
    if (gameStatus != GameStatus::Playing) {
        scrolling = true;
        ChangeGameStatus(GameStatus::Playing);
    }
    if (nextLine == rowCount && endlessMode) {
        nextLine = 0;
    } else if (nextLine == rowCount) {
        scrolling = !IsBelowScreen(tileRows[runOutRow]);
        ChangeGameStatus(GameStatus::Cleared);
    }
}

void ZupTilePlay::PlayPiano(int note) const {
    if (const std::string_view path = sound::pianoNote(note); !path.empty()) {
        PlayEffect(path);
    }
}

void ZupTilePlay::GameClear() {
    PlayEffect(sound::win);
    CountPlay();
    won = true;
    GameRecord& record = Record();
    if (record.level == UserData::lastTileLevel) {
        ShowEndOfPlay(PopupKind::GameClear);
        return;
    }
    record.maxLevel = std::max(record.maxLevel, ++record.level);
    ShowEndOfPlay(PopupKind::Result);
}

} // namespace zup
