// The rules of the pig: steering, walking, and what happens when something touches it.

#include "games/diet/ZupDietPlay.h"

#include "games/diet/DietTables.h"

#include <cmath>

namespace zup {
namespace {

// The ticks are divided first and then wrapped: the plump walk at tick 40 gives 40 / 18 = 2 and so
// image 6 + 2 = 8, and at tick 72 it is back at 6. A count of -1 divides to 0 and gives the first
// image.
struct Cycle {
    int first;
    int length;
    int ticksPerFrame;

    constexpr int FrameAt(int ticks) const { return first + ticks / ticksPerFrame % length; }
};

struct Build {
    float width;
    float speed;
    float aboveBottom; ///< of its centre
    Cycle walk;
};

/// By fatness.
constexpr auto builds = std::to_array<Build>({
    {30, 5, 325, {diet::frame::thinWalk, 6, 10}},
    {40, 4, 325, {diet::frame::plumpWalk, 4, 18}},
    {50, 3, 336, {diet::frame::fatWalk, 4, 26}},
});

constexpr Cycle deathCycle{diet::frame::death, 3, 10};

/// How deep a block must sink into the pig from above to touch it.
constexpr float grazeDepth = 5;

const Build& buildOf(const Pig& pig) {
    return builds[static_cast<std::size_t>(pig.fatness)];
}

} // namespace

ZupDietPlay::ZupDietPlay() : MiniGame(diet::shell) {}

void ZupDietPlay::StartDataSet() {
    gameStatus = GameStatus::Ready; // frameCounter keeps running
    Record().level = 1;
    initBlockdata(0);
    initBlockdata(1);
    currentSet = 0;
    // The pig still has the fatness of the last play here, which does not matter: wave 1 takes its
    // kinds from a column that ignores fatness. The level must already be 1, as speeds and kinds
    // depend on it.
    setBlockdata(currentSet);

    pig = {.frame = diet::frame::idle, .x = screenW / 2};
    SetFatness(Pig::fat);
    invincible = false;
    invincibleTicks = -1;
    ReleaseButtons();
    FinishSetUp();
}

void ZupDietPlay::RestorePlay() {
    // Starting the count at stunEnd skips the stun, so the pig can walk at once and blinks while
    // the count runs from 75 to 200.
    StartInvincibility(stunEnd);
    pig.frame = diet::frame::idle;
    pig.facing = Facing::Left;
    pig.action = PigAction::Idle;
    ReleaseButtons();
}

// The pig mostly dies with a finger on a button.
void ZupDietPlay::ReleaseButtons() {
    Release(playButtons);
    pig.held = false;
}

void ZupDietPlay::TouchPlay(int /*id*/, Point point, TouchPhase phase) {
    if (MutableButton(PlayButton::Pause).Touch(point, phase)) {
        SetPlayPaused(true);
        return;
    }
    if (phase == TouchPhase::Lift) {
        pig.held = false;
    } else if (phase == TouchPhase::Press && playPaused) {
        // The press that ends the pause does not steer; a move needs another one.
        SetPlayPaused(false);
    } else if (phase == TouchPhase::Press) {
        Steer(point);
    }
    // Only the highlight follows the finger; the direction stays the one that the press chose.
    if (!MutableButton(PlayButton::Left).Touch(point, phase)) {
        MutableButton(PlayButton::Right).Touch(point, phase);
    }
}

void ZupDietPlay::Steer(Point point) {
    const bool left = ButtonFor(PlayButton::Left).IsEnteredAt(point);
    if (!left && !ButtonFor(PlayButton::Right).IsEnteredAt(point)) {
        return;
    }
    if (gameStatus == GameStatus::Ready) {
        ChangeGameStatus(GameStatus::Playing);
    }
    pig.action = left ? PigAction::Left : PigAction::Right;
    pig.facing = left ? Facing::Left : Facing::Right;
    pig.held = true;
}

// The pig and the blocks both move before the collisions are tested, so the test sees where they
// stand in this tick.
void ZupDietPlay::StepPlay() {
    CountInvincibility();
    PigState();
    if (gameStatus == GameStatus::Playing) {
        MoveBlock();
        ChkGameOver();
    }
}

void ZupDietPlay::SetFatness(int fatness) {
    pig.fatness = fatness;
    const Build& build = buildOf(pig);
    pig.width = build.width;
    pig.speed = build.speed;
    pig.y = screenH - build.aboveBottom * scale;
}

void ZupDietPlay::StartInvincibility(int ticks) {
    invincible = true;
    invincibleTicks = ticks;
}

void ZupDietPlay::CountInvincibility() {
    // After a hit the count starts at -1, so the pig is stunned from 0 to 74 and blinks from 75 to
    // 199; reaching 200 ends it.
    if (invincible && ++invincibleTicks >= invincibilityEnd) {
        invincible = false;
        invincibleTicks = -1;
    }
}

void ZupDietPlay::PigState() {
    if (pig.action == PigAction::Idle) {
        pig.frame = diet::frame::idle;
    } else if (pig.action == PigAction::Dead) {
        pig.frame = deathCycle.FrameAt(frameCounter);
    } else if (pig.held && !Stunned()) {
        Walk();
    }
}

// PigState deals with Idle and Dead before it calls this, so an action other than Left is Right
// here. Half the pig's width is kept as a margin at both edges of the screen.
void ZupDietPlay::Walk() {
    pig.frame = buildOf(pig).walk.FrameAt(frameCounter);
    const float margin = pig.width / 2 * scale;
    if (pig.action == PigAction::Left) {
        pig.x = std::max(pig.x - pig.speed, margin);
    } else {
        pig.x = std::min(pig.x + pig.speed, screenW - margin);
    }
}

void ZupDietPlay::ChkGameOver() {
    // Asked once for both streams: a fast block still lands in the tick of a slow one's hit.
    if (!invincible) {
        TakeFirstTouching(slowBlocks);
        // A shower caught from the slow stream has just dealt both streams anew, so the fast one
        // is left alone until the next tick.
        if (!goldShower) {
            TakeFirstTouching(fastBlocks);
        }
    }
    goldShower = false;
    AdvanceWave();
}

void ZupDietPlay::TakeFirstTouching(Stream& stream) {
    const auto block =
        std::ranges::find_if(stream, [this](const DietBlock& b) { return TouchesPig(b); });
    if (block == stream.end()) {
        return;
    }
    // This has to come before the switch: StartGoldShower deals the whole stream again, and the
    // slot may by then hold a new coin that must stay active.
    block->active = false;
    switch (block->type) {
    case DietBlockType::Food:
    case DietBlockType::BigFood: Eat(); break;
    case DietBlockType::GoldShower: StartGoldShower(); break;
    case DietBlockType::Slim: SlimDown(); break;
    case DietBlockType::Gold: Collect(*block); break;
    }
}

bool ZupDietPlay::TouchesPig(const DietBlock& block) const {
    // At scale 1, a fat pig touches ordinary food when their centres are less than 25 + 16 = 41
    // apart across and less than 25 + 26 - 5 = 46 apart in height.
    return block.active && std::abs(pig.x - block.x) < (pig.width / 2 + block.width / 2) * scale &&
           std::abs(pig.y - block.y) < (pig.height / 2 + block.height / 2 - grazeDepth) * scale;
}

void ZupDietPlay::Eat() {
    StartInvincibility();
    if (pig.fatness == Pig::fat) {
        LosePlay();
        pig.action = PigAction::Dead;
    } else {
        PlayEffect(sound::fail);
        SetFatness(pig.fatness + 1);
    }
}

void ZupDietPlay::StartGoldShower() {
    PlayEffect(sound::item);
    // Set before the two calls, which read it: both sets are wiped, and only the current one is
    // filled with coins. The wave number stays the same.
    goldShower = true;
    setBlockdata(0);
    setBlockdata(1);
    frameCounter = -1;
}

void ZupDietPlay::SlimDown() {
    PlayEffect(sound::item);
    // A thin pig can still meet this item, because kinds are rolled for the fatness at the time of
    // dealing. It then gets the sound alone, without the stun.
    if (pig.fatness > Pig::thin) {
        StartInvincibility();
        SetFatness(pig.fatness - 1);
    }
}

void ZupDietPlay::Collect(DietBlock& coin) {
    PlayEffect(sound::item);
    coin.collected = true;
    coin.effectTicks = 0;
    // The sign needs a position of its own, because MoveBlock goes on moving blocks that are no
    // longer active.
    coin.effectX = coin.x;
    coin.effectY = coin.y;
    addSaturating(score, 1);
}

} // namespace zup
