// Touch control. Nothing holds a mouse back: it goes wherever its finger does, walls included.

#include "games/doppel/ZupDoppelPlay.h"

namespace zup {
namespace {

using doppel::Mouse;

/// While the two-finger game waits, the dead zone between its halves is this much wider each way.
constexpr float waitingGap = 15;

bool isBetween(float x, float low, float high) {
    return low < x && x < high;
}

} // namespace

void ZupDoppelPlay::TouchPlay(int id, Point point, TouchPhase phase) {
    Mouse& mouse = Steered().front();
    if (phase == TouchPhase::Press) {
        Press(id, point.x);
    } else if (phase == TouchPhase::Lift) {
        mouse.Release();
    } else if (IsScrolling()) {
        // The only finger steers whether it has grabbed the mouse or not.
        mouse.x = point.x;
    }
}

void ZupDoppelPlay::Press(int id, float x) {
    Mouse& mouse = Steered().front();
    const float colW = Maze().ColW();
    const bool waiting = gameStatus == GameStatus::Ready;
    const bool reaches = waiting ? isBetween(x, screenW / 2 - colW, screenW / 2 + colW)
                                 : isBetween(x, mouse.x - colW / 2, mouse.x + colW / 2);
    if (reaches && !mouse.grabbed) {
        mouse.Grab(id, x);
    }
    if (waiting && mouse.grabbed) {
        StartRunning();
    }
}

void ZupDoppel2Play::TouchPlay(int id, Point point, TouchPhase phase) {
    if (phase == TouchPhase::Press) {
        Press(id, point.x);
        return;
    }
    for (Mouse& mouse : Steered()) {
        if (mouse.touchId == id && phase == TouchPhase::Lift) {
            mouse.Release();
        } else if (mouse.touchId == id && IsScrolling()) {
            mouse.x = point.x;
            return;
        }
    }
}

void ZupDoppel2Play::Press(int id, float x) {
    Mouse& left = Steered().front();
    Mouse& right = Steered().back();
    const float leftEnd = screenW / 2 - Maze().ColW() / 2;
    const float rightStart = screenW / 2 + Maze().ColW() / 2;
    const bool waiting = gameStatus == GameStatus::Ready;
    const float gap = waitingGap * scale;
    if (!left.grabbed && (waiting ? x < leftEnd - gap : isBetween(x, 0, leftEnd))) {
        left.Grab(id, x);
    }
    if (!right.grabbed && (waiting ? x > rightStart + gap : isBetween(x, rightStart, screenW))) {
        right.Grab(id, x);
    }
    if (waiting && left.grabbed && right.grabbed) {
        StartRunning();
    }
}

} // namespace zup
