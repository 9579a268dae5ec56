#pragma once

#include "desktop/HostView.h"
#include "desktop/Input.h"
#include "desktop/Window.h"
#include "engine/FrameLoop.h"

#include <bitset>

namespace zup::desktop {

/// Stands between the window and a launched game: it shares the input out between the game and
/// the host, follows the window into the background and back, and shows each frame.
class Desktop final : public engine::FrontEnd, private Input::Receiver {
public:
    Desktop(engine::Director& director, const Window& window, DesktopHost& host, Language language);

    void handle(const SDL_Event& event) override;
    void beforeTick() override;
    void present() override;

private:
    void touch(engine::TouchEvent event, engine::Touch touch) override;
    void back() override;
    bool wantsTwoFingers() const override;
    void handleWindowEvent(int event);

    engine::Director& director;
    const Window& window;
    DesktopHost& host;
    HostView hostView;
    Input input;

    /// A finger stays with whoever it went down on, so the game always hears its lift.
    std::bitset<Input::maxFingers> onHost;
    bool minimised = false;
    bool unfocused = false;
};

} // namespace zup::desktop
