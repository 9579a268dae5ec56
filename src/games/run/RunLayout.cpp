// The four-lane runner's boxes and coins, laid out once at the start of each run.

#include "games/run/ZupRunPlay.h"

#include <algorithm>

namespace zup {
namespace {

using namespace run;

// The rows of coins, by their height above the lane line.
constexpr float lowRow = 37;
constexpr float midRow = 112;
constexpr float highRow = 187;

// Coins stand on a grid that starts at the left or top edge, whichever way the run goes.
constexpr float gridStart = 40;
constexpr float gridStep = 50;
constexpr float gridEndMargin = 40;
constexpr float bonusEndMargin = 30;

/// Low coins keep this far from a box or an arc marker; an arc's top reaches as far.
constexpr float clearance = 80;
/// The first and last coin of an arc stand this much nearer to its top than their grid places.
constexpr float arcEndShift = 25;

constexpr int kindDraws = 7;
constexpr int wideDraws = 2;
constexpr int arcOdds = 5;

/// What must be left before the exit edge, besides two boxes' length, for a pair.
constexpr float pairRoom = 30;
/// The least run-up to a run's first box, besides the runner's height and the box's length.
constexpr float runUp = 50;

} // namespace

void ZupRunPlay::ClearBlockData() {
    pairPlaced = false;
    for (Box& box : boxes) {
        box.active = false;
        box.arcMarker = false;
        box.rise = boxHeight;
    }
    ClearCoin();
}

void ZupRunPlay::ClearCoin() {
    for (CoinRow* row : {&lowCoins, &highCoins, &midCoins}) {
        for (Coin& coin : *row) {
            coin.active = false;
        }
    }
}

void ZupRunPlay::SetBlockData(RunType runType) {
    const Course course = courseOf(runType);
    ClearBlockData();
    if (combo >= bonusCombo) {
        LayOutBonusRun(ExtentOf(course));
    } else if (Record().level == 0) {
        LayOutFirstRun();
    } else {
        LayOutBoxes(course);
        LayOutCoins(course);
    }
}

float ZupRunPlay::GridPlace(std::size_t index, float shift) const {
    return (gridStart + gridStep * static_cast<float>(index) + shift) * scale;
}

void ZupRunPlay::PlaceCoin(Coin& coin, float along, float up, bool active) const {
    moveTo(coin, OnLane(along, up));
    coin.active = active;
}

void ZupRunPlay::LayOutFirstRun() {
    for (std::size_t j = 0; j < coinsPerRow; ++j) {
        const float x = GridPlace(j);
        PlaceCoin(lowCoins[j], x, lowRow, x >= screenW / 2 && x < screenW - gridEndMargin * scale);
    }
}

void ZupRunPlay::LayOutBonusRun(float extent) {
    for (std::size_t j = 0; j < coinsPerRow; ++j) {
        const float along = GridPlace(j);
        const bool onScreen = along < extent - bonusEndMargin * scale;
        PlaceCoin(lowCoins[j], along, lowRow, onScreen);
        PlaceCoin(highCoins[j], along, highRow, onScreen);
        PlaceCoin(midCoins[j], along, midRow, onScreen);
    }
}

void ZupRunPlay::LayOutBoxes(Course course) {
    const auto wayLeft = [&] {
        return course.direction > 0 ? ExtentOf(course) - boxCursor : boxCursor;
    };
    bool gapCarried = false;
    for (Box& box : boxes) {
        const BlockKind kind =
            randomBelow(kindDraws) < wideDraws ? BlockKind::Wide : BlockKind::Narrow;
        const float length = lengthOf(kind);
        if (&box == &boxes.front()) {
            boxCursor = FromEntry(course, carryGap);
        } else {
            boxCursor +=
                course.direction * DealNextGap(wayLeft() > (2 * length + pairRoom) * scale);
        }
        PlaceBox(box, kind, boxCursor);

        if (wayLeft() > length / 2 * scale) {
            // The draw is made also for the second box of a pair, which stays a box.
            box.arcMarker = randomBelow(arcOdds) == 0 && !pairPlaced;
            box.active = !box.arcMarker;
            pairPlaced = pairPlaced || box.arcMarker;
        } else if (!gapCarried) {
            // The first box that does not fit keeps the spacing going into the next run.
            carryGap = std::max(-wayLeft(), (runner.height + length + runUp) * scale);
            gapCarried = true;
        }
    }
}

float ZupRunPlay::DealNextGap(bool roomForPair) {
    const int choice = randomBelow(roomForPair && !pairPlaced ? 3 : 2);
    pairPlaced = choice == 2;
    return pairPlaced ? pairGap * scale : DealGap(longGap, choice == 0 ? narrowSpread : wideSpread);
}

void ZupRunPlay::LayOutCoins(Course course) {
    const float bound = ExtentOf(course) - gridEndMargin * scale;
    for (std::size_t j = 0; j < coinsPerRow; ++j) {
        const float along = GridPlace(j);
        bool atBox = false;
        bool atMarker = false;
        for (const Box& box : boxes) {
            if (std::abs(course.Along(centreOf(box)) - along) < clearance * scale) {
                atBox = atBox || box.active;
                atMarker = atMarker || box.arcMarker;
            }
        }
        PlaceCoin(lowCoins[j], along, lowRow, along < bound && !atBox && !atMarker);
        PlaceCoin(highCoins[j], along, highRow, along < bound && atMarker);
    }
    CloseArcs(bound);
}

/// Adds a coin at half height before and after each group of high coins.
void ZupRunPlay::CloseArcs(float bound) {
    bool arcOpen = false;
    for (std::size_t j = 0; j < coinsPerRow && GridPlace(j) < bound; ++j) {
        const bool inGroup = highCoins[j].active;
        if (inGroup && !arcOpen && j > 0) {
            PlaceCoin(highCoins[j - 1], GridPlace(j - 1, arcEndShift), midRow, true);
        } else if (!inGroup && arcOpen) {
            PlaceCoin(highCoins[j], GridPlace(j, -arcEndShift), midRow, true);
        }
        arcOpen = inGroup;
    }
}

} // namespace zup
