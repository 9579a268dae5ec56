/*
 * Turns SDL events into touches that carry small ids and design coordinates. Device and keyboard
 * touches all pass through send(), which records the source that holds each id, so a move or lift
 * whose press was not accepted is dropped. The Shift finger is pressed and lifted by key events,
 * but it slides in tick(), which has to be called regularly for A and D to work. releaseAll()
 * empties the table itself, and real lifts that arrive afterwards find no id and do nothing.
 */
#include "desktop/Input.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace zup::desktop {
namespace {

using engine::Point;
using engine::TouchEvent;

constexpr float slidePerTick = 12;

Point pointOf(Sint32 x, Sint32 y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

/// A touchpad reports its fingers too, but they only steer the pointer.
bool isTouchpad(SDL_TouchID device) {
    const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(device);
    return type == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || type == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
}

} // namespace

void Input::handle(const SDL_Event& event, engine::PixelSize window) {
    // Built anew for each event from the window size given with it, so a resize takes effect at
    // once.
    const engine::Letterbox box(design, window);
    const auto mouseButton = [&](TouchEvent what) {
        // SDL can make mouse events out of touches and marks them with SDL_TOUCH_MOUSEID. They are
        // passed over, or one finger would press twice.
        if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
            send(what, {Device::Mouse}, box.toDesign(pointOf(event.button.x, event.button.y)));
        }
    };
    const auto finger = [&](TouchEvent what) {
        if (!isTouchpad(event.tfinger.touchId)) {
            // SDL gives finger positions as fractions of the window, so 0.5 across a window 720
            // wide becomes 360 before the letterbox is applied.
            const Point extent = pointOf(window.width, window.height);
            send(what, {Device::Screen, event.tfinger.fingerId},
                 box.toDesign({event.tfinger.x * extent.x, event.tfinger.y * extent.y}));
        }
    };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN: mouseButton(TouchEvent::Down); break;
    case SDL_MOUSEBUTTONUP: mouseButton(TouchEvent::Up); break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            send(TouchEvent::Move, {Device::Mouse},
                 box.toDesign(pointOf(event.motion.x, event.motion.y)));
        }
        break;
    case SDL_FINGERDOWN: finger(TouchEvent::Down); break;
    case SDL_FINGERMOTION: finger(TouchEvent::Move); break;
    case SDL_FINGERUP: finger(TouchEvent::Up); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // A held key keeps sending key-downs with a repeat count, and only the first of them is a
        // press.
        if (event.key.repeat == 0) {
            handleKey(event.key.keysym.sym, event.type == SDL_KEYDOWN);
        }
        break;
    default: break;
    }
}

void Input::handleKey(int key, bool down) {
    const Source keyboard{Device::Keyboard};
    switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        if (!down) {
            receiver.back();
        }
        break;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
        if (!down) {
            // The lift does not ask wantsTwoFingers(), so a finger that went down is still lifted
            // if the answer has changed since. With no finger down, send() drops it.
            send(TouchEvent::Up, keyboard, keyboardFinger);
        } else if (receiver.wantsTwoFingers() && std::ranges::count(fingers, keyboard) == 0) {
            // Reached only while the keyboard has no finger down. Otherwise pressing the other
            // Shift key would put the held finger back at its start.
            keyboardFinger = {design.width / 4, design.height / 2};
            send(TouchEvent::Down, keyboard, keyboardFinger);
        }
        break;
    case SDLK_a: slidingLeft = down; break;
    case SDLK_d: slidingRight = down; break;
    default: break;
    }
}

void Input::tick() {
    // A and D held together cancel out.
    const bool sliding = slidingLeft != slidingRight;
    if (sliding) {
        const float step = slidingLeft ? -slidePerTick : slidePerTick;
        // The finger stays in the left half. In a design 720 wide it starts at 180 and reaches
        // either end, 0 or 360, after 15 ticks.
        keyboardFinger.x = std::clamp(keyboardFinger.x + step, 0.0F, design.width / 2);
    }
    // The games hear of a move one event late, so one more follows the end of a slide.
    if (std::exchange(slidLastTick, sliding) || sliding) {
        send(TouchEvent::Move, {Device::Keyboard}, keyboardFinger);
    }
}

void Input::releaseAll() {
    for (std::size_t id = 0; id < fingers.size(); ++id) {
        if (std::exchange(fingers[id], std::nullopt)) {
            receiver.touch(TouchEvent::Up, {static_cast<int>(id), nowhere});
        }
    }
    slidingLeft = false;
    slidingRight = false;
}

void Input::send(TouchEvent event, Source source, Point at) {
    auto* slot = std::ranges::find(fingers, source);
    if (event == TouchEvent::Down) {
        const bool onScreen = engine::Rect{0, 0, design.width, design.height}.contains(at);
        if (slot != fingers.end() || !onScreen) {
            return;
        }
        // Looks for the lowest free id. When all are taken this gives the end, and the press is
        // dropped below.
        slot = std::ranges::find(fingers, std::optional<Source>{});
    }
    if (slot == fingers.end()) {
        return;
    }
    *slot = event == TouchEvent::Up ? std::nullopt : std::optional(source);
    // A mouse can leave the screen with its button held, which a finger can't.
    const Point inside{std::clamp(at.x, 0.0F, design.width), std::clamp(at.y, 0.0F, design.height)};
    receiver.touch(event, {static_cast<int>(slot - fingers.begin()), inside});
}

} // namespace zup::desktop
