#pragma once

#include "engine/Director.h"

#include <array>
#include <cstdint>
#include <optional>

union SDL_Event;

namespace zup::desktop {

/// Turns the mouse, real fingers and the keyboard into a phone's touches and back key.
class Input {
public:
    class Receiver {
    public:
        virtual ~Receiver() = default;

        virtual void touch(engine::TouchEvent event, engine::Touch touch) = 0;
        virtual void back() = 0;

        /// Only then is Shift a finger: anywhere else it would be a stray tap.
        virtual bool wantsTwoFingers() const = 0;
    };

    static constexpr std::size_t maxFingers = 10;

    /// Far from any button.
    static constexpr engine::Point nowhere{-10000, -10000};

    Input(Receiver& receiver, engine::Size design) : receiver(receiver), design(design) {}

    void handle(const SDL_Event& event, engine::PixelSize window);

    /// Slides the keyboard's finger.
    void tick();

    /// Lifts every finger without a click: the window will not hear of their real lifts.
    void releaseAll();

private:
    enum class Device { Mouse, Keyboard, Screen };

    struct Source {
        Device device;
        std::int64_t finger = 0;

        friend bool operator==(Source, Source) = default;
    };

    void handleKey(int key, bool down);
    void send(engine::TouchEvent event, Source source, engine::Point at);

    Receiver& receiver;
    engine::Size design;

    /// Indexed by touch id. A new finger takes the lowest free one.
    std::array<std::optional<Source>, maxFingers> fingers;

    engine::Point keyboardFinger;
    bool slidingLeft = false;
    bool slidingRight = false;
    bool slidLastTick = false;
};

} // namespace zup::desktop
