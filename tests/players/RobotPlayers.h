#pragma once

#include "games/robot/ZupRobot2Play.h"
#include "games/robot/ZupRobotPlay.h"
#include "support/Player.h"

namespace zup::test {

/// Judges each robot as soon as it stands at the spot.
class InspectionPlayer final : public Player {
public:
    void play(App& app) override;
    void lose(App& app) override;

    /// The button for the right verdict on the current robot, or for the wrong one.
    static Point button(bool right = true);
};

/// Fits one ordered part a tick.
class AssemblyPlayer final : public Player {
public:
    void play(App& app) override;
    void lose(App& /*app*/) override {} // a bare body fails the check

    /// The button of a part, given as an index in `robotTex`.
    static Point button(int part);
};

} // namespace zup::test
