#pragma once

#include "games/run/Jump.h"
#include "games/run/Records.h"
#include "games/shell/MiniGame.h"

#include <array>
#include <cmath>

namespace zup::run {

struct Scenery;

/// What the two runner games share: a runner who jumps boxes on a lane, the crash and the tumble
/// after it, and all the drawing but that of the lane itself.
class RunnerGame : public MiniGame {
public:
    static constexpr std::size_t boxCount = 10;

    const Runner& TheRunner() const { return runner; }
    const Jump& TheJump() const { return jump; }
    std::span<const Box> Boxes() const { return boxes; }
    Course CurrentCourse() const { return courseOf(runner.runType); }
    float LanePos() const { return lanePos; }
    float RunSpeed() const { return runSpeed; }
    float Scale() const { return scale; }

protected:
    // The gaps that both games deal between boxes.
    static constexpr float pairGap = 90;
    static constexpr int longGap = 350;
    static constexpr int narrowSpread = 10;
    static constexpr int wideSpread = 100;

    /// How far outside the lane line the centre of the lane's strip lies.
    static constexpr float stripOffset = 25;

    RunnerGame(const ShellConfig& config, const Scenery& scenery, const JumpStyle& jumpStyle)
        : MiniGame(config), jump(jumpStyle), scenery(scenery) {}

    // RunnerGame.cpp: the rules.

    /// Begins the set-up of a play, with the runner a quarter of the way along that lane.
    void ResetRunner(RunType runType, float lane);

    /// Puts the runner's feet on the lane line and ends any jump.
    void StandOnLane();

    /// The point at `along` that lies `up` design units inward from the lane line.
    Point OnLane(float along, float up) const;

    /// Gives a box its kind and size, and stands it on the lane.
    void PlaceBox(Box& box, BlockKind kind, float along) const;

    /// One draw: a gap from `least` up to `least + spread` design units, in screen units.
    float DealGap(int least, int spread) const;

    /// The runner's centre with the height of the jump.
    Point RunnerPoint() const;

    /// Whether a box or a coin, grown by `margin` on every side, overlaps the runner at `point`.
    template <typename Thing> bool Touches(Point point, const Thing& thing, float margin) const {
        const Size body = CurrentCourse().Turned({runner.width, runner.height});
        return std::abs(point.x - thing.x) < (body.width / 2 + thing.width / 2 + margin) * scale &&
               std::abs(point.y - thing.y) < (body.height / 2 + thing.height / 2 + margin) * scale;
    }

    /// Loses the play when the runner touches a box, and says so.
    bool CrashIntoBox();

    void StepDeath();

    // RunnerDrawing.cpp
    void ViewSky() const;
    void DrawBox(const Box& box) const;
    void DrawPlayer() const;
    void ViewUi() const;
    void DrawAtPoint(const Texture& texture, Point at) const { hLayer->Draw(texture, at.x, at.y); }

    TextureList playTex;
    TextureList bgTex;

    Runner runner;
    Jump jump;
    std::array<Box, boxCount> boxes{};
    float lanePos = 0; ///< the lane line: a y for a lane across the screen, an x for one down it
    float runSpeed = 0;

private:
    void TouchPlay(int id, Point point, TouchPhase phase) final;
    void LoadGameContent() final;
    void ViewMenuPopup() final;
    void ViewResultPopup() final;

    const Scenery& scenery;
    TextureList thiefTex;
    int deathTick = 0;
};

} // namespace zup::run
