#pragma once

#include "toolkit/Button.h"
#include "toolkit/Screen.h"

#include <array>

namespace zup {

/// The chooser: eight buttons down the screen, each of which leads to a game.
class Intro final : public Screen {
public:
    static constexpr std::size_t buttonCount = 8;

    Intro() : Screen(StateId::Intro) {}

    void Draw() override;
    void Touch(int id, Point point, TouchPhase phase) override;
    void Dispose() override;

private:
    void Load_Content() override;

    TextureList introTex;
    std::array<Button, buttonCount> introButtons;
};

} // namespace zup
