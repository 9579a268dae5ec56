#pragma once

#include "games/robot/RobotParts.h"
#include "games/robot/RobotTables.h"
#include "games/shell/MiniGame.h"

namespace zup {

/// What the inspection game and the assembly game share: the images, the popups with their choice
/// of model, the countdown and the factory.
class RobotGame : public MiniGame {
protected:
    /// The argument of DrawAdZone that draws the gate.
    static constexpr int gateZone = 1;

    RobotGame(const ShellConfig& shell, const robot::Factory& factory)
        : MiniGame(shell), factory(factory) {}

    // RobotGame.cpp

    /// Fills every list but `bgTex`. Of the play and language images it loads those before the
    /// given ones.
    void LoadSharedImages(robot::Play playEnd, robot::Lang langEnd);

    /// One tick of Ready. True on the tick that starts the play.
    bool CountDown();

    float SpotX() const { return At({robot::spotX}).x; }

    // FactoryDrawing.cpp
    void ViewBg(bool rollersTurn) const;
    void DrawFitZone() const;
    void DrawAdZone(int which) const;
    void ViewCountdown() const;

    /// The centre of the body of a robot that stands on the conveyor at `x`.
    Point OnBelt(float x) const;
    bool InView(float x) const;

    /// The point at an offset in design units from a robot's centre.
    Point Beside(Point body, Point offset) const;
    void DrawPart(int image, Point body, Point offset = {}) const;

    TextureList playTex;
    TextureList robotTex;
    TextureList bgTex;

    int model = 0;

private:
    void InitMenuPopup() final;
    void TouchMenuPopup(Point point, TouchPhase phase) final;
    void OnButton(MenuButton role) final;
    void ViewMenuPopup() final;
    void ViewResultPopup() final;

    Place Raised(Place place) const { return {place.dx, place.dy - factory.rise}; }
    void DrawBelt() const;
    void DrawRollers(bool turning) const;
    void DrawPair(const Texture& texture, Place middle) const;

    const robot::Factory& factory;
    int countdown = 0; ///< the digit shown while Ready
};

} // namespace zup
