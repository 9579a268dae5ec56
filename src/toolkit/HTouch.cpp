/*
 * Samples a swipe and keeps a fling going after it. TouchSet starts the first sample, MoveSet
 * stores a signed distance on every second move, and EndSet averages the stored ones into
 * `flingSpeed`, which MoveObject then reduces step by step. `sampleCount` says how many entries at
 * the front of `distanceHistory` count.
 */
#include "toolkit/HTouch.h"

#include "toolkit/Puzzle_Math.h"

#include <algorithm>
#include <numeric>

namespace zup {
namespace {

constexpr float sampleSpacing = 1;
constexpr double flingBoost = 0.05;
constexpr double friction = -0.1;
constexpr float slowestFling = 10;

} // namespace

void HTouch::Init() {
    *this = {};
}

void HTouch::Dispose() {
    distanceHistory = {};
    sampleTimer.reset();
}

void HTouch::TouchSet(Point point) {
    Init();
    StartSample(point);
}

void HTouch::StartSample(Point point) {
    lastPoint = point;
    sampleTimer.emplace();
    sampleTimer->ResetSec(sampleSpacing);
    sampleTimer->Start();
}

void HTouch::MoveSet(Point point) {
    // A move with no swipe under way starts one here.
    if (!sampleTimer) {
        TouchSet(point);
    } else if (sampleTimer->RunSec()) {
        CheckDistance(point);
        StartSample(point);
    }
}

void HTouch::EndSet(Point /*point*/) {
    // Without a sample GetSpeed would divide by 0. GetSpeed also has to run before Dispose empties
    // the history.
    if (sampleCount > 0) {
        flingSpeed = GetSpeed();
        Dispose();
        sampleCount = 0;
        flinging = flinging || flingSpeed != 0;
    }
}

bool HTouch::MoveObject() {
    // Each step takes a tenth: 11 becomes 9.9, which is below 10 and ends the fling.
    flingSpeed = static_cast<float>(flingSpeed + flingSpeed * friction);
    if (std::abs(flingSpeed) < slowestFling) {
        flingSpeed = 0;
        flinging = false;
    }
    return flinging;
}

void HTouch::CheckDistance(Point point) {
    const float distance = GetDistance(point);
    SetDistanceData(lastPoint.x > point.x ? -distance : distance);
    // Drops the oldest of five samples at once, so that the next one finds index 4 free.
    if (sampleCount == std::ssize(distanceHistory)) {
        ShiftDistanceData();
    }
}

float HTouch::GetDistance(Point point) const {
    return Puzzle_Math::Get_distance(lastPoint, point);
}

void HTouch::SetDistanceData(float distance) {
    if (distance == 0) {
        sampleCount = 0;
    } else {
        distanceHistory.at(static_cast<std::size_t>(sampleCount++)) = distance;
    }
}

void HTouch::ShiftDistanceData() {
    std::shift_left(distanceHistory.begin(), distanceHistory.end(), 1);
    distanceHistory.back() = 0;
    --sampleCount;
}

float HTouch::GetSpeed() const {
    const float sum =
        std::accumulate(distanceHistory.begin(), distanceHistory.begin() + sampleCount, 0.0F);
    const float mean = sum / static_cast<float>(sampleCount);
    // A mean of 20 becomes a fling of 21.
    return static_cast<float>(mean + mean * flingBoost);
}

} // namespace zup
