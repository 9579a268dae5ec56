#pragma once

#include "games/robot/RobotGame.h"

namespace zup {

/// What a robot has for a head, for arms or for legs.
enum class SlotType {
    Own = 1,
    OtherModel = 2,
    ArmOnHead = 5,
    LegOnHead = 6,
    // A leg where an arm belongs, or an arm where a leg belongs.
    LeftSwapped = 7,
    RightSwapped = 8,
    BothSwapped = 9,
};

/// The button that last judged a robot, which its face shows.
enum class Verdict { None = 0, Passed = 3, Rejected = 4 };

/// One robot of the line. Its body and face are always those of the chosen model.
struct LineToy {
    bool wrong = false; ///< judged wrongly, so its defects blink
    SlotType headType = SlotType::Own;
    SlotType armType = SlotType::Own;
    SlotType legType = SlotType::Own;
    // Indices in `robotTex`. Where one is a left arm, the right arm is the next.
    int headImage = 0;
    int armImage = 0;
    int legImage = 0;
    Verdict face = Verdict::None;
    float x = 0; ///< not counting the running step
};

/// Robot inspection: a line brings robots to the spot one by one, and the player passes those that
/// are all of the chosen model and rejects the rest, against a gauge that drains ever faster.
class ZupRobotPlay final : public RobotGame {
public:
    static constexpr std::size_t toyCount = 10;
    static constexpr float fullGauge = 500;

    ZupRobotPlay() : RobotGame(robot::inspectionShell, robot::inspectionFactory) {}

    std::span<const LineToy> Toys() const { return toys; }
    std::size_t Current() const { return current; }
    float Gauge() const { return gauge; }
    bool LineMoving() const { return lineMoving; }
    const Button& JudgeButton(Verdict verdict) const {
        return judgeButtons[verdict == Verdict::Passed ? 0 : 1];
    }

    /// True for a good robot.
    bool ChkToyState(std::size_t index) const;

private:
    static constexpr float restingFlashAlpha = 255;

    // ZupRobotPlay.cpp: the rules.
    void NewPlay() override { StartDataSet(); }
    void StepPlay() override;
    void TouchPlay(int id, Point point, TouchPhase phase) override;
    void TouchWhileLost(Point point, TouchPhase phase) override { TouchJudgeButtons(point, phase); }
    void RestorePlay() override;

    void StartDataSet();
    void ResetToyData(std::size_t index);
    void TouchJudgeButtons(Point point, TouchPhase phase);
    Verdict VerdictAt(Point point) const;
    void Judge(Verdict verdict);
    void AddGauge() { gauge = fullGauge; }
    void UpdateGauge();
    void FadeFlash();
    void MoveRobot();
    void MoveRobot2();

    // InspectionDrawing.cpp
    void LoadGameContent() override;
    void DrawPlay() override;
    void DrawFlash() const;
    void DrawRobot2() const;
    void DrawHead(const LineToy& toy, Point body) const;
    void DrawLimb(const LineToy& toy, robot::Slot slot, Point body) const;
    bool DefectsShown(const LineToy& toy) const { return !toy.wrong || BlinkShown(); }
    void DrawTimeGauge() const;
    void ViewUi() const;

    std::array<Button, 2> judgeButtons; ///< pass, reject

    std::array<LineToy, toyCount> toys{};
    std::size_t current = 0; ///< the robot at the spot, or arriving there
    float lineOffset = 0;    ///< how far the running step has come, in design units
    bool lineMoving = false;
    float gauge = 0;
    bool gaugeFrozen = false; ///< from a continue until the next verdict
    bool zoneFlash = false;
    float zoneFlashAlpha = restingFlashAlpha;
};

} // namespace zup
