#pragma once

#include "engine/Geometry.h"
#include "engine/Texture.h"

#include <cstdint>

namespace zup {

using engine::Color3;
using engine::Color4;
using engine::Point;
using engine::Rect;
using engine::Size;
using engine::Texture;

/// Names a screen. Id 6 names none.
enum class StateId : std::int8_t {
    Logo = 0,
    Intro = 1,
    ZupTile = 2,
    ZupDoppel = 3,
    ZupBird = 4,
    ZupRobot = 5,
    ZupDiet = 7,
    ZupSoldier = 8,
    ZupRun = 9,
    ZupDoppel2 = 10,
    ZupRun2 = 11,
    ZupRobot2 = 12,
};

enum class TouchPhase { Press = 0, Move = 1, Lift = 2 };

/// What the artwork is drawn for. The width is always this one; the height follows the screen.
inline constexpr Size designResolution{720, 1280};

/// The source rectangle that stands for all of a texture.
inline constexpr Rect wholeImage{};

} // namespace zup
