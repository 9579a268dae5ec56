// Loading, the countdown, and the menu and result popups of both robot games.

#include "games/robot/RobotGame.h"

namespace zup {
namespace {

using robot::Bg;
using robot::Kind;
using enum MenuButton;

constexpr PlacedImage title{langImage(robot::Lang::Title), {0, -400}};
// The model arrows in RobotTables.h lie at this same height, 125 to either side, so move them
// together.
constexpr Place previewPlace{0, -120};
constexpr Place resultScorePlace{0, -400};
/// The desk is set 25 below its row.
constexpr Place resultDeskPlace = measuredFrom({0, 218}, 0, 25);

constexpr int lastModel = robot::modelCount - 1;

} // namespace

// The end values are used as counts, so they are left out themselves: Play::Flash loads the 20
// images before it. Images that only one game needs must therefore stay last in their enum.
void RobotGame::LoadSharedImages(robot::Play playEnd, robot::Lang langEnd) {
    LoadImages(playTex, "play/",
               std::span(robot::playImages).first(static_cast<std::size_t>(playEnd)));
    LoadImages(menuTex, "menu/", robot::menuImages);
    LoadLanguageImages(std::span(robot::langImages).first(static_cast<std::size_t>(langEnd)));
    LoadImages(robotTex, "robot/", robot::robotImages);
}

bool RobotGame::CountDown() {
    // The digit is the number of end ticks still ahead. With ends 40, 60 and 72, tick 39 shows 3,
    // tick 40 shows 2, tick 60 shows 1, and tick 72 gives 0 and starts play.
    countdown = static_cast<int>(std::ranges::count_if(
        factory.countdownEnds, [this](int end) { return frameCounter < end; }));
    if (countdown == 0) {
        ChangeGameStatus(GameStatus::Playing);
    }
    return countdown == 0;
}

void RobotGame::InitMenuPopup() {
    MiniGame::InitMenuPopup();
    SwitchButtons({ModelPrev, ModelNext}, true);
}

void RobotGame::TouchMenuPopup(Point point, TouchPhase phase) {
    // An arrow that is hidden at the end of the range still clicks.
    ClickFirst({Play, Rank, Sound, ModelPrev, ModelNext}, point, phase);
    // Share is tested on its own, whether or not the first list took the touch.
    ClickFirst({Share}, point, phase);
}

void RobotGame::OnButton(MenuButton role) {
    switch (role) {
    // Clamping keeps `model` within 0 to 2, which imageOf needs to stay inside robotTex; a click
    // on a hidden arrow thus changes nothing.
    case ModelPrev: model = std::max(model - 1, 0); break;
    case ModelNext: model = std::min(model + 1, lastModel); break;
    default: MiniGame::OnButton(role); break;
    }
}

void RobotGame::ViewMenuPopup() {
    DrawBackdrop(bgTex[Bg::Hall]);
    DrawAt(bgTex[Bg::Showcase], previewPlace);
    DrawAt(title);

    const Point preview = At(previewPlace);
    // Here the body goes first and the limbs lie over it, unlike the robots on the belt.
    DrawPart(imageOf(model, Kind::Body), preview);
    for (std::size_t slot = 0; slot < robot::SlotCount; ++slot) {
        DrawPart(imageOf(model, robot::slotKinds[slot]), preview, robot::slotOffsets[slot]);
    }
    DrawPart(imageOf(model, Kind::Face), preview, robot::faceOffset);

    if (model > 0) {
        ViewButtons({ModelPrev});
    }
    if (model < lastModel) {
        ViewButtons({ModelNext});
    }
    ViewMenuButtons();
}

void RobotGame::ViewResultPopup() {
    DrawBackdrop(bgTex[Bg::Hall]);
    DrawAt(bgTex[Bg::ScorePlate], resultScorePlace);
    DrawAt(bgTex[Bg::ResultDesk], resultDeskPlace);
    DrawNumber(score, At(resultScorePlace), {.font = robot::plateFont});
    ViewRecordLines();
    ViewResultButtons();
}

} // namespace zup
