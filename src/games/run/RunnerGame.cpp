// The rules that both runner games follow.

#include "games/run/RunnerGame.h"

#include "games/run/RunTables.h"

#include <algorithm>

namespace zup::run {
namespace {

/// A box forgives this much on every side.
constexpr float boxMargin = -15;

/// One image of the tumble after a crash, and the runner's movement on each of its ticks.
struct TumbleStage {
    float forward = 0;
    float drop = 0;
    float floor = 0; ///< the centre drops no nearer to the lane line than this
};

constexpr int ticksPerTumbleStage = 7;
// Distances are per tick, before scaling. deathTick is raised before it is used, so the first
// stage covers ticks 1 to 6 and the later ones seven each: ticks 21 to 27 move 10 forward and 14
// down.
constexpr std::array<TumbleStage, frames::perCycle> tumble{{
    {},
    {},
    {.forward = 14},
    {.forward = 10, .drop = 14, .floor = 81},
    {.forward = 3, .drop = 10, .floor = 50},
    {.drop = 10, .floor = 50},
}};

} // namespace

void RunnerGame::ResetRunner(RunType runType, float lane) {
    ChangeGameStatus(GameStatus::Ready);
    Record().level = 0;
    // Lane and run type must be set before StandOnLane, which reads both to find the runner's
    // place.
    lanePos = lane;
    runner = {.runType = runType, .x = screenW / 4};
    deathTick = 0;
    StandOnLane();
}

void RunnerGame::StandOnLane() {
    // The place along the lane is kept. The centre goes half the runner's height inward from the
    // lane line, which puts the feet on it.
    moveTo(runner, OnLane(CurrentCourse().Along(centreOf(runner)), runner.height / 2));
    runner.frame = frames::running;
    jump.Clear();
}

Point RunnerGame::OnLane(float along, float up) const {
    const Course course = CurrentCourse();
    return course.At(along, lanePos + course.inward * up * scale);
}

// `along` is already in screen units, while the size stays in design units until Touches scales
// it. The box's active flag is left alone, so callers set it.
void RunnerGame::PlaceBox(Box& box, BlockKind kind, float along) const {
    const Size size = CurrentCourse().Turned({lengthOf(kind), boxHeight});
    box.kind = kind;
    box.width = size.width;
    box.height = size.height;
    moveTo(box, OnLane(along, boxHeight / 2));
}

float RunnerGame::DealGap(int least, int spread) const {
    // A least of 350 and a spread of 10 give 350 to 359, times scale. The spread must be above 0,
    // since randomBelow divides by it.
    return static_cast<float>(least + randomBelow(spread)) * scale;
}

void RunnerGame::TouchPlay(int /*id*/, Point /*point*/, TouchPhase phase) {
    if (phase == TouchPhase::Lift) {
        jump.Release();
    } else if (phase == TouchPhase::Press && gameStatus == GameStatus::Ready) {
        PlayEffect(sound::click);
        ChangeGameStatus(GameStatus::Playing);
    } else if (phase == TouchPhase::Press && jump.Start()) {
        PlayEffect(jumpSound);
    }
}

Point RunnerGame::RunnerPoint() const {
    return centreOf(runner) + CurrentCourse().Step(0, jump.Height());
}

bool RunnerGame::CrashIntoBox() {
    const Point point = RunnerPoint();
    const auto hits = [&](const Box& box) { return box.active && Touches(point, box, boxMargin); };
    if (std::ranges::none_of(boxes, hits)) {
        return false;
    }
    LosePlay(crashSound);
    deathTick = 0;
    // The tumble starts where the runner was seen.
    moveTo(runner, point);
    return true;
}

void RunnerGame::StepDeath() {
    countTick(deathTick);
    const int stageIndex = deathTick / ticksPerTumbleStage;
    runner.frame = frames::tumbling + std::min(stageIndex, frames::perCycle - 1);
    // From here the last image stays and the body no longer moves.
    if (stageIndex >= frames::perCycle) {
        return;
    }
    const TumbleStage& stage = tumble[static_cast<std::size_t>(stageIndex)];
    const Course course = CurrentCourse();
    const Point moved = centreOf(runner) + course.Step(stage.forward * scale, -stage.drop * scale);
    const Point floor = OnLane(course.Along(moved), stage.floor);
    // Multiplying by inward makes one test serve lanes on either side. With inward -1, a floor at
    // 600 and a point at 610, the result is -10, so the point is below the floor.
    const bool belowFloor = course.inward * (course.Across(moved) - course.Across(floor)) < 0;
    moveTo(runner, stage.drop > 0 && belowFloor ? floor : moved);
}

} // namespace zup::run
