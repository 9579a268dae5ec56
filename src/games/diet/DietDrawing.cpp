// The play screen, the menu and the result.

#include "games/diet/DietTables.h"
#include "games/diet/ZupDietPlay.h"

namespace zup {
namespace {

using namespace diet;

/// What the pig and its world look like at one fatness. Offsets are from the pig's centre, with
/// x towards its tail.
struct Look {
    Bg back;
    Bg front;
    Bg ground;
    int standing;
    float standingDrop;
    int firstSweatyFrame = 0; ///< of the walk; each of `sweatyFrames` has an overlay
    int sweatyFrames = 0;
    int firstSweat = 0;
    Point sweatOffset{};
};

// lookAt uses the fatness as the index, so the rows stand in the order of Pig::thin, Pig::plump
// and Pig::fat. The thin row leaves sweatyFrames at 0, which makes its range of sweaty frames
// empty.
constexpr auto looks = std::to_array<Look>({
    {Bg::MeadowBack, Bg::MeadowFront, Bg::MeadowGround, frame::thinStanding, 12},
    {Bg::BakeryBack,
     Bg::BakeryFront,
     Bg::BakeryGround,
     frame::plumpStanding,
     7,
     frame::plumpWalk + 1,
     2,
     frame::plumpSweat,
     {30, -65}},
    {Bg::SweetsBack,
     Bg::SweetsFront,
     Bg::SweetsGround,
     frame::fatStanding,
     20,
     frame::fatWalk + 1,
     3,
     frame::fatSweat,
     {50, -65}},
});

constexpr Point standingSweatOffset{30, -55};
constexpr Point deathOffset{0, 25};

// Indexed by DietBlock::variant, which the waves roll below 3, so this list and that number of
// foods must agree.
constexpr std::array foodImages{Play::Food0, Play::Food1, Play::Food2};

constexpr float pointRisePerTick = 2;
constexpr float plusSignGap = 20;
// The draw that counts 21 still shows the sign and then clears the flag, so an undisturbed sign
// appears in 21 draws and ends 21 * 2 = 42 design units above the catch.
constexpr int lastPointTick = 20;

constexpr float groundTileWidth = 100;
constexpr float groundTileRise = 50;
constexpr Place scorePlace{0, 45, anchor::top};

constexpr PlacedImage title{langImage(Lang::Title), {0, -300}};
constexpr PlacedImage scoreBanner{menuImage(Menu::Banner), {0, -470}};
constexpr PlacedImage recordPanel{menuImage(Menu::Panel), {0, -100}};

const Look& lookAt(int fatness) {
    return looks[static_cast<std::size_t>(fatness)];
}

Play imageOf(const DietBlock& block) {
    switch (block.type) {
    case DietBlockType::BigFood: return Play::BigFood;
    case DietBlockType::GoldShower: return Play::GoldShower;
    case DietBlockType::Slim: return Play::Slim;
    case DietBlockType::Gold: return Play::Gold;
    case DietBlockType::Food: break;
    }
    return foodImages[static_cast<std::size_t>(block.variant)];
}

} // namespace

// The images come first because InitButton is given a texture from playTex, and the tile count
// needs screenW and scale to be set already.
void ZupDietPlay::LoadGameContent() {
    LoadImages(playTex, "play/", playImages);
    LoadImages(bgTex, "bg/", bgImages);
    LoadImages(pigTex, "char/", pigImages);
    LoadImages(menuTex, "menu/", menuImages);
    LoadLanguageImages(langImages);
    for (std::size_t i = 0; i < playButtons.size(); ++i) {
        const PlayButtonLayout& layout = playButtonLayouts[i];
        InitButton(playButtons[i], playTex[layout.image], layout.place, layout.size);
    }
    // Truncation drops a part of a tile and the added one covers it: a screen 7.2 tiles wide gets
    // 8.
    groundTileCount = static_cast<int>(screenW / (groundTileWidth * scale) + 1);
}

void ZupDietPlay::ViewMenuPopup() {
    ViewBg(Pig::thin);
    ViewGround(Pig::thin);
    DrawAt(title);
    ViewMenuButtons();
}

void ZupDietPlay::ViewResultPopup() {
    DrawBackdrop(bgTex[Bg::Result]);
    DrawAt(scoreBanner);
    DrawNumber(score, At(scoreBanner.place), {.font = bannerFont});
    DrawAt(recordPanel);
    ViewRecordLines();
    ViewResultButtons();
}

// The order of the calls is the depth: blocks fall behind the score box and the ground, and the
// pig stands in front of both.
void ZupDietPlay::DrawPlay() {
    ViewBg(pig.fatness);
    DrawBlock();
    ViewUi();
    DrawChar();
    ViewPlayPaused(langTex[Lang::Paused]);
}

void ZupDietPlay::ViewBg(int fatness) const {
    DrawBackdrop(bgTex[lookAt(fatness).back]);
    DrawBackdrop(bgTex[lookAt(fatness).front]);
}

void ZupDietPlay::ViewGround(int fatness) const {
    for (int i = 0; i < groundTileCount; ++i) {
        const float x = groundTileWidth * static_cast<float>(i) + groundTileWidth / 2;
        DrawAt(bgTex[lookAt(fatness).ground], {x, -groundTileRise, anchor::bottomLeft});
    }
}

// A caught coin is collected but no longer active, so the two tests are separate and the sign
// outlives the coin. Dealing its set again resets the block and ends the sign early.
void ZupDietPlay::DrawBlock() {
    for (Stream* stream : {&slowBlocks, &fastBlocks}) {
        for (DietBlock& block : *stream) {
            if (block.active) {
                hLayer->Draw(playTex[imageOf(block)], block.x, block.y);
            }
            if (block.collected) {
                DrawRisingPoint(block);
            }
        }
    }
}

// It moves as it is drawn, and so runs out even under the pause.
void ZupDietPlay::DrawRisingPoint(DietBlock& coin) {
    ++coin.effectTicks;
    coin.effectY -= pointRisePerTick * scale;
    DrawNumber(1, {coin.effectX, coin.effectY}, {.font = playFont});
    hLayer->Draw(playTex[Play::Plus], coin.effectX - plusSignGap * scale, coin.effectY);
    coin.collected = coin.effectTicks <= lastPointTick;
}

// The ground belongs here, over the blocks, so that they sink into it.
void ZupDietPlay::ViewUi() const {
    DrawAt(playTex[Play::ScoreBox], scorePlace);
    DrawNumber(score, At(scorePlace), {.font = playFont});
    ViewGround(pig.fatness);
    for (const Button& button : playButtons) {
        button.View(*hLayer);
    }
}

// Dead is tested first because the fatal bite also starts the invincibility, and Stunned would
// otherwise win and draw a standing pig. Once the stun is over, an invincible pig blinks in its
// current frame and without sweat, even with no button held. Before the first press the status is
// not Playing, so the idle frame goes through DrawWalking.
void ZupDietPlay::DrawChar() const {
    const bool waiting = gameStatus == GameStatus::Playing && !pig.held;
    if (pig.action == PigAction::Dead) {
        DrawPigImage(pig.frame, deathOffset);
    } else if (Stunned() || (waiting && !invincible)) {
        DrawStanding();
    } else if (!invincible) {
        DrawWalking();
    } else if (blinkShown(invincibleTicks)) {
        DrawPigImage(pig.frame);
    }
}

void ZupDietPlay::DrawStanding() const {
    const Look& look = lookAt(pig.fatness);
    DrawPigImage(look.standing, {0, look.standingDrop});
    if (pig.fatness == Pig::plump) {
        // This overlay changes sides with the pig, but is never mirrored.
        const Point at = ByPig(standingSweatOffset);
        hLayer->Draw(pigTex[frame::standingSweat], at.x, at.y);
    }
}

void ZupDietPlay::DrawWalking() const {
    DrawPigImage(pig.frame);
    const Look& look = lookAt(pig.fatness);
    // For a plump pig in frame 8 the step is 8 - 7 = 1, so overlay 14 + 1 = 15 is drawn. Frame 6
    // gives -1 and frame 9 gives 2, both outside the range.
    const int step = pig.frame - look.firstSweatyFrame;
    if (step >= 0 && step < look.sweatyFrames) {
        DrawPigImage(look.firstSweat + step, look.sweatOffset);
    }
}

// Turns an offset that counts x towards the tail into a point on the screen. At scale 1, an x of
// 30 lands 30 to the right of a pig that faces left, and 30 to the left of one that faces right.
Point ZupDietPlay::ByPig(Point offset) const {
    const float towardsTail = pig.facing == Facing::Left ? offset.x : -offset.x;
    return {pig.x + towardsTail * scale, pig.y + offset.y * scale};
}

void ZupDietPlay::DrawPigImage(int image, Point offset) const {
    const Point at = ByPig(offset);
    hLayer->Draw(pigTex[image], at.x, at.y, wholeImage, 1, pig.facing != Facing::Left);
}

} // namespace zup
