// The course of a play, and how the bird flies.

#include "games/bird/ZupBirdPlay.h"

#include "games/bird/BirdTables.h"

namespace zup {
namespace {

// Hovering turns one step beyond each limit: at scale 1 the bird swings between -111 and -89, 22
// ticks each way.
constexpr Place hoverStart{0, -100};
constexpr Place hoverTop{0, -110};
constexpr Place hoverBottom{0, -90};
constexpr Place groundLine{0, 360};

constexpr int firstWingFrame = static_cast<int>(bird::Play::WingsUp);
constexpr int wingFrames = 3;
constexpr int ticksPerWingFrame = 5;

// At scale 1 a flap rises by 10, 9.6, 9.2 and so on, and passes 100 in its fifteenth tick. The
// drag limit leaves some upward speed, so the flap always comes to an end.
constexpr float flapSpeed = 10;
constexpr float flapDrag = 0.4F;
constexpr float flapDragLimit = 8;
constexpr float flapHeight = 100;
constexpr float gravity = 0.5F;

// After a flap the nose takes 25 ticks to come level at one degree each, then 18 ticks at five
// degrees to point straight down.
constexpr float flapAngle = -25;
constexpr float diveAngle = 90;
constexpr float levellingTurn = 1;
constexpr float divingTurn = 5;

/// A crashed bird hangs where it hit until `frameCounter` is past this.
constexpr int stunTicks = 10;

constexpr int skyCount = 2;

} // namespace

ZupBirdPlay::ZupBirdPlay() : MiniGame(bird::shell) {}

void ZupBirdPlay::StartDataSet_2() {
    ChangeGameStatus(GameStatus::Ready);
    bird.x = screenW / 3;
    StartHovering();
    flapRise = 0;
    flapStep = 0;
    fallSpeed = 0;
    LayOutPipes();
    running = false;
    bgIndex = randomBelow(skyCount);
    groundOffset = groundTileWidth / 2 * scale;
    FinishSetUp();
}

void ZupBirdPlay::StartHovering() {
    bird.phase = BirdPhase::HoverUp;
    bird.angle = 0;
    bird.y = At(hoverStart).y;
}

/// The bird may come back inside the next pipe, so that one goes, whatever was hit.
void ZupBirdPlay::RestorePlay() {
    StartHovering();
    // `passed` keeps this pipe from being hit or scored, `hidden` from being drawn. `Recycle`
    // clears both once it has left the screen.
    pipes[nextPipe].passed = true;
    pipes[nextPipe].hidden = true;
}

void ZupBirdPlay::TouchPlay(int /*id*/, Point /*point*/, TouchPhase phase) {
    if (phase != TouchPhase::Press) {
        return;
    }
    if (gameStatus == GameStatus::Ready) {
        ChangeGameStatus(GameStatus::Playing);
        running = true;
    }
    // Each press starts a full flap, even in the middle of another. `fallSpeed` needs no reset
    // here because `StepFlap` clears it at the top.
    bird.phase = BirdPhase::Flap;
    flapRise = 0;
    flapStep = 0;
}

void ZupBirdPlay::Animate() {
    if (gameStatus != GameStatus::Ready && gameStatus != GameStatus::Playing) {
        return;
    }
    groundOffset -= speed * scale;
    // Moving by a whole tile shows the same picture, so the jump can't be seen.
    if (groundOffset < -groundTileWidth / 2 * scale) {
        groundOffset += groundTileWidth * scale;
    }
}

void ZupBirdPlay::StepPlay() {
    BirdState();
    // The bird moves first: if it hits the ground, `Crash` clears `running`, and the pipes neither
    // move nor report a second crash in that tick.
    if (running) {
        MovePipeLine();
    }
}

void ZupBirdPlay::BirdState() {
    if (bird.phase != BirdPhase::Dead) {
        // Tick 12 gives 12 / 5 = 2, the lowered wings; tick 17 gives 3, which wraps to 0, the
        // raised ones.
        bird.frame = firstWingFrame + frameCounter / ticksPerWingFrame % wingFrames;
    }
    switch (bird.phase) {
    case BirdPhase::HoverUp:
        bird.y -= scale;
        if (bird.y < At(hoverTop).y) {
            bird.phase = BirdPhase::HoverDown;
        }
        break;
    case BirdPhase::HoverDown:
        bird.y += scale;
        if (bird.y > At(hoverBottom).y) {
            bird.phase = BirdPhase::HoverUp;
        }
        break;
    case BirdPhase::Flap: StepFlap(); break;
    case BirdPhase::Fall:
    case BirdPhase::Dive: StepFall(); break;
    case BirdPhase::Dead: StepDead(); break;
    }
}

void ZupBirdPlay::StepFlap() {
    const float rise = (flapSpeed - flapStep) * scale;
    bird.angle = flapAngle;
    // The bird stops at the top of the screen, but `flapRise` counts the full rise, so the flap
    // ends there as well.
    bird.y = std::max(bird.y - rise, 0.0F);
    flapRise = static_cast<int>(static_cast<float>(flapRise) + rise);
    if (flapStep < flapDragLimit) {
        flapStep += flapDrag;
    }
    if (static_cast<float>(flapRise) > flapHeight * scale) {
        flapRise = 0;
        fallSpeed = 0;
        bird.phase = BirdPhase::Fall;
    }
}

void ZupBirdPlay::StepFall() {
    if (bird.phase == BirdPhase::Dive) {
        TurnNoseDown();
    } else if (bird.angle < 0) {
        bird.angle += levellingTurn;
    }
    Drop();
    // Landing is judged by the bird's lower reach, but its centre is then put on the line, where
    // `StepDead` also lets it rest. The `else` below matters: switching to `Dive` after `Crash`
    // would overwrite `Dead`.
    if (bird.y + Bird::reachY * scale > At(groundLine).y) {
        bird.y = At(groundLine).y;
        Crash();
    } else if (bird.angle >= 0) {
        bird.phase = BirdPhase::Dive;
    }
}

void ZupBirdPlay::StepDead() {
    if (frameCounter <= stunTicks) {
        return;
    }
    Drop();
    if (bird.y > At(groundLine).y) {
        bird.angle = 0;
        bird.y = At(groundLine).y;
    } else {
        TurnNoseDown();
    }
}

void ZupBirdPlay::Drop() {
    bird.y += NextFall();
    fallSpeed += gravity;
}

void ZupBirdPlay::TurnNoseDown() {
    if (bird.angle < diveAngle) {
        bird.angle += divingTurn;
    }
}

// Reached from the ground in `StepFall` and from a pipe in `ChkGameOver`. Clearing `running` stops
// the pipes, while `StepDead` goes on to drop the bird.
void ZupBirdPlay::Crash() {
    LosePlay();
    running = false;
    bird.phase = BirdPhase::Dead;
}

} // namespace zup
