/*
 * Starts SDL's video system in the constructor, opens the one window with its renderer in open(),
 * and shuts all of SDL down in the destructor. Whatever else was made with SDL must therefore be
 * gone before this object is. The constructor tells three failures apart: a driver name that SDL
 * doesn't know, a requested driver that didn't start, and no display at all. Opening prefers a
 * window fit for GL and makes do with a plain one.
 */
#include "desktop/Window.h"

#include "engine/Log.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace zup::desktop {
namespace {

constexpr std::string_view iconAsset = "Icon/zup.png";

engine::PixelSize fittingSize() {
    // Starting values, for when SDL can't tell the bounds and leaves the rectangle as it is.
    SDL_Rect usable{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(0, &usable);
    // A tenth of the height is left for the title bar and some air.
    const int unit = std::max(std::min(usable.h * 9 / 10 / 16, usable.w / 9), 1);
    // On a usable area of 1920x1080 the height allows a unit of 60 and the width 213, so the
    // window is 540x960. The unit is at least 1, which keeps both sides above zero.
    return {9 * unit, 16 * unit};
}

// SDL reads these attributes when it creates a GL window, so they have to be set before that.
void request(const engine::ContextAttributes& context) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, context.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, context.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, context.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, context.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, context.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, context.stencil);
}

/// Merely asking for a GL window loads the driver, which the software renderer does not need.
bool wantsGl() {
    const char* renderer = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    return renderer == nullptr || std::string_view(renderer) != "software";
}

/// With no display to be had, SDL falls back on a driver that shows nothing.
bool fellBackOnNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // Someone who names one of these drivers gets it. A variable that is set but empty counts as
    // not asking.
    return (driver == "offscreen" || driver == "dummy") && (asked == nullptr || *asked == 0);
}

/// The names in SDL_VIDEODRIVER that this SDL does not have, or nothing when it has them all.
std::string unknownVideoDrivers() {
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    std::string unknown;
    for (std::string_view names = asked != nullptr ? asked : ""; !names.empty();) {
        const std::string name(names.substr(0, names.find(',')));
        // Removes the name and its comma. The last name has no comma after it, and the minimum
        // keeps the cut within the text.
        names.remove_prefix(std::min(names.size(), name.size() + 1));
        // An empty entry, as between two commas in a row, is passed over.
        bool known = name.empty();
        for (int index = 0; index < SDL_GetNumVideoDrivers() && !known; ++index) {
            known = SDL_strcasecmp(SDL_GetVideoDriver(index), name.c_str()) == 0;
        }
        if (!known) {
            unknown += (unknown.empty() ? "" : ", ") + name;
        }
    }
    return unknown;
}

std::string videoDriverNames() {
    std::string names;
    for (int index = 0; index < SDL_GetNumVideoDrivers(); ++index) {
        names += (index == 0 ? "" : ", ") + std::string(SDL_GetVideoDriver(index));
    }
    return names;
}

} // namespace

Window::Window() {
    // These two hints stop SDL from making mouse events of touches and touches of mouse events, so
    // that one press does not arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Checked before SDL starts, so that a misspelt name is reported as such, with the names that
    // would work.
    if (const std::string unknown = unknownVideoDrivers(); !unknown.empty()) {
        throw std::runtime_error("SDL_VIDEODRIVER names an unknown video driver: " + unknown +
                                 "; this build has " + videoDriverNames());
    }
    bool started = false;
    {
        const engine::MutedStderr muted;
        started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }
    if (!started || fellBackOnNoDisplay()) {
        const char* asked = SDL_getenv("SDL_VIDEODRIVER");
        // Copied before SDL_Quit(), which can clear the message. SDL is shut down by hand here
        // because a constructor that throws gets no call to its destructor.
        const std::string reason = SDL_GetError();
        SDL_Quit();
        if (asked != nullptr && *asked != 0) {
            throw std::runtime_error("the video driver " + std::string(asked) +
                                     " of SDL_VIDEODRIVER did not start: " + reason);
        }
        throw std::runtime_error(
            "no display to open a window on; is DISPLAY or WAYLAND_DISPLAY set?");
    }
    // Keys are controls here, and must not end up in an input method.
    SDL_StopTextInput();
}

Window::~Window() {
    // The window has to be destroyed while SDL is still running; left to itself, the member would
    // go only after this body.
    window.reset();
    SDL_Quit();
}

std::unique_ptr<engine::View> Window::open(const std::string& title,
                                           const engine::ContextAttributes& context,
                                           std::optional<engine::PixelSize> size) {
    const engine::PixelSize screen = size.value_or(fittingSize());
    const auto create = [&](Uint32 flags) {
        // A failed attempt leaves the pointer null, which is what the result tells.
        window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      screen.width, screen.height,
                                      flags | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
        return window != nullptr;
    };
    request(context);
    // The plain window is the second try after a failed GL window, and the only try when the
    // software renderer was asked for. Only its failure is an error.
    if (!(wantsGl() && create(SDL_WINDOW_OPENGL)) && !create(0)) {
        throw std::runtime_error(std::string("can't open a window: ") + SDL_GetError());
    }
    // The index -1 lets SDL take the first render driver that suits the flags.
    engine::SdlPtr<SDL_Renderer> renderer(
        SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC));
    return std::make_unique<engine::View>(screen,
                                          std::make_unique<engine::Renderer>(std::move(renderer)));
}

void Window::setIcon(engine::Assets& assets) {
    const engine::Image icon = engine::Image::decode(
        assets.read(iconAsset, engine::limit::picture).value_or(engine::Bytes{}));
    if (icon.empty()) {
        assets.reportMissing(iconAsset);
    } else {
        SDL_SetWindowIcon(window.get(), icon.surface());
    }
}

engine::PixelSize Window::size() const {
    engine::PixelSize size;
    SDL_GetWindowSize(window.get(), &size.width, &size.height);
    return size;
}

} // namespace zup::desktop
