// The side-scrolling runner: its ring of boxes, and its lane.

#include "games/run/ZupRun2Play.h"

#include "games/run/RunTables.h"

namespace zup {
namespace {

using namespace run;
using namespace run::side_scrolling;

constexpr float scrollSpeed = 12;

/// The longer of the two gaps that may follow a close pair.
constexpr int restGap = 450;
constexpr int restSpread = 20;

constexpr float recycleLine = -100;
constexpr float recycledGap = 300;

constexpr float lanePictureOffset = 107;

BlockKind dealKind() {
    return randomBelow(10) < 5 ? BlockKind::Wide : BlockKind::Narrow;
}

} // namespace

ZupRun2Play::ZupRun2Play()
    : RunnerGame(side_scrolling::shell, side_scrolling::scenery, sideScrollingJump) {}

void ZupRun2Play::StartDataSet() {
    ResetRunner(RunType::Standing, screenH / 2);
    runSpeed = scrollSpeed;
    SetBlockData();
    FinishSetUp();
}

/// The runner goes on from where the tumble threw it, so it stands further right than before.
void ZupRun2Play::RestorePlay() {
    // Boxes near the runner could make it crash again at once, so they are switched off before it
    // stands up.
    ClearBlockData();
    StandOnLane();
}

void ZupRun2Play::StepPlay() {
    if (gameStatus == GameStatus::Playing) {
        PlayerState();
        // The crash is tested before the boxes move, against the places they had at the end of the
        // last tick. MoveBlock checks the status again, so that a crash in this tick leaves them
        // where they were hit.
        ChkGameOver();
        MoveBlock();
    } else if (gameStatus == GameStatus::Failed) {
        PlayerState();
    }
}

void ZupRun2Play::PlayerState() {
    if (gameStatus == GameStatus::Failed) {
        StepDeath();
    } else {
        runner.frame = jump.Step(runSpeed, scale);
    }
}

void ZupRun2Play::SetBlockData() {
    // One and a half screens from the left edge: 1080 on a screen 720 wide.
    float x = screenW / 2 + screenW;
    bool pairPlaced = false;
    for (Box& box : boxes) {
        const BlockKind kind = dealKind();
        if (&box != &boxes.front()) {
            x += DealNextGap(pairPlaced);
        }
        PlaceBox(box, kind, x);
        box.active = true;
    }
}

// A close pair is choice 2, which is not offered right after a pair, so three boxes are not set
// close together. After a pair the gap is 350 to 359 or 450 to 469; otherwise choice 1 gives 350
// to 449, before scaling.
float ZupRun2Play::DealNextGap(bool& pairPlaced) const {
    const bool afterPair = pairPlaced;
    const int choice = randomBelow(afterPair ? 2 : 3);
    pairPlaced = choice == 2;
    if (pairPlaced) {
        return pairGap * scale;
    }
    if (choice == 0) {
        return DealGap(longGap, narrowSpread);
    }
    return afterPair ? DealGap(restGap, restSpread) : DealGap(longGap, wideSpread);
}

/// The boxes scroll on unseen, and come back as they are recycled.
void ZupRun2Play::ClearBlockData() {
    for (Box& box : boxes) {
        box.active = false;
    }
}

void ZupRun2Play::MoveBlock() {
    if (gameStatus != GameStatus::Playing) {
        return;
    }
    for (std::size_t i = 0; i < boxCount; ++i) {
        boxes[i].x -= runSpeed * scale;
        if (boxes[i].x < recycleLine * scale) {
            ResetBlockData(i);
        }
    }
}

void ZupRun2Play::ResetBlockData(std::size_t index) {
    // Boxes leave in index order, so the predecessor is the rightmost one; for index 0 that is (0
    // + 10 - 1) % 10 = 9. A recycled box follows it at a fixed 300 times scale, so varied gaps are
    // dealt only when a play is set up.
    const Box& predecessor = boxes[(index + boxCount - 1) % boxCount];
    PlaceBox(boxes[index], dealKind(), predecessor.x + recycledGap * scale);
    boxes[index].active = true;
}

void ZupRun2Play::DrawPlay() {
    ViewBg();
    DrawBlock();
    DrawPlayer();
    ViewUi();
}

void ZupRun2Play::ViewBg() const {
    ViewSky();
    // Positive offsets lie inward of the lane line and negative ones outward, so the two pictures
    // sit on opposite sides of it.
    DrawAtPoint(bgTex[Bg::Lane], OnLane(screenW / 2, lanePictureOffset));
    DrawAtPoint(bgTex[Bg::Strip], OnLane(screenW / 2, -stripOffset));
}

void ZupRun2Play::DrawBlock() const {
    for (const Box& box : boxes) {
        if (box.active) {
            DrawBox(box);
        }
    }
}

} // namespace zup
