#pragma once

#include "games/run/Records.h"

#include <array>
#include <limits>

namespace zup::run {

enum class JumpState { Run, TakeOff, Rise, Glide, Fall, Land };

/// Everything in which the two games' jumps differ.
struct JumpStyle {
    static constexpr float noFloor = std::numeric_limits<float>::lowest();

    float startVelocity;
    int tickOrigin; ///< `jumpTick` at a change of state; from -1, a pose lasts one tick longer
    int ticksPerRunningFrame;
    std::array<int, 5> takeOffFrames; ///< by `jumpTick`
    std::array<int, 4> landingFrames;
    float leastRiseVelocity = noFloor;
    float leastGlideVelocity = noFloor;
};

inline constexpr JumpStyle fourLaneJump{
    .startVelocity = 12,
    .tickOrigin = 0,
    .ticksPerRunningFrame = 7,
    .takeOffFrames = {frames::crouch, frames::crouch, frames::crouch, frames::crouch,
                      frames::crouch},
    .landingFrames = {frames::squashed, frames::squashed, frames::squashed, frames::squashed},
};

inline constexpr JumpStyle sideScrollingJump{
    .startVelocity = 15,
    .tickOrigin = -1,
    .ticksPerRunningFrame = 4,
    .takeOffFrames = {frames::dip, frames::dip, frames::crouch, frames::crouch, frames::rising},
    .landingFrames = {frames::touchDown, frames::touchDown, frames::squashed, frames::squashed},
    .leastRiseVelocity = 0.5F,
    .leastGlideVelocity = 0,
};

/// The runner's movement across the lane. The glide is measured in distance, not time, so a jump
/// spans about the same way at any speed.
class Jump {
public:
    explicit Jump(const JumpStyle& style) : style(&style), jumpTick(style.tickOrigin) {}

    /// Back on the lane and running.
    void Clear() { *this = Jump(*style); }

    /// A press. False when it does nothing, because the last jump is not over.
    bool Start();

    /// A lift: it makes the jump a short one, unless that is falling already.
    void Release();

    /// One tick at that speed along the lane. Returns the runner's image.
    int Step(float runSpeed, float scale);

    JumpState State() const { return jumpState; }

    /// In whole screen units, inward from the runner's standing place.
    float Height() const { return static_cast<float>(jumpHeight); }

    /// Taking off or landing.
    bool FeetPlanted() const {
        return jumpState == JumpState::TakeOff || jumpState == JumpState::Land;
    }

private:
    void Enter(JumpState state);
    void Climb(float distance);
    int StepTakeOff();
    int StepRise(float scale);
    int StepGlide(float runSpeed, float scale);
    int StepFall(float scale);
    int StepLand();

    const JumpStyle* style;
    JumpState jumpState = JumpState::Run;
    int jumpTick;
    int jumpHeight = 0;
    float jumpVelocity = 0; ///< a size only: the state says whether it leads up or down
    float glideDistance = 0;
    bool shortJump = false;
    bool glideFalling = false;
};

} // namespace zup::run
