// The inspection game's rules: dealing robots, the verdicts, the gauge and the steps of the line.

#include "games/robot/ZupRobotPlay.h"

namespace zup {
namespace {

using robot::Kind;
using enum SlotType;

constexpr float spacing = 150;
constexpr float lineSpeed = 10;
constexpr float flashFade = 50;

constexpr std::size_t goodOpeningToys = 2;
constexpr int openingOdds = 10; ///< one slot in so many is another model's
constexpr int dealingOdds = 20; ///< one in so many is another model's, and one is misplaced

// The scores from which limbs turn up in the wrong place.
constexpr int misplacedFrom = 10;
constexpr int oneSidedFrom = 20;

SlotType openingType(std::size_t index) {
    return index >= goodOpeningToys && randomBelow(openingOdds) == 0 ? OtherModel : Own;
}

SlotType misplacedType(Kind kind, int score) {
    if (score < misplacedFrom) {
        return OtherModel;
    }
    if (kind == Kind::Head) {
        return randomBelow(2) == 0 ? ArmOnHead : LegOnHead;
    }
    constexpr std::array swaps{LeftSwapped, RightSwapped, BothSwapped};
    return score < oneSidedFrom ? BothSwapped : swaps[static_cast<std::size_t>(randomBelow(3))];
}

SlotType dealtType(Kind kind, int score) {
    switch (randomBelow(dealingOdds)) {
    case 0: return OtherModel;
    case 1: return misplacedType(kind, score);
    default: return Own;
    }
}

/// The image in a place meant for `kind`. Another model's part takes a draw to choose the model.
int dealImage(SlotType type, Kind kind, int model) {
    switch (type) {
    case Own: return imageOf(model, kind);
    case OtherModel: return imageOf(robot::otherModel(model, randomBelow(2)), kind);
    case ArmOnHead: return imageOf(model, Kind::LeftArm);
    case LegOnHead: return imageOf(model, Kind::Leg);
    default: return imageOf(model, kind == Kind::Leg ? Kind::LeftArm : Kind::Leg);
    }
}

/// A fresh robot. `typeFor` decides its head, its arms and its legs, in that order.
LineToy dealToy(int model, float x, const auto& typeFor) {
    LineToy toy{.x = x};
    toy.headType = typeFor(Kind::Head);
    toy.headImage = dealImage(toy.headType, Kind::Head, model);
    toy.armType = typeFor(Kind::LeftArm);
    toy.armImage = dealImage(toy.armType, Kind::LeftArm, model);
    toy.legType = typeFor(Kind::Leg);
    toy.legImage = dealImage(toy.legType, Kind::Leg, model);
    return toy;
}

/// A notch more every 10 points up to 100, then every 20 up to 200.
double drainPerTick(int score) {
    constexpr double notch = 1.5;
    return notch * (score < 100 ? score / 10 + 3 : (std::min(score, 200) - 100) / 20 + 13);
}

} // namespace

void ZupRobotPlay::StartDataSet() {
    ChangeGameStatus(GameStatus::Ready);
    for (std::size_t i = 0; i < toyCount; ++i) {
        toys[i] = dealToy(model, SpotX() + spacing * scale * static_cast<float>(i),
                          [i](Kind /*kind*/) { return openingType(i); });
    }
    current = 0;
    lineOffset = 0;
    lineMoving = false;
    AddGauge();
    gaugeFrozen = false;
    zoneFlash = false;
    zoneFlashAlpha = restingFlashAlpha;
    Release(judgeButtons);
    FinishSetUp();
}

/// Sends a robot that has left the screen to the back of the line as a new one.
void ZupRobotPlay::ResetToyData(std::size_t index) {
    toys[index] = dealToy(model, toys[index].x + toyCount * spacing * scale,
                          [this](Kind kind) { return dealtType(kind, score); });
}

bool ZupRobotPlay::ChkToyState(std::size_t index) const {
    const LineToy& toy = toys[index];
    return toy.headType == Own && toy.armType == Own && toy.legType == Own;
}

/// The same robot is judged again, with no hurry.
void ZupRobotPlay::RestorePlay() {
    toys[current].wrong = false;
    AddGauge();
    gaugeFrozen = true;
    lineMoving = false;
    Release(judgeButtons);
}

void ZupRobotPlay::StepPlay() {
    FadeFlash();
    if (gameStatus == GameStatus::Ready) {
        CountDown();
    } else if (gameStatus == GameStatus::Playing) {
        UpdateGauge();
        MoveRobot();
    }
}

void ZupRobotPlay::FadeFlash() {
    if (!zoneFlash) {
        return;
    }
    zoneFlashAlpha -= flashFade;
    if (zoneFlashAlpha < flashFade) {
        zoneFlash = false;
        zoneFlashAlpha = restingFlashAlpha;
    }
}

void ZupRobotPlay::UpdateGauge() {
    // The first robot of a play may take any time.
    if (score == 0 || gaugeFrozen) {
        return;
    }
    gauge = static_cast<float>(gauge - drainPerTick(score));
    if (gauge <= 0) {
        lineMoving = false;
        LosePlay();
    }
}

void ZupRobotPlay::MoveRobot() {
    if (!lineMoving) {
        return;
    }
    lineOffset -= lineSpeed;
    if (lineOffset <= -spacing) {
        lineMoving = false;
        MoveRobot2();
    }
}

/// Completes a step, however far it had come.
void ZupRobotPlay::MoveRobot2() {
    lineOffset = 0;
    for (std::size_t i = 0; i < toyCount; ++i) {
        toys[i].x -= spacing * scale;
        if (toys[i].x <= -spacing * scale) {
            ResetToyData(i);
        }
    }
}

void ZupRobotPlay::TouchPlay(int /*id*/, Point point, TouchPhase phase) {
    if (gameStatus == GameStatus::Playing && phase == TouchPhase::Press) {
        if (playPaused) {
            SetPlayPaused(false);
        } else if (const Verdict verdict = VerdictAt(point); verdict != Verdict::None) {
            Judge(verdict);
        }
    }
    TouchJudgeButtons(point, phase);
}

/// Only lights them: a verdict is given on the press, not on the click.
void ZupRobotPlay::TouchJudgeButtons(Point point, TouchPhase phase) {
    for (Button& button : judgeButtons) {
        button.Touch(point, phase);
    }
}

Verdict ZupRobotPlay::VerdictAt(Point point) const {
    for (const Verdict verdict : {Verdict::Passed, Verdict::Rejected}) {
        if (JudgeButton(verdict).IsEnteredAt(point)) {
            return verdict;
        }
    }
    return Verdict::None;
}

void ZupRobotPlay::Judge(Verdict verdict) {
    zoneFlash = true;
    gaugeFrozen = false;
    toys[current].face = verdict;
    const bool right = ChkToyState(current) == (verdict == Verdict::Passed);
    if (right) {
        PlayEffect(sound::click);
        current = (current + 1) % toyCount;
        addSaturating(score, 1);
        AddGauge();
    } else {
        toys[current].wrong = true;
        LosePlay();
    }
    // However fast the taps come, the line moves exactly one step for each right verdict.
    if (lineMoving) {
        MoveRobot2();
    }
    lineMoving = right;
}

} // namespace zup
