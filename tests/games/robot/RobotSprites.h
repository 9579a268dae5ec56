#pragma once

#include "support/App.h"

#include <gtest/gtest.h>

#include <sstream>

namespace zup::test {

/// Sprites as "name x y", measured from `origin`, so that a whole picture compares in one go.
inline Events described(const std::vector<Drawn>& sprites, Point origin = {}) {
    Events lines;
    for (const Drawn& sprite : sprites) {
        std::ostringstream line;
        line << std::filesystem::path(sprite.texture->name).stem().string() << ' '
             << sprite.at.x - origin.x << ' ' << sprite.at.y - origin.y
             << (sprite.rotation == 180 ? " upside down" : "");
        lines.push_back(line.str());
    }
    return lines;
}

/// The parts of the robot whose body is at `body`, back to front.
inline Events robotAt(const App& app, Point body) {
    std::vector<Drawn> parts = app.drawn("/robot/robot_");
    std::erase_if(parts, [&](const Drawn& part) {
        return std::abs(part.at.x - body.x) > 50 || std::abs(part.at.y - body.y) > 80;
    });
    return described(parts, body);
}

/// Checks to the last bit that a sprite went to the engine at (x, y), given with y down.
inline void expectAt(const Drawn& sprite, float x, float y) {
    EXPECT_EQ(sprite.position.x, x) << sprite.texture->name;
    EXPECT_EQ(sprite.position.y, App::layer().screenH - y) << sprite.texture->name;
}

inline void awaitStatus(App& app, GameStatus status) {
    app.tickUntil([=] { return App::shell().Status() == status; });
}

/// From the menu to the end of the countdown.
inline void beginPlay(App& app) {
    app.click(MenuButton::Play);
    awaitStatus(app, GameStatus::Playing);
    app.takeEvents();
}

} // namespace zup::test
