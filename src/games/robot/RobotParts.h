#pragma once

// What a robot is made of. A part is known by its index in `robotTex`.

#include "toolkit/Types.h"

#include <array>

namespace zup::robot {

inline constexpr int modelCount = 3;

/// The images of one model, in load order.
enum class Kind { Body, Head, LeftArm, RightArm, Leg, Face, PassedFace, RejectedFace, Count };

inline constexpr int kindCount = static_cast<int>(Kind::Count);

constexpr int imageOf(int model, Kind kind) {
    return model * kindCount + static_cast<int>(kind);
}

constexpr int modelOf(int image) {
    return image / kindCount;
}

/// One of the two other models; `choice` is 0 or 1.
constexpr int otherModel(int model, int choice) {
    return (model + 1 + choice) % modelCount;
}

/// The places on a body, in the order in which they are drawn and fitted. Left is the screen's.
enum Slot : std::size_t { Head, LeftArm, RightArm, LeftLeg, RightLeg, SlotCount };

template <typename Value> using PerSlot = std::array<Value, SlotCount>;

inline constexpr PerSlot<Kind> slotKinds{Kind::Head, Kind::LeftArm, Kind::RightArm, Kind::Leg,
                                         Kind::Leg};

// From the body's centre, in design units. assets/robot/robots.py cuts the pictures to match.
inline constexpr PerSlot<Point> slotOffsets{{{0, -67}, {-44, 6}, {44, 6}, {-16, 55}, {16, 55}}};
inline constexpr Point faceOffset{0, -2};

/// The parts of a robot that is all of one model.
constexpr PerSlot<int> partsOf(int model) {
    PerSlot<int> parts{};
    for (std::size_t slot = 0; slot < SlotCount; ++slot) {
        parts[slot] = imageOf(model, slotKinds[slot]);
    }
    return parts;
}

} // namespace zup::robot
