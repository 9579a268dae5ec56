#pragma once

// The geometry of a run. Every rule is written once, in terms of "along" the lane and "inward"
// from it, and this table turns those into screen directions.

#include "toolkit/Types.h"

#include <array>

namespace zup::run {

enum class RunType {
    Standing, ///< the side-scrolling runner, past whom the boxes move
    TopLeftward,
    TopRightward,
    BottomLeftward,
    BottomRightward,
    LeftUpward,
    LeftDownward,
    RightUpward,
    RightDownward,
};

/// The run types that move, which are numbered from 1.
inline constexpr int movingRunTypes = 8;

enum class Lane { Upper, Lower, Left, Right };
enum class Axis { X, Y };

struct Course {
    Lane lane;
    Axis axis;       ///< of the motion
    float direction; ///< 1 where the coordinate along the lane grows, -1 where it falls
    float inward;    ///< likewise across the lane, from its line towards the middle of the screen
    float rotation;  ///< puts a picture's feet on the lane line
    bool mirrored;   ///< then makes it face the way it runs

    constexpr float Along(Point point) const { return axis == Axis::X ? point.x : point.y; }
    constexpr float Across(Point point) const { return axis == Axis::X ? point.y : point.x; }

    constexpr Point At(float along, float across) const {
        return axis == Axis::X ? Point{along, across} : Point{across, along};
    }

    /// The offset of a step forward and a step away from the lane line.
    constexpr Point Step(float forward, float up) const {
        return At(direction * forward, inward * up);
    }

    /// The width and height on the screen of something that stands on the lane.
    constexpr Size Turned(Size upright) const {
        return axis == Axis::X ? upright : Size{upright.height, upright.width};
    }
};

constexpr Course courseOf(RunType runType) {
    constexpr auto courses = std::to_array<Course>({
        {Lane::Lower, Axis::X, 1, -1, 0, false},    // Standing
        {Lane::Upper, Axis::X, -1, 1, 180, false},  // TopLeftward
        {Lane::Upper, Axis::X, 1, 1, 180, true},    // TopRightward
        {Lane::Lower, Axis::X, -1, -1, 0, true},    // BottomLeftward
        {Lane::Lower, Axis::X, 1, -1, 0, false},    // BottomRightward
        {Lane::Left, Axis::Y, -1, 1, 90, true},     // LeftUpward
        {Lane::Left, Axis::Y, 1, 1, 90, false},     // LeftDownward
        {Lane::Right, Axis::Y, -1, -1, -90, false}, // RightUpward
        {Lane::Right, Axis::Y, 1, -1, -90, true},   // RightDownward
    });
    return courses[static_cast<std::size_t>(runType)];
}

} // namespace zup::run
