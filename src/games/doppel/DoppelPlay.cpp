// The rules: scrolling, what a mouse runs into, and the crash.

#include "games/doppel/DoppelPlay.h"

#include <cmath>

namespace zup::doppel {
namespace {

constexpr double baseSpeed = 6.0;
constexpr double speedPerLevel = 0.1;
constexpr double speedPerRow = 0.02;

/// A block is refilled this many rows after its end has passed the mice.
constexpr int refillLag = 2;

constexpr int adPhaseTicks = 150;
constexpr int graceTicks = 100;

// Measured up and down from the item's centre, in design units, so that touching the cell's edge
// is not yet enough to take it.
constexpr float itemReach = 80;
constexpr int pointsPerChunk = 10;
// Taken off at each Animate call: a number starts at scale 1 and is gone after about 16 calls.
constexpr double pointsShrink = 0.025;
constexpr double smallestPoints = 0.6;

constexpr int ticksPerFrame = 5;
constexpr int walkFrames = 4;

constexpr float tumbleStep = 5;
constexpr float tumbleTurn = 135;

// The burst stands off the face that was hit, and keeps away from that face's corners.
constexpr float frontBurstGap = 50;
constexpr float sideBurstGap = 35;
constexpr float burstCornerGap = 50;

/// Unlike std::clamp, it also serves a face too short for both gaps.
float awayFromCorners(float value, float centre, float length, float gap) {
    // With centre 200, length 200 and gap 50 the range is 150 to 250, and 120 becomes 150. With
    // length 60 the limits cross, at 220 and 180, and the result is still one of the two.
    const float lo = centre - length / 2 + gap;
    const float hi = centre + length / 2 - gap;
    return value < lo ? lo : std::min(value, hi);
}

} // namespace

// The board and the play keep references to the variant, which must outlive them. The span covers
// as many places of allMice as there are starts, so a variant can have two at most.
DoppelPlay::DoppelPlay(const Variant& variant)
    : MiniGame(variant.shell), variant(variant), board(variant.board),
      mice(allMice.data(), variant.mouseStarts.size()) {}

void DoppelPlay::StartDataSet_2() {
    ChangeGameStatus(GameStatus::Ready);
    board.SetUp();
    for (std::size_t i = 0; i < mice.size(); ++i) {
        const Point start = At(variant.mouseStarts[i]);
        // Two mice walk out of step.
        mice[i] = {.x = start.x, .y = start.y, .walkFrame = static_cast<int>(i) * walkFrames / 2};
    }
    running = false;
    // In design units a tick: level 5 starts at 6.5, and every 50 rows passed add 1 to it.
    speed = static_cast<float>(baseSpeed + speedPerLevel * Record().level);
    scroll = 0;
    rowsPassed = 0;
    points = {};
    const float spacing = variant.background.layerSpacing * scale;
    bgLayerY = {-spacing, 0, spacing};
    crash = {};
    FinishSetUp();
}

// running moves only the legs. The scrolling goes by gameStatus, so both have to be set here.
void DoppelPlay::StartRunning() {
    running = true;
    ChangeGameStatus(GameStatus::Playing);
}

void DoppelPlay::Animate() {
    if (points.effectOn) {
        points.effectScale = static_cast<float>(points.effectScale - pointsShrink);
        if (points.effectScale < smallestPoints) {
            // Also puts the scale back to 1, so that the next number starts at full size.
            points = {};
        }
    }
    if (running && frameCounter % ticksPerFrame == 0) {
        for (Mouse& mouse : mice) {
            mouse.walkFrame = (mouse.walkFrame + 1) % walkFrames;
        }
    }
}

// The advertisement phase scrolls and checks for hits just as Playing does, and ends by itself
// once the counter is over adPhaseTicks.
void DoppelPlay::StepPlay() {
    if (IsScrolling()) {
        MoveMapTile();
        if (gameStatus == GameStatus::AdPhase && frameCounter > adPhaseTicks) {
            ChangeGameStatus(GameStatus::Playing);
        }
    } else if (gameStatus == GameStatus::Failed && frameCounter % ticksPerFrame == 0) {
        AnimateCrash();
    }
}

void DoppelPlay::MoveMapTile() {
    const float distance = speed * scale;
    scroll += distance;
    // One row at most is taken off in a call, so a step must stay shorter than a row.
    if (scroll > board.RowH()) {
        PassRow();
    }
    // A layer that has left the screen goes above the other two.
    const BackgroundLayout& background = variant.background;
    for (float& y : bgLayerY) {
        y += distance;
        if (y > screenH + background.wrapBelow * scale) {
            // With one finger at scale 1 on a screen 1280 high, a layer at 1926 goes to -1914, one
            // spacing above the highest of the others at -634.
            y -= background.wrapBy * scale;
        }
    }
    // Comes last, so that the mice are checked against the board where it will be drawn.
    ChkGameOver();
}

void DoppelPlay::PassRow() {
    constexpr int blockRows = Board::blockRows;
    // Takes off one row rather than setting zero: the rest is kept, and together with StepRows the
    // picture does not jump.
    scroll -= board.RowH();
    ++rowsPassed;
    addSaturating(score, 1);
    speed = static_cast<float>(speed + speedPerRow);
    board.StepRows();
    // With blocks of 17 rows this holds at 19, 36, 53 and so on. The first condition leaves out
    // row 2, when no block has been played yet.
    if (rowsPassed > blockRows && rowsPassed % blockRows == refillLag) {
        board.SetNextMapTile();
    }
}

/// After a continue, every entry into Playing begins with a while in which nothing is hit.
bool DoppelPlay::InGrace() const {
    return continueOffered && gameStatus == GameStatus::Playing && frameCounter < graceTicks;
}

void DoppelPlay::ChkGameOver() {
    if (InGrace()) {
        return;
    }
    // The first mouse to hit something ends the check, so a tick has one crash at most. During the
    // grace time items are not taken either.
    for (std::size_t i = 0; i < mice.size(); ++i) {
        if (GetTileIndex(i, mice[i].x, mice[i].y) != Hit::Nothing) {
            return;
        }
    }
}

/// A mouse on the border of two rows meets both, the lower-numbered first, and one cell in each.
DoppelPlay::Hit DoppelPlay::GetTileIndex(std::size_t mouse, float x, float y) {
    // Half a cell plus the mouse's own reach: at scale 1 a row 200 high is met from less than 107
    // away.
    const float reachX = board.ColW() / 2 + mouseReach.width * scale;
    const float reachY = board.RowH() / 2 + mouseReach.height * scale;
    Hit result = Hit::Nothing;
    for (std::size_t row = 0; row < Board::rowCount; ++row) {
        const float distanceY = std::abs(SeenY(board.Row(row).front()) - y);
        if (distanceY >= reachY) {
            continue;
        }
        for (MapTile& cell : board.Row(row)) {
            if (std::abs(cell.x - x) >= reachX) {
                continue;
            }
            if (cell.type == CellType::Wall) {
                HitWall(mouse, row, cell);
                // A wall ends the search at once, while after an advertisement the next row is
                // still looked at and can turn the result into Wall.
                return Hit::Wall;
            }
            if (cell.type == CellType::Ad) {
                HitAd(cell);
                result = Hit::Ad;
                // ClearZupTile has just made walls of the other advertisements. Going on along
                // this row, a mouse between two columns could crash into one of them.
                break;
            }
            if (variant.board.hasItems && cell.type == CellType::Floor && cell.flag &&
                distanceY < itemReach * scale) {
                TakeItem(cell);
                break;
            }
        }
    }
    return result;
}

void DoppelPlay::HitWall(std::size_t mouse, std::size_t row, MapTile& cell) {
    const float x = mice[mouse].x;
    const float y = mice[mouse].y;
    const float cellY = SeenY(cell);
    const float colW = board.ColW();
    const float rowH = board.RowH();
    // A fresh Crash, so that the burst and the tumble start from zero.
    crash = {.crashMouse = mouse, .crashRow = row};
    // y grows downwards, so the mouse is below the wall it runs into. With rows 200 high at scale
    // 1, more than 93 below the centre is a front hit if the mouse's middle is also within the
    // column. Otherwise it came from the side.
    if (y - cellY > rowH / 2 - mouseReach.height * scale && std::abs(cell.x - x) < colW / 2) {
        crash.crashDir = CrashDir::Front;
        crash.crashX = awayFromCorners(x, cell.x, colW, burstCornerGap * scale);
        crash.crashY = cellY + rowH / 2 + frontBurstGap * scale;
    } else {
        const bool onRight = cell.x > x;
        crash.crashDir = onRight ? CrashDir::Right : CrashDir::Left;
        crash.crashX = onRight ? cell.x - colW / 2 - sideBurstGap * scale
                               : cell.x + colW / 2 + sideBurstGap * scale;
        crash.crashY = awayFromCorners(y, cellY, rowH, burstCornerGap * scale);
    }
    cell.crashed = true;
    running = false;
    LosePlay();
}

/// The cell keeps its flag, so that where there are items it has become one.
void DoppelPlay::HitAd(MapTile& cell) {
    PlayEffect(sound::fail);
    Record().noAds = true;
    // Must come before ClearZupTile, which knows the cell that was hit by this flag.
    cell.flag = true;
    ChangeGameStatus(GameStatus::AdPhase);
    board.ClearZupTile();
    if (variant.board.hasItems) {
        ShowPoints(cell.x, cell.y);
    }
}

void DoppelPlay::TakeItem(MapTile& cell) {
    PlayEffect(sound::item);
    ShowPoints(cell.x, SeenY(cell));
    cell.flag = false;
    addSaturating(score, ItemPoints());
}

/// A number that is still shown moves there and goes on shrinking.
void DoppelPlay::ShowPoints(float x, float y) {
    points = {true, x, y, points.effectScale};
}

int DoppelPlay::ItemPoints() const {
    // ChunkLevel is the number of the next chunk, hence the minus one: at 3 an item gives 20
    // points.
    return (board.ChunkLevel() - 1) * pointsPerChunk;
}

void DoppelPlay::AnimateCrash() {
    // Stays on the last frame, since one more would be the first image of the next direction.
    crash.crashFrame = std::min(crash.crashFrame + 1, burstFrames - 1);
    if (crash.crashDir == CrashDir::Front) {
        return;
    }
    const float farthest = board.ColW() / 2;
    crash.crashDX = std::min(crash.crashDX + tumbleStep * scale, farthest);
    crash.crashDY = std::min(crash.crashDY + tumbleStep * scale, farthest);
    // The turning stops when the mouse has gone half a column. With columns 100 wide at scale 1
    // that takes ten steps, nine of which turn it.
    if (crash.crashDY < farthest) {
        crash.crashAngle += tumbleTurn;
    }
}

void DoppelPlay::RestorePlay() {
    board.OpenRow(crash.crashRow);
    // Row 33 is the last of the ring. The rows after it are not part of the maze on the screen.
    if (crash.crashRow + 1 < Board::ringRows) {
        board.OpenRow(crash.crashRow + 1);
    }
    // Only after crashRow has been used. It also takes the burst away, though the cell keeps its
    // mark.
    crash = {};
}

void DoppelPlay::BeforeGameOver() {
    // Multiplied in 64 bits, so that a high score is cut to the limit by saturated instead of
    // overflowing first. A score of 120 at level 3 becomes 360, and a second call would multiply
    // it again.
    score = saturated(std::int64_t{score} * Record().level);
}

} // namespace zup::doppel
