// The assembly game's order card, the robot on the belt, the score and the part buttons.

#include "games/robot/ZupRobot2Play.h"

namespace zup {
namespace {

using namespace robot;

constexpr Size partButtonSize{120, 120};
constexpr Place firstPartButton{-225, -390, anchor::bottom};
constexpr float partButtonPitch = 150;

constexpr Place scorePlace{-30, 25, anchor::topRight};

// The order card's robot is placed from the top edge, each part on its own, rather than from the
// body's centre as the robots on the belt are. Its parts lie where a body's slots would.
constexpr Place orderBodyPlace{0, 233, anchor::top};
constexpr Place orderFacePlace{0, 231, anchor::top};
constexpr PerSlot<Place> orderPlaces{{{0, 166, anchor::top},
                                      {-44, 239, anchor::top},
                                      {44, 239, anchor::top},
                                      {-16, 288, anchor::top},
                                      {16, 288, anchor::top}}};

/// A part that lost the play blinks on the card, an arm a little raised.
constexpr PerSlot<Place> blinkingPlaces{{orderPlaces[Head],
                                         {-45, 227, anchor::top},
                                         {45, 227, anchor::top},
                                         orderPlaces[LeftLeg],
                                         orderPlaces[RightLeg]}};

} // namespace

void ZupRobot2Play::LoadGameContent() {
    LoadSharedImages(Play::Flash, Lang::Paused);
    LoadImages(unitTex, "unit/", unitImages);
    LoadImages(bgTex, "bg/", bgImages);
    for (std::size_t button = 0; button < partButtons.size(); ++button) {
        const std::size_t row = button / buttonColumns;
        Place place = firstPartButton;
        place.dx += partButtonPitch * static_cast<float>(button % buttonColumns);
        place.dy += partButtonPitch * static_cast<float>(row);
        InitButton(partButtons[button], unitTex[button], place, partButtonSize);
    }
}

void ZupRobot2Play::DrawPlay() {
    ViewBg(beltMoving);
    DrawOrder();
    DrawFitZone();
    DrawRobot();
    DrawAdZone(gateZone);
    ViewUi();
    ViewCountdown();
}

void ZupRobot2Play::DrawOrder() const {
    for (std::size_t slot = 0; slot < SlotCount; ++slot) {
        if (Order().slotState[slot] != SlotState::Differs) {
            DrawAt(robotTex[Order().parts[slot]], orderPlaces[slot]);
        } else if (BlinkShown()) {
            DrawAt(robotTex[Order().parts[slot]], blinkingPlaces[slot]);
        }
    }
    DrawAt(robotTex[Order().body], orderBodyPlace);
    DrawAt(robotTex[imageOf(modelOf(Order().body), Kind::Face)], orderFacePlace);
}

void ZupRobot2Play::DrawRobot() const {
    const ToyData& toy = Assembled();
    if (!InView(toy.x)) {
        return;
    }
    const Point body = OnBelt(toy.x);
    for (std::size_t slot = 0; slot < SlotCount; ++slot) {
        if (toy.slotState[slot] != SlotState::Empty) {
            DrawPart(toy.parts[slot], body, slotOffsets[slot]);
        }
    }
    DrawBody(toy, body);
}

void ZupRobot2Play::DrawBody(const ToyData& toy, Point body) const {
    DrawPart(toy.body, body);
    DrawPart(imageOf(modelOf(toy.body), Kind::Face), body, faceOffset);
}

void ZupRobot2Play::ViewUi() const {
    DrawNumber(score, At(scorePlace), {.font = smallFont, .align = Align::Right});
    for (const Button& button : partButtons) {
        button.View(*hLayer);
    }
}

} // namespace zup
