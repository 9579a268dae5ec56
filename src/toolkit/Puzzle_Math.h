/*
 * Works out the straight-line distance between two points, so that (0, 0) and (3, 4) are 5 apart.
 */
#pragma once

#include "toolkit/Types.h"

#include <cmath>

namespace zup {

class Puzzle_Math {
public:
    static float Get_distance(Point a, Point b) {
        const float squares = (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
        return static_cast<float>(std::sqrt(static_cast<double>(squares)));
    }
};

} // namespace zup
