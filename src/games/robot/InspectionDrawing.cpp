// The inspection game's line of robots, its gauge, its score and its two buttons.

#include "games/robot/ZupRobotPlay.h"

namespace zup {
namespace {

using namespace robot;
using enum SlotType;

constexpr Size judgeButtonSize{200, 200};
constexpr Place passPlace{125, -125, anchor::bottomLeft};
constexpr Place rejectPlace{-125, -125, anchor::bottomRight};

constexpr Place scorePlace{0, 300, anchor::top};
// This is the spotlight's place but is used without Raised, as are the gauge's and the swapped leg
// row. They match the conveyor only while the factory's rise is 0.
constexpr Place flashPlace{spotX, 40};
constexpr Place gaugePlace{0, 252};
constexpr float gaugeHeight = 38;

// Where limbs of the wrong kind sit, from the body's centre; but arms in the leg places lie on a
// row of their own, which is measured from the middle of the screen.
constexpr Point armOnHeadOffset{0, -70};
constexpr Point legOnHeadOffset{0, -55};
// The arm entries place legs and the leg entries place arms. The leg entries have no height
// because DrawLimb takes it from swappedLegRow; the head entry is not used.
constexpr PerSlot<Point> swappedOffsets{{{}, {-45, -9}, {45, -9}, {-16, 0}, {16, 0}}};
constexpr Place swappedLegRow{0, 92};
constexpr float upsideDown = 180;

Kind faceFor(Verdict verdict) {
    switch (verdict) {
    case Verdict::Passed: return Kind::PassedFace;
    case Verdict::Rejected: return Kind::RejectedFace;
    case Verdict::None: break;
    }
    return Kind::Face;
}

} // namespace

void ZupRobotPlay::LoadGameContent() {
    LoadSharedImages(Play::Count, Lang::Count);
    LoadImages(bgTex, "bg/", bgImages);
    // The button pictures come out of playTex, so the shared images must be loaded first.
    InitButton(judgeButtons[0], playTex[Play::Pass], passPlace, judgeButtonSize);
    InitButton(judgeButtons[1], playTex[Play::Reject], rejectPlace, judgeButtonSize);
}

// The order is the layering: the flash lies behind the robots, the gate in front of them, and the
// countdown dims all that was drawn before it.
void ZupRobotPlay::DrawPlay() {
    ViewBg(lineMoving);
    DrawFitZone();
    DrawFlash();
    DrawRobot2();
    DrawAdZone(gateZone);
    DrawTimeGauge();
    ViewUi();
    ViewCountdown();
    ViewPlayPaused(langTex[Lang::Paused]);
}

void ZupRobotPlay::DrawFlash() const {
    if (zoneFlash) {
        const Point at = At(flashPlace);
        hLayer->Alpha_Effect(playTex[Play::Flash], at.x, at.y, wholeImage, 0, zoneFlashAlpha);
    }
}

void ZupRobotPlay::DrawRobot2() const {
    for (const LineToy& toy : toys) {
        if (!InView(toy.x)) {
            continue;
        }
        const Point body = OnBelt(toy.x + lineOffset * scale);
        DrawHead(toy, body);
        // Head and limbs go down before the body, which covers them where they overlap, and the
        // face goes on last.
        for (const Slot slot : {LeftArm, RightArm, LeftLeg, RightLeg}) {
            DrawLimb(toy, slot, body);
        }
        DrawPart(imageOf(model, Kind::Body), body);
        DrawPart(imageOf(model, faceFor(toy.face)), body, faceOffset);
    }
}

// A wrong head is left out altogether until DefectsShown allows it, so the robot is headless till
// then. Another model's head sits upright in the usual place; a limb there is turned upside down.
void ZupRobotPlay::DrawHead(const LineToy& toy, Point body) const {
    if (toy.headType != Own && !DefectsShown(toy)) {
        return;
    }
    if (toy.headType == Own || toy.headType == OtherModel) {
        DrawPart(toy.headImage, body, slotOffsets[Head]);
    } else {
        const Point at =
            Beside(body, toy.headType == ArmOnHead ? armOnHeadOffset : legOnHeadOffset);
        hLayer->Alpha_Effect(robotTex[toy.headImage], at.x, at.y, wholeImage, upsideDown);
    }
}

void ZupRobotPlay::DrawLimb(const LineToy& toy, Slot slot, Point body) const {
    const bool armPlace = slot == LeftArm || slot == RightArm;
    const bool right = slot == RightArm || slot == RightLeg;
    const SlotType type = armPlace ? toy.armType : toy.legType;
    // A swap on the other side leaves this limb as it should be, so it is drawn like an Own one.
    if (type == Own || type == (right ? LeftSwapped : RightSwapped)) {
        DrawPart(imageOf(model, slotKinds[slot]), body, slotOffsets[slot]);
    } else if (DefectsShown(toy)) {
        const bool swapped = type != OtherModel;
        // Adding 1 turns a left arm's image into the right arm's, since Kind puts them side by
        // side: for model 1, 10 becomes 11. It applies to another model's arm in the right arm
        // place and to an arm in the right leg place. Legs have one image for both sides, so
        // armImage and legImage must hold a left arm wherever an arm is meant.
        const bool showsRightArm = right && armPlace != swapped;
        const Point from = swapped && !armPlace ? Point{body.x, At(swappedLegRow).y} : body;
        DrawPart((armPlace ? toy.armImage : toy.legImage) + (showsRightArm ? 1 : 0), from,
                 swapped ? swappedOffsets[slot] : slotOffsets[slot]);
    }
}

void ZupRobotPlay::DrawTimeGauge() const {
    // When time has run out the gauge blinks, beginning unseen.
    if (gameStatus == GameStatus::Failed && gauge <= 0 && BlinkShown()) {
        return;
    }
    DrawAt(playTex[Play::GaugeFrame], gaugePlace);
    if (gauge > 0) {
        // The fill is cut to the gauge's width and moved left by half of what is missing, which
        // keeps its left end still: 100 short of full moves it by 50.
        const Point at = At({-(fullGauge - gauge) / 2, gaugePlace.dy});
        hLayer->Alpha_Effect(playTex[Play::GaugeFill], at.x, at.y, {0, 0, gauge, gaugeHeight}, 0);
    }
}

void ZupRobotPlay::ViewUi() const {
    DrawNumber(score, At(scorePlace), {.font = scoreFont});
    for (const Button& button : judgeButtons) {
        button.View(*hLayer);
    }
}

} // namespace zup
