// The ring of pipes: dealing their gaps, moving and recycling them, and hitting them.

#include "data/FileSystem.h"
#include "games/bird/ZupBirdPlay.h"

namespace zup {
namespace {

constexpr std::string_view levelFiles = "Data/ZupBird/zupbird";
constexpr int gapCell = 1;

/// A group takes neighbouring columns of its file, starting at one of the first so many.
constexpr int windowStarts = 15;

constexpr float firstPipeScreens = 1.5F;
constexpr float pipeSpacing = 400;
constexpr Place topGapRow{0, -350};
constexpr float gapRowHeight = 50;

constexpr int openingGap = 490;
constexpr int openingGapSpread = 150;
constexpr int narrowestGap = 240;
constexpr int gapSpread = 300;
constexpr int narrowingPerGroup = 15;
constexpr int groupWithoutMargin = 10;
constexpr int firstNarrowGroup = 9;
constexpr int firstFixedGroup = 15;

/// First the low end of the range comes down, then the high end, and at last no range is left.
int randomGapSize(int group) {
    if (group == 0) {
        return openingGap + randomBelow(openingGapSpread);
    }
    if (group < firstNarrowGroup) {
        const int margin = (groupWithoutMargin - group) * narrowingPerGroup;
        return narrowestGap + margin + randomBelow(gapSpread - margin);
    }
    if (group < firstFixedGroup) {
        return narrowestGap + randomBelow(gapSpread - group * narrowingPerGroup);
    }
    return narrowestGap;
}

} // namespace

void ZupBirdPlay::LayOutPipes() {
    for (std::size_t i = 0; i < pipeCount; ++i) {
        pipes[i] = {.x = firstPipeScreens * screenW + static_cast<float>(i) * pipeSpacing * scale,
                    .gapY = GapYOf(0)};
    }
    pipeGroup = 0;
    for (std::size_t first = 0; first < pipeCount; first += groupSize) {
        DealGaps(first);
    }
    nextPipe = 0;
}

void ZupBirdPlay::loadMapData(int file) {
    FileSystem::LoadLevel(levelFiles, file, mapData);
}

void ZupBirdPlay::DealGaps(std::size_t firstPipe) {
    loadMapData(pipeGroup % fileCount);
    // Every play opens on the same columns.
    auto column = static_cast<std::size_t>(pipeGroup == 0 ? 0 : randomBelow(windowStarts));
    for (Pipe& pipe : std::span(pipes).subspan(firstPipe, groupSize)) {
        PlaceGap(pipe, column++);
        pipe.gapSize = static_cast<float>(randomGapSize(pipeGroup));
    }
    ++pipeGroup;
}

/// The last marked row counts; a column without one leaves the gap where it was.
void ZupBirdPlay::PlaceGap(Pipe& pipe, std::size_t column) const {
    for (std::size_t row = 0; row < mapRows; ++row) {
        if (mapData[row * mapColumns + column] == gapCell) {
            pipe.gapRow = static_cast<int>(row);
            pipe.gapY = GapYOf(pipe.gapRow);
        }
    }
}

float ZupBirdPlay::GapYOf(int row) const {
    return At(topGapRow).y + static_cast<float>(row) * gapRowHeight * scale;
}

void ZupBirdPlay::MovePipeLine() {
    for (std::size_t i = 0; i < pipeCount; ++i) {
        Pipe& pipe = pipes[i];
        pipe.x -= speed * scale;
        if (pipe.passed && pipe.x < -Pipe::width * scale) {
            Recycle(i);
        } else if (!pipe.passed && pipe.x < bird.x - Pipe::width / 2 * scale) {
            pipe.passed = true;
            addSaturating(score, 1);
            nextPipe = (i + 1) % pipeCount;
        }
    }
    ChkGameOver();
}

void ZupBirdPlay::Recycle(std::size_t index) {
    Pipe& pipe = pipes[index];
    pipe.passed = false;
    pipe.hidden = false;
    pipe.x += pipeCount * pipeSpacing * scale;
    // With its last pipe the whole group is far off to the right, where nobody sees it change.
    if ((index + 1) % groupSize == 0) {
        DealGaps(index + 1 - groupSize);
    }
}

bool ZupBirdPlay::Hits(const Pipe& pipe) const {
    const float halfWidth = Pipe::width / 2 * scale;
    const bool abreast = bird.x + Bird::reachX * scale > pipe.x - halfWidth &&
                         bird.x - Bird::reachX * scale < pipe.x + halfWidth;
    return abreast && (bird.y - Bird::reachY * scale < GapTop(pipe) ||
                       bird.y + Bird::reachY * scale > GapBottom(pipe));
}

void ZupBirdPlay::ChkGameOver() {
    if (std::ranges::any_of(pipes,
                            [this](const Pipe& pipe) { return !pipe.passed && Hits(pipe); })) {
        Crash();
    }
}

} // namespace zup
