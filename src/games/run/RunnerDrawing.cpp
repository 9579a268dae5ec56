// What both runner games draw: the sky, the runner, the boxes, the help and the popups.

#include "games/run/RunTables.h"
#include "games/run/RunnerGame.h"

namespace zup::run {
namespace {

struct CloudBank {
    Rect source;
    Place place;
};

// Two cuts from one cloud picture, each 400 by 223. The first covers x 0 to 400 and the second 427
// to 827, so the 27 columns between them are not drawn.
constexpr auto cloudBanks = std::to_array<CloudBank>({
    {{0, 0, 400, 223}, {-120, -300}},
    {{427, 0, 400, 223}, {120, 300}},
});

/// The running images are drawn this far behind the runner; their figure stands as far ahead.
constexpr float runningLag = 40;
constexpr float opaque = 255;

constexpr Place scorePlace{0, 30, anchor::top};
constexpr Place helpPanelPlace{0, -50};
constexpr Place helpTapPlace{-107, -80};
constexpr Place helpHoldPlace{107, -80};
constexpr Place tapLabelPlace{-107, 60};
constexpr Place holdLabelPlace{107, 60};

constexpr Place titlePlace{0, -360};
constexpr float titleScale = 0.8F;
constexpr Place menuRunnerPlace{-35, -20};
constexpr int menuTicksPerFrame = 7;

constexpr Place resultScorePlace{0, -420};
constexpr Place recordBoardPlace{0, -20};
constexpr int longBestScore = 10000;
constexpr float longBestScale = 0.6F;

} // namespace

// The textures are later fetched with enum values and frame numbers, so each list must be loaded
// from the table that has that same order.
void RunnerGame::LoadGameContent() {
    LoadImages(playTex, "play/", scenery.playImages);
    LoadImages(bgTex, "bg/", scenery.bgImages);
    LoadImages(thiefTex, "thief/", thiefImages);
    LoadImages(menuTex, "menu/", menuImages);
    LoadLanguageImages(langImages);
}

void RunnerGame::ViewSky() const {
    DrawBackdrop(bgTex[scenery.sky]);
    DrawAt(bgTex[scenery.stars], {});
    for (const CloudBank& bank : cloudBanks) {
        const Point at = At(bank.place);
        hLayer->Draw(bgTex[scenery.clouds], at.x, at.y, bank.source);
    }
}

void RunnerGame::DrawBox(const Box& box) const {
    const Course course = CurrentCourse();
    // Because of the minus, a positive rise moves the picture outward, towards the lane line. The
    // box's own centre stays put, so the crash test in Touches does not depend on the rise.
    const Point at = centreOf(box) + course.Step(0, -box.rise * scale);
    hLayer->Alpha_Effect(playTex[box.kind == BlockKind::Wide ? scenery.wideBox : scenery.narrowBox],
                         at.x, at.y, wholeImage, course.rotation);
}

void RunnerGame::DrawPlayer() const {
    const Course course = CurrentCourse();
    const float lag = jump.State() == JumpState::Run ? runningLag * scale : 0;
    // After a crash the runner's centre already includes the jump, because CrashIntoBox moved it
    // to RunnerPoint. Adding the height again would draw the tumble too high.
    const Point at = IsLost() ? centreOf(runner) : RunnerPoint() + course.Step(-lag, 0);
    hLayer->Alpha_Effect(thiefTex[runner.frame], at.x, at.y, wholeImage, course.rotation, opaque, 1,
                         course.mirrored);
}

void RunnerGame::ViewUi() const {
    if (gameStatus != GameStatus::Ready) {
        DrawNumber(score, At(scorePlace), {.font = smallFont});
        return;
    }
    // Before the play begins, the help takes the score's place. Dim comes first so that the help
    // is drawn on top of it.
    Dim();
    DrawAt(playTex[scenery.helpPanel], helpPanelPlace);
    DrawAt(playTex[scenery.helpTap], helpTapPlace);
    DrawAt(playTex[scenery.helpHold], helpHoldPlace);
    DrawAt(langTex[Lang::Tap], tapLabelPlace);
    DrawAt(langTex[Lang::Hold], holdLabelPlace);
}

void RunnerGame::ViewMenuPopup() {
    DrawBackdrop(bgTex[scenery.sky]);
    DrawAt(bgTex[scenery.titleBack], titlePlace);
    DrawAt(bgTex[scenery.titleFront], titlePlace);
    DrawAt(langTex[Lang::Title], titlePlace, titleScale);
    // While the exit question is shown, tick 0 is passed each time, which holds the figure on one
    // picture.
    DrawAt(thiefTex[frames::runningAt(exitConfirmShown ? 0 : frameCounter, menuTicksPerFrame)],
           menuRunnerPlace);
    ViewMenuButtons();
}

void RunnerGame::ViewResultPopup() {
    DrawBackdrop(bgTex[scenery.sky]);
    DrawAt(bgTex[scenery.scoreBack], resultScorePlace);
    DrawAt(bgTex[scenery.scoreFront], resultScorePlace);
    DrawNumber(score, At(resultScorePlace), {.font = largeFont});
    DrawAt(menuTex[Menu::RecordBoard], recordBoardPlace);
    // A best score of 9999 is drawn at full size; from 10000, the first with five digits, the
    // lines shrink to 0.6.
    ViewRecordLines(Record().bestScore < longBestScore ? 1 : longBestScale);
    ViewResultButtons();
}

} // namespace zup::run
