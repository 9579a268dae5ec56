// The cellar, the board, the mice and the score.

#include "games/doppel/DoppelPlay.h"

namespace zup::doppel {
namespace {

// Indexed by Mouse::walkFrame, so it needs one entry for each of the walkFrames steps. Move1
// stands in it twice: the legs go 0, 1, 2, 1 and come back to 0 without a jump.
constexpr std::array walkImages{Play::Move0, Play::Move1, Play::Move2, Play::Move1};

constexpr float adItemRise = 20;  ///< above the cell's centre
constexpr float adBadgeRise = 30; ///< above the cell's lower edge

constexpr Place scorePlace{0, 35, anchor::top};

} // namespace

void DoppelPlay::LoadGameContent() {
    LoadImages(playTex, "play/", playImages);
    LoadImages(bgTex, "bg/", bgImages);
    LoadImages(effectTex, "effect/", effectImages);
    LoadImages(menuTex, "menu/", menuImages);
    LoadLanguageImages(langImages);
    board.FitTo({screenW, screenH});
}

// Drawn from back to front. The burst belongs to the board, so it lies under the mice, and the
// score covers them all.
void DoppelPlay::DrawPlay() {
    ViewBg();
    DrawMouse();
    ViewUi();
}

void DoppelPlay::ViewBg() const {
    DrawMapTile();
    // The hints belong to the first start only. Once a continue has been offered, a waiting play
    // shows blinking mice instead.
    if (gameStatus != GameStatus::Ready || continueOffered) {
        return;
    }
    const auto drawDragHints = [this] {
        for (const Place& hint : variant.dragHints) {
            DrawAt(langTex[Lang::Drag], hint);
        }
    };
    if (variant.dragHintsUnderHands) {
        drawDragHints();
    }
    for (const HandHint& hand : variant.hands) {
        DrawAt(playTex[hand.image], hand.place);
    }
    if (!variant.dragHintsUnderHands) {
        drawDragHints();
    }
}

void DoppelPlay::DrawMapTile() const {
    for (const float y : bgLayerY) {
        DrawBackgroundLayer(y);
    }
    const float rowH = board.RowH();
    for (std::size_t row = 0; row < Board::rowCount; ++row) {
        // One cell gives the height of the whole row. With rows 200 high, those centred from -100
        // to screenH + 100 still show a part and are drawn.
        const float y = SeenY(board.Row(row).front());
        if (y < -rowH / 2 || y > screenH + rowH / 2) {
            continue;
        }
        for (const MapTile& cell : board.Row(row)) {
            DrawCell(cell);
            // At first the board ends one row above the bottom edge.
            if (row == 0 && rowsPassed == 0) {
                DrawGround(Bg::Floor, cell.x, y + rowH);
            }
        }
    }
    // Waits until all cells are drawn, or floor tiles of later rows would cover the burst.
    DrawBurst();
}

// Takes y already scaled, while the x values of the copies are design units and are scaled here.
void DoppelPlay::DrawBackgroundLayer(float y) const {
    for (const float x : variant.background.copyX) {
        hLayer->Draw(bgTex[Bg::Background], x * scale, y);
    }
}

/// The image is cut to the size of one cell.
void DoppelPlay::DrawGround(Bg image, float x, float y) const {
    hLayer->Draw(bgTex[image], x, y, {0, 0, board.ColW() / scale, board.RowH() / scale});
}

/// A wall is a gap in the floor, through which the cellar shows.
void DoppelPlay::DrawCell(const MapTile& cell) const {
    const float y = SeenY(cell);
    if (cell.type == CellType::Ad) {
        DrawGround(Bg::AdGround, cell.x, y);
        hLayer->Draw(playTex[Play::Item], cell.x, y - adItemRise * scale);
        hLayer->Draw(playTex[Play::AdBadge], cell.x, y + board.RowH() / 2 - adBadgeRise * scale);
    } else if (cell.type != CellType::Wall) {
        DrawGround(Bg::Floor, cell.x, y);
        // Without items a flag can still be set, by HitAd, but it shows nothing.
        if (cell.flag && variant.board.hasItems) {
            hLayer->Draw(playTex[Play::Item], cell.x, y);
        }
    }
}

void DoppelPlay::DrawBurst() const {
    // None is -1 and would give a negative image index below.
    if (crash.crashDir == CrashDir::None) {
        return;
    }
    // Five frames for each direction: Right (2) at frame 3 gives 2 * 5 + 3 = 13, which is
    // "C10004".
    const int image = static_cast<int>(crash.crashDir) * burstFrames + crash.crashFrame;
    for (const MapTile& cell : board.Cells()) {
        if (cell.crashed) {
            hLayer->Draw(effectTex[image], crash.crashX, crash.crashY);
        }
    }
}

void DoppelPlay::DrawMouse() const {
    // Blinking marks the time in which a mouse can't be hit, and the wait before it.
    const bool blinking = InGrace() || (continueOffered && gameStatus == GameStatus::Ready);
    for (std::size_t i = 0; i < mice.size(); ++i) {
        const Mouse& mouse = mice[i];
        if (gameStatus == GameStatus::Failed && i == crash.crashMouse) {
            DrawCrashedMouse(mouse);
        } else if (!blinking || BlinkShown()) {
            hLayer->Draw(playTex[walkImages[static_cast<std::size_t>(mouse.walkFrame)]], mouse.x,
                         mouse.y);
        }
    }
}

/// After a front crash the tumble stays at zero.
void DoppelPlay::DrawCrashedMouse(const Mouse& mouse) const {
    // crashDX only grows, so a wall on the right needs the minus sign to throw the mouse left.
    // Subtracting crashDY lifts it up the screen.
    const float dx = crash.crashDir == CrashDir::Right ? -crash.crashDX : crash.crashDX;
    hLayer->Alpha_Effect(playTex[Play::Move0], mouse.x + dx, mouse.y - crash.crashDY, wholeImage,
                         crash.crashAngle);
}

void DoppelPlay::ViewUi() const {
    if (points.effectOn) {
        DrawNumber(ItemPoints(), {points.effectX, points.effectY},
                   {.font = pointsFont, .scale = points.effectScale});
    }
    DrawAt(playTex[Play::ScoreBox], scorePlace);
    DrawNumber(score, At(scorePlace), {.font = scoreBoxFont});
}

} // namespace zup::doppel
