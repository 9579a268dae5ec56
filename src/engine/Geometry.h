/*
 * Small value types for places, sizes and colours, compared member by member. The float types
 * serve design units and pixels alike, while `PixelSize` counts whole pixels. None of them checks
 * its values.
 */
#pragma once

#include <cstdint>

namespace engine {

struct Point {
    float x = 0;
    float y = 0;

    friend bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
};

struct Size {
    float width = 0;
    float height = 0;

    friend bool operator==(Size, Size) = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    friend bool operator==(Rect, Rect) = default;

    // A centre of (10, 10) and a size of 4 by 6 give a corner at (8, 7).
    static constexpr Rect around(Point centre, Size size) {
        return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
    }

    /// The edges belong to the rectangle.
    constexpr bool contains(Point point) const {
        // With closed edges, a point on the border that two rectangles share lies in both: x = 10
        // belongs to 0..10 and to 10..20.
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }
};

struct PixelSize {
    int width = 0;
    int height = 0;

    friend bool operator==(PixelSize, PixelSize) = default;
};

struct Color3 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    friend bool operator==(Color3, Color3) = default;
};

struct Color4 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    friend bool operator==(Color4, Color4) = default;

    constexpr Color3 rgb() const { return {r, g, b}; }
};

inline constexpr Color3 white{255, 255, 255};
inline constexpr Color3 black{0, 0, 0};

} // namespace engine
