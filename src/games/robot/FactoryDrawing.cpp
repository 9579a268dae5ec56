// The factory that both robot games play in.

#include "games/robot/RobotGame.h"

namespace zup {
namespace {

using namespace robot;

constexpr Place screenCentre{0, 0};
constexpr Place upperBeltPlace{0, 191, anchor::top};

// These rise with the game's Factory.
constexpr Place beltPlace{0, 242};
// Only the heights of this row and of robotRow are used; the x comes from the roller's column or
// from the robot.
constexpr Place rollerRow{0, 174};
constexpr Place robotRow{0, 50};
constexpr Place boothPlace{spotX, 36};
constexpr Place spotlightPlace{spotX, 40};
constexpr Place lampsPlace{spotX, -93};
constexpr Place postsPlace{spotX, 30};

constexpr float gateHalfWidth = 81;
// Around the spot at -150 these put the posts and lamps at -231 and -69.
constexpr std::array<float, 2> gateSides{-gateHalfWidth, gateHalfWidth};
constexpr float viewMargin = 100;

/// The belt's halves are drawn again further out, to reach the edges of a wide screen.
struct BeltHalf {
    Rect source;
    float dx;
};
constexpr std::array<BeltHalf, 2> beltHalves{{{{0, 0, 360, 225}, -350}, {{360, 0, 360, 225}, 350}}};

constexpr int rollerCount = 8;
// The two end rollers come first, so where pictures overlap the inner ones lie over them.
constexpr std::array<int, rollerCount> rollerOrder{0, 7, 1, 2, 3, 4, 5, 6};
constexpr int rollerFrames = 3;
constexpr int ticksPerRollerFrame = 15;

constexpr int sirenFrames = 4;
constexpr int ticksPerSirenFrame = 7;

} // namespace

void RobotGame::ViewBg(bool rollersTurn) const {
    DrawBackdrop(bgTex[Bg::Hall]);
    DrawAt(bgTex[Bg::Machines], screenCentre);
    DrawAt(playTex[Play::UpperBelt], upperBeltPlace);
    DrawBelt();
    DrawRollers(rollersTurn);
}

void RobotGame::DrawBelt() const {
    DrawAt(playTex[Play::Belt], Raised(beltPlace));
    for (const BeltHalf& half : beltHalves) {
        // Raised applies to the halves as well, so they stay level with the middle belt: 242 below
        // the centre at a rise of 0, 142 at a rise of 100.
        const Point at = At(Raised({half.dx, beltPlace.dy}));
        hLayer->Alpha_Effect(playTex[Play::Belt], at.x, at.y, half.source, 0);
    }
}

void RobotGame::DrawRollers(bool turning) const {
    const int phase = frameCounter / ticksPerRollerFrame % rollerFrames;
    // The frames run backwards: ticks 0 to 14 show frame 2, 15 to 29 frame 1, 30 to 44 frame 0,
    // then 2 again.
    const int frame = turning ? rollerFrames - 1 - phase : factory.restingRoller;
    // The rollers share out the screen's width, whatever the scale.
    const float column = screenW / rollerCount;
    const float y = At(Raised(rollerRow)).y;
    for (const int k : rollerOrder) {
        const Play roller = k == 0 || k == rollerCount - 1 ? Play::EndRoller1 : Play::Roller1;
        // nth steps from the first frame, so the three frames of each roller must stay adjacent in
        // Play. The half column centres each roller: on a screen 720 wide they stand at 45, 135
        // and so on up to 675.
        hLayer->Draw(playTex[nth(roller, frame)], column / 2 + static_cast<float>(k) * column, y);
    }
}

void RobotGame::DrawFitZone() const {
    DrawAt(playTex[Play::Booth], Raised(boothPlace));
    DrawAt(playTex[Play::Spotlight], Raised(spotlightPlace));
}

// Both games call this after drawing their robots, so the gate stands in front of them;
// DrawFitZone comes before and lies behind.
void RobotGame::DrawAdZone(int which) const {
    if (which != gateZone) {
        return;
    }
    DrawPair(playTex[Play::Siren4], lampsPlace);
    DrawPair(playTex[Play::Post], postsPlace);
    if (gameStatus == GameStatus::Failed) {
        const int frame = frameCounter / ticksPerSirenFrame % sirenFrames;
        // The siren frames go over the lamps already drawn, one full turn taking 28 ticks.
        DrawPair(playTex[nth(Play::Siren1, frame)], lampsPlace);
    }
}

/// The gate's posts and lamps stand at either side of the spot, measured from its place.
void RobotGame::DrawPair(const Texture& texture, Place middle) const {
    for (const float side : gateSides) {
        DrawAt(texture, measuredFrom(Raised(middle), side, 0));
    }
}

void RobotGame::ViewCountdown() const {
    if (gameStatus == GameStatus::Ready) {
        Dim();
        DrawAt(bgTex[Bg::ScorePlate], screenCentre);
        DrawNumber(countdown, At(screenCentre), {.font = plateFont});
    }
}

// `x` is already a screen coordinate and passes through unscaled; only the height is worked out
// from the design.
Point RobotGame::OnBelt(float x) const {
    return {x, At(Raised(robotRow)).y};
}

bool RobotGame::InView(float x) const {
    // The margin lets a robot whose centre has left the screen still be drawn while its parts may
    // show. At scale 2 it reaches 200 beyond either edge.
    return x >= -viewMargin * scale && x <= screenW + viewMargin * scale;
}

Point RobotGame::Beside(Point body, Point offset) const {
    return body + Point{offset.x * scale, offset.y * scale};
}

void RobotGame::DrawPart(int image, Point body, Point offset) const {
    const Point at = Beside(body, offset);
    hLayer->Draw(robotTex[image], at.x, at.y);
}

} // namespace zup
