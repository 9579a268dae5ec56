// The four-lane runner's rules: one run after another, the coins and the combo.

#include "games/run/ZupRunPlay.h"

#include "games/run/RunTables.h"

#include <algorithm>

namespace zup {
namespace {

using namespace run;

constexpr float laneMargin = 50;
constexpr float startSpeed = 7;
constexpr int baseCoinValue = 8;

// Takes the level before it is raised. From a start of 7, the 29 gains at levels 1 to 29 lead to
// about 9.9 and the next 20 to about 10.9; after that each adds 0.01.
double speedGain(int runsBegun) {
    if (runsBegun < 30) {
        return 0.1;
    }
    return runsBegun < 50 ? 0.05 : 0.01;
}

} // namespace

ZupRunPlay::ZupRunPlay() : RunnerGame(four_lane::shell, four_lane::scenery, fourLaneJump) {}

void ZupRunPlay::StartDataSet() {
    ResetRunner(RunType::BottomRightward, screenH - laneMargin * scale - screenH / 2);
    carryGap = screenW / 3;
    boxCursor = 0;
    combo = 0;
    coinValue = baseCoinValue;
    SetBlockData(runner.runType);
    SetNextRun();
    // Unlike the later ones, the first run starts in view.
    runner.x = screenW / 4;
    // SetNextRun has just added a gain; this overwrites it, so the play begins at exactly 7.
    runSpeed = startSpeed;
    FinishSetUp();
}

void ZupRunPlay::RestorePlay() {
    ClearBlockData();
    StandOnLane();
    combo = 0;
}

void ZupRunPlay::StepPlay() {
    if (gameStatus == GameStatus::Playing) {
        PlayerState();
        ChkGameOver();
    } else if (gameStatus == GameStatus::Failed) {
        PlayerState();
    }
}

void ZupRunPlay::PlayerState() {
    if (gameStatus == GameStatus::Failed) {
        StepDeath();
        return;
    }
    // Read before Step, which may change the jump's state in this same tick.
    const bool standsStill = jump.FeetPlanted();
    runner.frame = jump.Step(runSpeed, scale);
    if (standsStill) {
        return;
    }
    moveTo(runner, centreOf(runner) + CurrentCourse().Step(runSpeed * scale, 0));
    // The negative distance puts the line half a width beyond the edge. With a width of 60 and
    // scale 1, the centre must pass the edge by more than 30, so the runner is out of view before
    // it changes lane.
    if (NearExit(-runner.width / 2 * scale)) {
        // A jump goes on across the change of lane.
        runner.runType = nextRunType;
        lanePos = nextLanePos;
        // Must come before SetBlockData, because it looks at the coins left from the run just
        // finished.
        ChkCombo();
        SetBlockData(runner.runType);
        SetNextRun();
    }
}

void ZupRunPlay::SetNextRun() {
    frameCounter = -1;
    runSpeed = static_cast<float>(static_cast<double>(runSpeed) + speedGain(Record().level));
    addSaturating(Record().level, 1);
    moveTo(runner,
           OnLane(FromEntry(CurrentCourse(), -runner.width / 2 * scale), runner.height / 2));
    // Adding 1 leaves out value 0. The draw is made one run ahead and taken up by PlayerState at
    // the next exit.
    nextRunType = static_cast<RunType>(randomBelow(movingRunTypes) + 1);
    nextLanePos = LaneLineOf(nextRunType);
}

float ZupRunPlay::LaneLineOf(RunType runType) const {
    const Course course = courseOf(runType);
    const float breadth = course.Across({screenW, screenH});
    const float margin = laneMargin * scale;
    return course.inward > 0 ? margin + breadth / 4 : breadth - margin - breadth / 4;
}

float ZupRunPlay::FromEntry(Course course, float distance) const {
    return course.direction > 0 ? distance : ExtentOf(course) - distance;
}

bool ZupRunPlay::NearExit(float distance) const {
    const Course course = CurrentCourse();
    const float along = course.Along(centreOf(runner));
    return course.direction > 0 ? along > ExtentOf(course) - distance : along < distance;
}

void ZupRunPlay::ChkGameOver() {
    // Coins come before the crash test, so those reached in the tick of a crash still score.
    TakeCoins(lowCoins, true);
    TakeCoins(highCoins, true);
    // The middle row is silent, because a coin above or below it has already sounded.
    TakeCoins(midCoins, false);
    if (CrashIntoBox()) {
        ClearCoin();
    }
}

void ZupRunPlay::TakeCoins(CoinRow& row, bool audible) {
    const Point point = RunnerPoint();
    for (Coin& coin : row) {
        if (coin.active && Touches(point, coin, 0)) {
            if (audible) {
                PlayEffect(coinSound);
            }
            // With a coin value of 8, a combo of 0, 1, 2 or 3 pays 8, 16, 24 or 32. Switching the
            // coin off keeps it from paying twice.
            addSaturating(score, coinValue * (combo + 1));
            coin.active = false;
        }
    }
}

void ZupRunPlay::ChkCombo() {
    // A bonus run starts a new count.
    if (combo >= bonusCombo) {
        combo = 0;
    }
    // The middle row is not looked at. A run that leaves no active coin in the other two counts as
    // perfect, so a perfect bonus run leaves the combo at 1, not 4.
    if (std::ranges::any_of(lowCoins, &Coin::active) ||
        std::ranges::any_of(highCoins, &Coin::active)) {
        combo = 0;
    } else {
        ++combo;
        PlayEffect(sound::item);
    }
}

} // namespace zup
