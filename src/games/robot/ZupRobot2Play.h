#pragma once

#include "games/robot/RobotGame.h"

namespace zup {

enum class SlotState {
    // On the order card.
    Unmarked = 0,
    Same = 1,
    Differs = 2,
    // On the belt robot.
    Empty = 0,
    Fitted = 1,
};

/// The robot on the order card, or the one on the belt.
struct ToyData {
    robot::PerSlot<SlotState> slotState{};
    int body = 0;                ///< index in `robotTex`
    robot::PerSlot<int> parts{}; ///< indices in `robotTex`; 0, which is a body, for none
    float x = 0;
};

/// Robot assembly: a bare body rides the belt, and before it reaches the spot the player fits the
/// head, the arms and the legs that the order card shows. Each robot delivered speeds the belt up.
class ZupRobot2Play final : public RobotGame {
public:
    ZupRobot2Play() : RobotGame(robot::assemblyShell, robot::assemblyFactory) {}

    const ToyData& Order() const { return toys[OrderCard]; }
    const ToyData& Assembled() const { return toys[BeltRobot]; }
    std::size_t AssemblyStep() const { return assemblyStep; }
    float BeltSpeed() const { return beltSpeed; }
    std::span<const Button> PartButtons() const { return partButtons; }

    /// The part that a button fits, as an index in `robotTex`.
    static constexpr int PartOfButton(std::size_t button) {
        return imageOf(static_cast<int>(button / buttonColumns),
                       robot::slotKinds[button % buttonColumns]);
    }

private:
    enum Toy : std::size_t { OrderCard, BeltRobot };

    /// A column for each slot, except that both legs share one.
    static constexpr std::size_t buttonColumns = 4;

    // ZupRobot2Play.cpp: the rules.
    void NewPlay() override { StartDataSet(); }
    void StepPlay() override;
    void TouchPlay(int id, Point point, TouchPhase phase) override;
    void RestorePlay() override;

    void StartDataSet();
    void NextRobot();
    void ResetToyData(Toy which);
    void Fit(int part);
    void MoveRobot();
    bool ChkToyState();

    // AssemblyDrawing.cpp
    void LoadGameContent() override;
    void DrawPlay() override;
    void DrawOrder() const;
    void DrawRobot() const;
    void DrawBody(const ToyData& toy, Point body) const;
    void ViewUi() const;

    TextureList unitTex;
    std::array<Button, robot::modelCount * buttonColumns> partButtons;

    std::array<ToyData, 2> toys{};
    float beltSpeed = 0; ///< design units a tick
    bool beltMoving = false;
    std::size_t assemblyStep = 0; ///< the slot to fit next; SlotCount when the robot is complete
};

} // namespace zup
