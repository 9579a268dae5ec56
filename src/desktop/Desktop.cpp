/*
 * Routes window events, touches and the back key to the game or to the host's card, and draws the
 * host's display over the game's frame. Input arrives through handle, passes through the Input
 * member, and comes back through the private receiver methods, where the card's state decides who
 * gets it.
 */
#include "desktop/Desktop.h"

#include "app/State.h"

#include <SDL.h>

namespace zup::desktop {

Desktop::Desktop(engine::Director& director, const Window& window, DesktopHost& host,
                 Language language)
    : director(director), window(window), host(host), hostView(language),
      input(*this, director.view()->designSize()) {}

void Desktop::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        director.end();
    } else if (event.type == SDL_WINDOWEVENT) {
        handleWindowEvent(event.window.event);
    } else if (director.isTicking()) {
        input.handle(event, window.size());
    }
}

// Minimised and unfocused are tracked apart, and the game is told only when their combination
// changes. Losing focus and then being minimised sends it to the background once; being restored
// without focus leaves it there.
void Desktop::handleWindowEvent(int event) {
    const bool wasAway = minimised || unfocused;
    switch (event) {
    case SDL_WINDOWEVENT_MINIMIZED: minimised = true; break;
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: minimised = false; break;
    case SDL_WINDOWEVENT_FOCUS_LOST: unfocused = true; break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: unfocused = minimised = false; break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        // Otherwise the next tick repaints soon enough.
        if (wasAway) {
            present();
        }
        break;
    default: break;
    }
    const bool isAway = minimised || unfocused;
    if (isAway && !wasAway) {
        // Held input is let go before the game enters the background, not after.
        input.releaseAll();
        director.enterBackground();
    } else if (wasAway && !isAway) {
        director.enterForeground();
    }
}

void Desktop::beforeTick() {
    input.tick();
    host.tick();
}

void Desktop::present() {
    engine::Renderer& renderer = director.view()->renderer();
    // The order matters: the host's picture must land on top of the game's.
    director.render();
    renderer.draw(hostView.draw(host.display()));
    renderer.present();
}

// `touch.id` must be below Input::maxFingers, as it indexes the bitset unchecked.
void Desktop::touch(engine::TouchEvent event, engine::Touch touch) {
    const auto id = static_cast<std::size_t>(touch.id);
    if (event == engine::TouchEvent::Down) {
        // Decided only on Down, so a finger that closes a card stays the host's until its next
        // press.
        onHost[id] = host.hasCard();
    }
    if (onHost[id]) {
        if (event == engine::TouchEvent::Up && hostView.tapCloses(host.display(), touch.location)) {
            host.closeCard();
        }
        return;
    }
    // Under a card the game may let go of a finger, but that must click nothing.
    if (host.hasCard()) {
        touch.location = Input::nowhere;
    }
    director.deliver(event, {&touch, 1});
}

void Desktop::back() {
    if (host.hasCard()) {
        host.closeCard();
    } else {
        director.deliver(engine::KeyCode::Back);
    }
}

bool Desktop::wantsTwoFingers() const {
    return State::GetState().currentState == StateId::ZupDoppel2;
}

} // namespace zup::desktop
