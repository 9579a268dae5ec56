#pragma once

#include "toolkit/HTimer.h"
#include "toolkit/Types.h"

#include <array>
#include <optional>

namespace zup {

/// Measures one finger's swipe and turns it into a fling that slows down step by step.
class HTouch {
public:
    void Init();
    void Dispose();

    void TouchSet(Point point);

    /// Every second move takes a sample.
    void MoveSet(Point point);
    void EndSet(Point point);

    /// One step of the fling; the owner moves its content by `flingSpeed`. False once it stops.
    bool MoveObject();

    /// Samples the distance from `lastPoint`, negative for a move to the left.
    void CheckDistance(Point point);
    float GetDistance(Point point) const;

    /// A distance of 0 is a pause, and restarts the average.
    void SetDistanceData(float distance);
    void ShiftDistanceData();
    float GetSpeed() const;

    Point lastPoint;
    std::optional<HTimer> sampleTimer; ///< present while a swipe is under way
    std::array<float, 5> distanceHistory{};
    int sampleCount = 0;
    float flingSpeed = 0;
    bool flinging = false;

private:
    void StartSample(Point point);
};

} // namespace zup
