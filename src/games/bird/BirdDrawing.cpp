// The harbour in play, and behind the menu and the result.

#include "games/bird/BirdTables.h"
#include "games/bird/ZupBirdPlay.h"

namespace zup {
namespace {

using namespace bird;

// `groundOffset` stays within half a tile of zero, so the first tile, drawn about its centre,
// reaches the left edge.
constexpr int groundTiles = 3;
constexpr Place playGround{0, 500};
constexpr Place menuGround{0, 415};

/// A pipe is drawn once it is nearer than its width and this beyond the right edge.
constexpr float pipeLookAhead = 400;

constexpr Place scorePlace{0, 35, anchor::top};
constexpr PlacedImage startHint{langImage(Lang::StartHint), {0, 0}};
constexpr int flashTicks = 3;
constexpr float flashScale = 2;

constexpr PlacedImage title{langImage(Lang::Title), {0, -300}};
constexpr ScoreLine scoreLine{{langImage(Lang::Score), {0, -350}}, {0, -290}, scoreFont};

} // namespace

void ZupBirdPlay::LoadGameContent() {
    LoadImages(playTex, "play/", playImages);
    LoadImages(bgTex, "bg/", bgImages);
    LoadImages(menuTex, "menu/", menuImages);
    LoadLanguageImages(langImages);
}

// Drawn from back to front: the bird passes over pipes, ground and score, and the flash covers
// them all.
void ZupBirdPlay::DrawPlay() {
    ViewBg();
    ViewUi();
    hLayer->Alpha_Effect(playTex[bird.frame], bird.x, bird.y, wholeImage, bird.angle);
    if (gameStatus == GameStatus::Ready && BlinkShown()) {
        DrawAt(startHint);
    }
    if (gameStatus == GameStatus::Failed && frameCounter < flashTicks) {
        hLayer->DrawBg(playTex[Play::Flash], screenW / 2, screenH / 2, wholeImage, flashScale);
    }
}

void ZupBirdPlay::ViewBg() const {
    DrawBackdrop(bgTex[bgIndex]);
    // Pipes come before the ground, which hides the lower columns' ends.
    DrawPipeLine();
    DrawGround(groundOffset, playGround);
}

void ZupBirdPlay::DrawPipeLine() const {
    for (std::size_t i = 0; i < pipeCount; ++i) {
        const Pipe& pipe = pipes[i];
        // A pipe hidden by `RestorePlay` stays undrawn while `nextPipe` still points at it.
        if (pipe.x < -Pipe::width * scale ||
            pipe.x > screenW + Pipe::width * scale + pipeLookAhead * scale ||
            (i == nextPipe && pipe.hidden)) {
            continue;
        }
        // Columns are placed by their centres, so half a column is added to half the gap. At scale
        // 1, a gap of 240 puts the inner edges 120 above and below `gapY`.
        const float fromGap = (pipe.gapSize / 2 + Pipe::height / 2) * scale;
        hLayer->Draw(playTex[Play::UpperColumn], pipe.x, pipe.gapY - fromGap);
        hLayer->Draw(playTex[Play::LowerColumn], pipe.x, pipe.gapY + fromGap);
    }
}

void ZupBirdPlay::DrawGround(float firstX, Place level) const {
    float x = firstX;
    for (int tile = 0; tile < groundTiles; ++tile) {
        // Only the height of `level` is used; x comes from the caller, which lets the ground
        // scroll in play and stand still in the menu.
        hLayer->Draw(bgTex[Bg::Ground], x, At(level).y);
        x += groundTileWidth * scale;
    }
}

void ZupBirdPlay::ViewUi() const {
    DrawAt(playTex[Play::ScoreBox], scorePlace);
    DrawNumber(score, At(scorePlace), {.font = scoreFont});
}

void ZupBirdPlay::ViewMenuPopup() {
    DrawBackdrop(bgTex[Bg::DaySky]);
    DrawGround(0, menuGround);
    DrawAt(title);
    ViewMenuButtons();
}

void ZupBirdPlay::ViewResultPopup() {
    // Sky and ground offset are those of the play that just ended, so the scenery doesn't jump
    // when the result appears.
    DrawBackdrop(bgTex[bgIndex]);
    DrawGround(groundOffset, playGround);
    ViewScoreLine(scoreLine, score);
    ViewRecordLines();
    ViewResultButtons();
}

} // namespace zup
