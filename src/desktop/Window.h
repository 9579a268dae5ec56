#pragma once

#include "engine/Files.h"
#include "engine/View.h"

#include <optional>

namespace zup::desktop {

/// The connection to the display, and the one window on it.
class Window {
public:
    /// Throws std::runtime_error when there is no display.
    Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Opens the window; without a size, at 9:16 and as large as suits the display. The view
    /// must be gone before the window is.
    std::unique_ptr<engine::View> open(const std::string& title,
                                       const engine::ContextAttributes& context,
                                       std::optional<engine::PixelSize> size);

    void setIcon(engine::Assets& assets);

    /// In the units that pointer events use, which on a dense display are not pixels.
    engine::PixelSize size() const;

private:
    engine::SdlPtr<SDL_Window> window;
};

} // namespace zup::desktop
