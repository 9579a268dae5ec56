// The checkpoint, the column of soldiers, and the shot that ends a play.

#include "games/soldier/SoldierTables.h"
#include "games/soldier/ZupSoldierPlay.h"

namespace zup {
namespace {

using namespace soldier;
using Sign = ZupSoldierPlay::Sign;

// The centres lie 360 either side of the origin, half of the width of 720, so the two halves meet
// edge to edge in the middle.
constexpr Size halfSize{720, 1280};
constexpr Place enemyHalfPlace{-360, 0};
constexpr Place allyHalfPlace{360, 0};
constexpr Place enemyLabelPlace{0, -150, {0.25F, 1}};
constexpr Place allyLabelPlace{0, -150, {0.75F, 1}};
constexpr std::array<Place, 2> linePlaces{{{0, 350, anchor::top}, {0, -350, anchor::bottom}}};
constexpr Place scorePlace{0, 75, anchor::top};

constexpr float highestDrawn = -200;
constexpr float waitingScale = 0.6F;
// This is 0.6 times currentReach, so a waiting soldier's shift off centre shrinks in step with his
// picture.
constexpr float waitingReach = 15;
constexpr float currentReach = 25;

constexpr Place stageClearPlace{0, -200};
constexpr int stageClearAfter = 15;
constexpr int stageClearUntil = 45;
constexpr double stageClearGrowth = 0.03;

constexpr float shotOffset = -23;
constexpr int shotFrameTicks = 7;
// Four frames of shotFrameTicks. At tick 28 the division by 7 would give 4, which is already the
// first impact picture, so the shot has to stop before it.
constexpr int shotTicks = 28;
constexpr int impactFrameTicks = 5;
constexpr int lastImpactFrame = 2;

/// The side to which a sign's picture reaches out, and to which it is drawn off centre.
float sideOf(Sign sign) {
    switch (sign) {
    case Sign::Bomb: return -1;
    case Sign::Flower: return 1;
    default: return 0;
    }
}

} // namespace

void ZupSoldierPlay::LoadGameContent() {
    LoadImages(playTex, "play/", playImages);
    LoadImages(menuTex, "menu/", menuImages);
    LoadImages(bgTex, "bg/", bgImages);
    LoadImages(charTex, "char/", charImages);
    LoadImages(selectTex, "select/", selectImages);
    LoadLanguageImages(langImages);
    // A screen taller than the design would leave the labels at its foot out of both halves.
    const Size half{halfSize.width, std::max(halfSize.height, screenH / scale)};
    // The binding follows the order of Answer, because HalfAt turns an answer straight into an
    // index. playTex must be loaded by now, as the buttons take their textures from it.
    auto& [enemyHalf, allyHalf] = answerButtons;
    InitButton(enemyHalf, playTex[Play::EnemyHalf], enemyHalfPlace, half);
    InitButton(allyHalf, playTex[Play::AllyHalf], allyHalfPlace, half);
}

void ZupSoldierPlay::DrawPlay() {
    ViewBg();
    DrawSoldier();
    ViewUi();
    if (IsLost() && TicksSinceLoss() > shotTicks) {
        ViewImpact();
    }
}

void ZupSoldierPlay::ViewBg() const {
    DrawBackdrop(bgTex[Bg::Checkpoint]);
    DrawAt(playTex[Play::EnemyLabel], enemyLabelPlace);
    DrawAt(playTex[Play::AllyLabel], allyLabelPlace);
    for (const Place place : linePlaces) {
        const Point at = At(place);
        hLayer->Draw(playTex[Play::Line], at.x + shake, at.y);
    }
}

void ZupSoldierPlay::DrawSoldier() const {
    for (std::size_t i = 0; i < soldierCount; ++i) {
        const auto [sign, color, y] = soldiers[i];
        // The stored y leaves out scrollOffset and moves in whole steps. With screenH 1280 and
        // scale 1 a fresh column stands at 640, 240, -160, -560 and so on: the first three pass,
        // and the fourth is skipped until a step brings it to -160.
        if (y <= highestDrawn * scale) {
            continue;
        }
        const Point at{screenW / 2 + shake, y + scrollOffset};
        if (i != currentSoldier) {
            hLayer->Draw(LookImage(sign, color), at.x + sideOf(sign) * waitingReach * scale, at.y,
                         wholeImage, waitingScale);
        } else if (IsLost()) {
            DrawFiringSoldier(at);
        } else {
            hLayer->Draw(LookImage(sign, color), at.x + sideOf(sign) * currentReach * scale, at.y);
        }
    }
}

/// Whatever he held, he fires from the plain stance.
void ZupSoldierPlay::DrawFiringSoldier(Point at) const {
    hLayer->Draw(LookImage(Sign::Plain, CurrentSoldier().color), at.x, at.y);
    if (TicksSinceLoss() < shotTicks) {
        // Ticks 0 to 6 show the first frame and ticks 21 to 27 the fourth.
        hLayer->Draw(playTex[nth(Play::FirstShot, TicksSinceLoss() / shotFrameTicks)],
                     at.x + shotOffset * scale, at.y + shotOffset * scale);
    }
}

const Texture& ZupSoldierPlay::LookImage(Sign sign, Color color) const {
    // charImages lists the four signs in Dark, then in Pale, so a pale bomb is 2 + 4 * 1 = 6.
    // Reordering Sign or Color means reordering that list too.
    return charTex[static_cast<int>(sign) + signCount * static_cast<int>(color)];
}

void ZupSoldierPlay::ViewUi() const {
    DrawAt(playTex[Play::ScoreBox], scorePlace);
    DrawNumber(score, At(scorePlace), {.font = playFont});
    // The banner shows from tick 16, at 1.03 times its size, to tick 44, at 1.87. StepPlay opens
    // the next briefing after tick 60, so the banner is gone by then.
    if (gameStatus == GameStatus::StageClear && frameCounter > stageClearAfter &&
        frameCounter < stageClearUntil) {
        DrawAt(langTex[Lang::StageClear], stageClearPlace,
               static_cast<float>(1 + (frameCounter - stageClearAfter) * stageClearGrowth));
    }
}

void ZupSoldierPlay::ViewImpact() const {
    Dim();
    // DrawPlay calls this from tick 29 on, so the difference is positive. Ticks 29 to 32 give
    // frame 0, 33 to 37 frame 1, and from 38 the cap holds frame 2.
    const int frame = std::min((TicksSinceLoss() - shotTicks) / impactFrameTicks, lastImpactFrame);
    hLayer->Draw(playTex[nth(Play::FirstImpact, frame)], shotFxX, shotFxY);
}

/// Stands still under the continue dialog, which may stay open until `frameCounter` wraps.
int ZupSoldierPlay::TicksSinceLoss() const {
    // failedWait is 130 in the shell table, well past the shot, so the dialog lies over the last
    // impact frame.
    return continueMenuShown ? config.failedWait : frameCounter;
}

} // namespace zup
