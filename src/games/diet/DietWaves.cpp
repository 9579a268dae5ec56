// The rules of the waves: how they are dealt, how they fall, and when the next one comes.

#include "games/diet/ZupDietPlay.h"

namespace zup {
namespace {

using enum DietBlockType;

struct Pace {
    int slowest;
    int steps; ///< whole speeds to choose from, upward from the slowest
    double gainPerWave;
};

constexpr Pace slowPace{5, 3, 0.01};
constexpr Pace fastPace{9, 2, 0.02};

/// How many blocks a wave puts into a stream.
struct Density {
    int base;
    int wavesPerExtra;

    constexpr int CountAt(int wave) const {
        return std::min(wave / wavesPerExtra + base, ZupDietPlay::setSize);
    }
};

constexpr Density ordinaryDensity{10, 10};
constexpr Density bigFoodDensity{4, 6};
constexpr Density showerDensity{5, 2};

/// Waves 5, 11, 17 and so on bring big food.
constexpr int bigFoodPeriod = 6;

constexpr int foodVariants = 3;
constexpr float slimWidth = 40;
constexpr Size bigFoodSize{158, 106};

constexpr float sideMargin = 20;
constexpr float bigFoodSideMargin = 50;
constexpr float topClearance = 35; ///< a waiting block lies at least this far above the screen
constexpr float groundHeight = 250;

/// A band of the hundred rolls that choose a block's kind.
struct Odds {
    int below;
    DietBlockType firstWave;
    std::array<DietBlockType, 3> byFatness;
};

constexpr auto odds = std::to_array<Odds>({
    {3, Gold, {GoldShower, GoldShower, GoldShower}},
    {7, Gold, {GoldShower, Slim, GoldShower}},
    {10, Gold, {GoldShower, Slim, Slim}},
    {30, Gold, {Gold, Gold, Gold}},
    {100, Food, {Food, Food, Food}},
});

DietBlockType rollKind(int wave, int fatness) {
    const int roll = randomBelow(odds.back().below);
    const Odds& band =
        *std::ranges::find_if(odds, [roll](const Odds& row) { return roll < row.below; });
    return wave == 1 ? band.firstWave : band.byFatness[static_cast<std::size_t>(fatness)];
}

float rollSpeed(Pace pace, int wave) {
    return static_cast<float>(randomBelow(pace.steps) + pace.slowest +
                              (wave - 1) * pace.gainPerWave);
}

/// A whole number of units below `length`.
float rollDistance(float length) {
    return static_cast<float>(randomBelow(static_cast<int>(length)));
}

/// The first `count` blocks of a set.
std::span<DietBlock> blocksOf(ZupDietPlay::Stream& stream, int set,
                              int count = ZupDietPlay::setSize) {
    return std::span(stream).subspan(static_cast<std::size_t>(set) * ZupDietPlay::setSize,
                                     static_cast<std::size_t>(count));
}

void launch(DietBlock& block, DietBlockType type) {
    block.active = true;
    block.type = type;
    if (type == Slim) {
        block.width = slimWidth;
    } else if (type == BigFood) {
        block.width = bigFoodSize.width;
        block.height = bigFoodSize.height;
    }
}

} // namespace

void ZupDietPlay::initBlockdata(int set) {
    // Returns how far the block is placed along the stretch of sky in which its stream waits.
    const auto reset = [this](DietBlock& block, Pace pace) {
        block = {};
        block.variant = randomBelow(foodVariants);
        block.fallSpeed = rollSpeed(pace, Wave());
        block.x = RandomX(sideMargin);
        return rollDistance(screenH - topClearance * scale);
    };
    for (DietBlock& block : blocksOf(slowBlocks, set)) {
        block.y = reset(block, slowPace) - screenH;
    }
    for (DietBlock& block : blocksOf(fastBlocks, set)) {
        block.y = -screenH - reset(block, fastPace);
    }
}

float ZupDietPlay::RandomX(float margin) const {
    const int room = static_cast<int>(screenW) - static_cast<int>(2 * margin * scale);
    return static_cast<float>(randomBelow(room)) + margin * scale;
}

void ZupDietPlay::setBlockdata(int set) {
    initBlockdata(set);
    if (goldShower) {
        if (set == currentSet) {
            DealGoldShower(set);
        }
    } else if (Wave() % bigFoodPeriod == bigFoodPeriod - 1) {
        DealBigFood(set);
    } else {
        DealOrdinaryWave(set);
    }
}

void ZupDietPlay::DealGoldShower(int set) {
    const int count = showerDensity.CountAt(Wave());
    for (DietBlock& block : blocksOf(slowBlocks, set, count)) {
        launch(block, Gold);
        block.y = rollDistance(screenH / 2);
    }
    for (DietBlock& block : blocksOf(fastBlocks, set, count)) {
        launch(block, Gold);
        block.y = -rollDistance(screenH / 2);
    }
}

void ZupDietPlay::DealBigFood(int set) {
    for (DietBlock& block : blocksOf(slowBlocks, set, bigFoodDensity.CountAt(Wave()))) {
        launch(block, BigFood);
        block.x = RandomX(bigFoodSideMargin);
    }
}

void ZupDietPlay::DealOrdinaryWave(int set) {
    const int count = ordinaryDensity.CountAt(Wave());
    for (const auto blocks :
         {blocksOf(slowBlocks, set, count), blocksOf(fastBlocks, set, count / 2)}) {
        for (DietBlock& block : blocks) {
            launch(block, rollKind(Wave(), pig.fatness));
        }
    }
}

void ZupDietPlay::MoveBlock() {
    for (Stream* stream : {&slowBlocks, &fastBlocks}) {
        for (DietBlock& block : *stream) {
            block.y += block.fallSpeed * scale;
            if (block.y > screenH - (groundHeight - block.height / 2) * scale) {
                block.active = false;
            }
        }
    }
}

// The new wave takes the set of the last but one, and wipes whatever of that is still falling.
void ZupDietPlay::AdvanceWave() {
    const auto waiting = [](const DietBlock& block) { return block.active && block.y < 0; };
    if (std::ranges::none_of(blocksOf(slowBlocks, currentSet), waiting) &&
        std::ranges::none_of(blocksOf(fastBlocks, currentSet), waiting)) {
        addSaturating(Record().level, 1);
        currentSet = 1 - currentSet;
        setBlockdata(currentSet);
    }
}

} // namespace zup
