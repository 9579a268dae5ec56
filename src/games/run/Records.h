#pragma once

// What stands on a lane. Positions are centres in screen units; sizes are in design units.

#include "games/run/Course.h"

namespace zup::run {

/// The runner's images, as indices of `thiefTex`.
namespace frames {

inline constexpr int running = 0; ///< the first of `perCycle`
inline constexpr int dip = 6;
inline constexpr int crouch = 7;
inline constexpr int rising = 8;
inline constexpr int gliding = 9;
inline constexpr int falling = 10;
inline constexpr int touchDown = 11;
inline constexpr int squashed = 12;
inline constexpr int tumbling = 13; ///< the first of `perCycle`
inline constexpr int perCycle = 6;
inline constexpr int count = 19;

constexpr int runningAt(int tick, int ticksPerFrame) {
    return running + tick / ticksPerFrame % perCycle;
}

} // namespace frames

struct Runner {
    RunType runType = RunType::Standing;
    int frame = frames::running;
    float width = 30;   ///< along the lane, whichever it is
    float height = 162; ///< across it
    float x = 0;        ///< where it would stand: the height of a jump is not included
    float y = 0;
};

enum class BlockKind { Narrow = 3, Wide = 4 };

inline constexpr float boxHeight = 75;

constexpr float lengthOf(BlockKind kind) {
    return kind == BlockKind::Wide ? 64 : 43;
}

struct Box {
    bool active = false;
    bool arcMarker = false; ///< no box stands here, but an arc of coins spans the place
    BlockKind kind = BlockKind::Narrow;
    float rise = 0;  ///< how far it has still to slide out from behind the lane line
    float width = 0; ///< as seen on the screen, so turned with the lane
    float height = 0;
    float x = 0;
    float y = 0;
};

struct Coin {
    bool active = false;
    float width = 30;
    float height = 30;
    float x = 0;
    float y = 0;
};

template <typename Record> constexpr Point centreOf(const Record& record) {
    return {record.x, record.y};
}

template <typename Record> constexpr void moveTo(Record& record, Point centre) {
    record.x = centre.x;
    record.y = centre.y;
}

} // namespace zup::run
