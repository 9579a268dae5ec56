/*
 * Carries a jump through take-off, rise, glide, fall and landing, one tick at a time, and then
 * back to running. Step counts the tick and hands it to the current state's handler, which picks
 * the image, moves the height and decides when to go on. Enter restarts the tick, so the frame
 * tables are read from each state's own start.
 */
#include "games/run/Jump.h"

#include "games/shell/Arithmetic.h"

#include <algorithm>

namespace zup::run {
namespace {

constexpr float gravity = 0.5F;
constexpr float riseHeight = 50;
constexpr int lastPlantedTick = 3;

/// The distances along the lane at which a glide turns downward and ends.
struct Glide {
    float turn;
    float end;
};

constexpr Glide shortGlide{85, 170};
constexpr Glide longGlide{150, 300};

} // namespace

bool Jump::Start() {
    if (jumpState != JumpState::Run) {
        return false;
    }
    jumpVelocity = style->startVelocity;
    shortJump = false;
    glideFalling = false;
    Enter(JumpState::TakeOff);
    return true;
}

// Only the glide reads this flag, so an early lift still gives the full rise. At scale 1, a lift
// at glide distance 200 ends the glide on the next tick, being past the short end of 170.
void Jump::Release() {
    if (jumpState == JumpState::TakeOff || jumpState == JumpState::Rise ||
        jumpState == JumpState::Glide) {
        shortJump = true;
    }
}

int Jump::Step(float runSpeed, float scale) {
    countTick(jumpTick);
    switch (jumpState) {
    case JumpState::TakeOff: return StepTakeOff();
    case JumpState::Rise: return StepRise(scale);
    case JumpState::Glide: return StepGlide(runSpeed, scale);
    case JumpState::Fall: return StepFall(scale);
    case JumpState::Land: return StepLand();
    case JumpState::Run: break;
    }
    return frames::runningAt(jumpTick, style->ticksPerRunningFrame);
}

void Jump::Enter(JumpState state) {
    jumpState = state;
    jumpTick = style->tickOrigin;
}

// The cast drops the fraction on every call: from velocity 12 at scale 1, a rise goes 12, 23, 34,
// 44, 54 and passes 50 on its fifth tick.
void Jump::Climb(float distance) {
    jumpHeight = static_cast<int>(Height() + distance);
}

int Jump::StepTakeOff() {
    // Must be read before Enter resets the tick.
    const int frame = style->takeOffFrames[static_cast<std::size_t>(jumpTick)];
    if (jumpTick > lastPlantedTick) {
        Enter(JumpState::Rise);
    }
    return frame;
}

int Jump::StepRise(float scale) {
    Climb(jumpVelocity * scale);
    jumpVelocity = std::max(jumpVelocity - gravity, style->leastRiseVelocity);
    if (Height() > riseHeight * scale) {
        glideDistance = 0;
        Enter(JumpState::Glide);
    }
    return frames::rising;
}

int Jump::StepGlide(float runSpeed, float scale) {
    // The image changes at the same place in a long jump as in a short one.
    const int frame = glideDistance < shortGlide.turn * scale ? frames::rising : frames::gliding;
    glideDistance += runSpeed * scale;
    jumpVelocity = glideFalling ? jumpVelocity + gravity
                                : std::max(jumpVelocity - gravity, style->leastGlideVelocity);

    const Glide glide = shortJump ? shortGlide : longGlide;
    // Without a floor the velocity can sink below zero before the turn, and would then pull the
    // runner down early.
    const float distance = std::max(jumpVelocity, 0.0F) * scale;
    if (glideDistance < glide.turn * scale) {
        Climb(distance);
    } else if (glideFalling) {
        Climb(-distance);
    } else {
        glideFalling = true; // the height holds for this tick
    }

    if (glideDistance > glide.end * scale) {
        shortJump = false;
        glideDistance = 0;
        Enter(JumpState::Fall);
    }
    return frame;
}

int Jump::StepFall(float scale) {
    Climb(-jumpVelocity * scale);
    jumpVelocity += gravity;
    // Rounding towards zero turns -0.5 into 0, which still counts as falling; landing takes -1 or
    // lower.
    if (jumpHeight >= 0) {
        return frames::falling;
    }
    jumpHeight = 0;
    Enter(JumpState::Land);
    return frames::squashed;
}

int Jump::StepLand() {
    if (jumpTick <= lastPlantedTick) {
        return style->landingFrames[static_cast<std::size_t>(jumpTick)];
    }
    Enter(JumpState::Run);
    return frames::running;
}

} // namespace zup::run
