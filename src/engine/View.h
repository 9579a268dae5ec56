#pragma once

#include "engine/Renderer.h"

namespace engine {

/// Bits per channel and buffer that the application asks of a GL context.
struct ContextAttributes {
    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;
};

/// The screen, and the design space laid over it.
class View {
public:
    View(PixelSize screen, std::unique_ptr<Renderer> renderer)
        : screen(screen), ownRenderer(std::move(renderer)) {}

    /// The design width spans the screen; the height follows the screen's shape.
    void setFixedWidthDesignResolution(Size resolution) {
        design = {resolution.width, resolution.width * static_cast<float>(screen.height) /
                                        static_cast<float>(screen.width)};
    }

    Size designSize() const { return design; }
    Renderer& renderer() const { return *ownRenderer; }

private:
    PixelSize screen;
    Size design;
    std::unique_ptr<Renderer> ownRenderer;
};

} // namespace engine
