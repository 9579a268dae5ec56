// The assembly game's rules: dealing orders, fitting parts, the belt and its check.

#include "games/robot/ZupRobot2Play.h"

namespace zup {
namespace {

using namespace robot;

constexpr Place entryPlace{350, 0};
constexpr float startSpeed = 2;
constexpr double speedGain = 0.07;

/// A pair of limbs takes one roll of 0 to 9. From `other` on, both limbs are of one other model;
/// from `crossed` on, one is of each other model.
struct MixOdds {
    int other;
    int crossed;
};

constexpr int rollSides = 10;
constexpr int never = rollSides;

struct Tier {
    int fromScore;
    MixOdds arms;
    MixOdds legs;
};

constexpr auto tiers = std::to_array<Tier>({
    {50, {6, 8}, {5, 8}},
    {30, {7, 9}, {5, 9}},
    {10, {8, never}, {6, never}},
    {0, {9, never}, {8, never}},
});

struct PairModels {
    int left;
    int right;
};

PairModels dealPair(int model, MixOdds odds) {
    const int roll = randomBelow(rollSides);
    if (roll < odds.other) {
        return {model, model};
    }
    const int choice = randomBelow(2);
    return {otherModel(model, choice),
            otherModel(model, roll < odds.crossed ? choice : 1 - choice)};
}

PerSlot<int> dealParts(int model, int score) {
    const Tier& tier =
        *std::ranges::find_if(tiers, [score](const Tier& each) { return score >= each.fromScore; });
    const PairModels arms = dealPair(model, tier.arms);
    const PairModels legs = dealPair(model, tier.legs);
    return {imageOf(model, Kind::Head), imageOf(arms.left, Kind::LeftArm),
            imageOf(arms.right, Kind::RightArm), imageOf(legs.left, Kind::Leg),
            imageOf(legs.right, Kind::Leg)};
}

} // namespace

void ZupRobot2Play::StartDataSet() {
    ChangeGameStatus(GameStatus::Ready);
    toys[OrderCard] = {
        .body = imageOf(model, Kind::Body), .parts = partsOf(model), .x = screenW / 2};
    ResetToyData(BeltRobot);
    beltMoving = false;
    beltSpeed = startSpeed;
    Release(partButtons);
    FinishSetUp();
}

void ZupRobot2Play::RestorePlay() {
    NextRobot();
    Release(partButtons);
}

void ZupRobot2Play::NextRobot() {
    ResetToyData(OrderCard);
    ResetToyData(BeltRobot);
}

void ZupRobot2Play::ResetToyData(Toy which) {
    if (which == OrderCard) {
        // This outlasts the play: the menu then shows the last order's model.
        model = randomBelow(modelCount);
        toys[OrderCard] = {
            .body = imageOf(model, Kind::Body), .parts = dealParts(model, score), .x = screenW / 2};
    } else if (which == BeltRobot) {
        toys[BeltRobot] = {.body = Order().body, .x = At(entryPlace).x};
        assemblyStep = 0;
    }
}

void ZupRobot2Play::StepPlay() {
    if (gameStatus == GameStatus::Ready) {
        beltMoving = CountDown();
    } else if (gameStatus == GameStatus::Playing) {
        MoveRobot();
    }
}

void ZupRobot2Play::MoveRobot() {
    toys[BeltRobot].x -= beltSpeed * scale;
    if (toys[BeltRobot].x > SpotX()) {
        return;
    }
    if (ChkToyState()) {
        addSaturating(score, 1);
        beltSpeed = static_cast<float>(beltSpeed + speedGain);
        NextRobot();
    } else {
        beltMoving = false;
        LosePlay();
    }
}

/// Marks every slot of the order card. True when the belt robot is as ordered.
bool ZupRobot2Play::ChkToyState() {
    ToyData& order = toys[OrderCard];
    for (std::size_t slot = 0; slot < SlotCount; ++slot) {
        order.slotState[slot] =
            Assembled().parts[slot] == order.parts[slot] ? SlotState::Same : SlotState::Differs;
    }
    return Assembled().parts == order.parts;
}

void ZupRobot2Play::TouchPlay(int /*id*/, Point point, TouchPhase phase) {
    if (gameStatus != GameStatus::Playing) {
        return;
    }
    for (std::size_t button = 0; button < partButtons.size(); ++button) {
        if (partButtons[button].Touch(point, phase)) {
            Fit(PartOfButton(button));
        }
    }
}

/// A part of the wrong kind is ignored. One of the wrong model goes on, and is found at the spot.
void ZupRobot2Play::Fit(int part) {
    if (assemblyStep < SlotCount && part == imageOf(modelOf(part), slotKinds[assemblyStep])) {
        toys[BeltRobot].slotState[assemblyStep] = SlotState::Fitted;
        toys[BeltRobot].parts[assemblyStep++] = part;
    }
}

} // namespace zup
