#pragma once

#include "games/doppel/DoppelPlay.h"

namespace zup {

/// One mouse, one finger, seven columns, and items on the floor.
class ZupDoppelPlay final : public doppel::DoppelPlay {
public:
    ZupDoppelPlay() : DoppelPlay(doppel::oneFinger::variant) {}

private:
    void TouchPlay(int id, Point point, TouchPhase phase) override;
    void Press(int id, float x);
};

/// Two mice on eleven columns, each held by its own finger from its half of the screen.
class ZupDoppel2Play final : public doppel::DoppelPlay {
public:
    ZupDoppel2Play() : DoppelPlay(doppel::twoFingers::variant) {}

private:
    void TouchPlay(int id, Point point, TouchPhase phase) override;
    void Press(int id, float x);
};

} // namespace zup
