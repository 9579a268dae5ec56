// The four-lane runner's lane, coins and arrow.

#include "games/run/RunTables.h"
#include "games/run/ZupRunPlay.h"

#include <algorithm>

namespace zup {
namespace {

using namespace run;
using namespace run::four_lane;

struct LanePicture {
    Bg image;
    float offset; ///< inward from the lane line
};

/// By Lane.
constexpr auto lanePictures = std::to_array<LanePicture>({
    {Bg::UpperLane, 56},
    {Bg::LowerLane, 56},
    {Bg::LeftLane, 107},
    {Bg::RightLane, 107},
});

/// A strip down the screen is drawn twice, end to end, for screens taller than one.
constexpr std::array<float, 2> stripDownCentres{640, 1920};

constexpr float riseSpeed = 10;

/// The arrow shows while the runner is this near to its exit edge.
constexpr float arrowWarning = 400;
constexpr float arrowInset = 200;

Play arrowFor(Course course) {
    if (course.axis == Axis::X) {
        return course.direction > 0 ? Play::ArrowRight : Play::ArrowLeft;
    }
    return course.direction > 0 ? Play::ArrowDown : Play::ArrowUp;
}

} // namespace

void ZupRunPlay::DrawPlay() {
    ViewBg();
    DrawBlock();
    DrawNext();
    DrawPlayer();
    ViewUi();
}

void ZupRunPlay::ViewBg() const {
    ViewSky();
    const Course course = CurrentCourse();
    const float middle = ExtentOf(course) / 2;
    const LanePicture& picture = lanePictures[static_cast<std::size_t>(course.lane)];
    DrawAtPoint(bgTex[picture.image], OnLane(middle, picture.offset));
    if (course.axis == Axis::X) {
        DrawAtPoint(bgTex[Bg::StripAcross], OnLane(middle, -stripOffset));
        return;
    }
    for (const float centre : stripDownCentres) {
        DrawAtPoint(bgTex[Bg::StripDown], OnLane(centre * scale, -stripOffset));
    }
}

/// The boxes of a new run slide out as they are drawn; its coins wait until they stand.
void ZupRunPlay::DrawBlock() {
    bool settled = true;
    for (Box& box : boxes) {
        if (box.active) {
            settled = settled && box.rise <= 0;
            box.rise = std::max(box.rise - riseSpeed, 0.0F);
            DrawBox(box);
        }
    }
    if (!settled) {
        return;
    }
    for (const CoinRow* row : {&lowCoins, &highCoins, &midCoins}) {
        for (const Coin& coin : *row) {
            if (coin.active) {
                DrawAtPoint(playTex[Play::Coin], centreOf(coin));
            }
        }
    }
}

void ZupRunPlay::DrawNext() const {
    if (gameStatus != GameStatus::Failed && NearExit(arrowWarning * scale)) {
        const Course next = courseOf(nextRunType);
        DrawAtPoint(playTex[arrowFor(next)],
                    next.At(FromEntry(next, arrowInset * scale), nextLanePos));
    }
}

} // namespace zup
