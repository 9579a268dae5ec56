#pragma once

#include "engine/Sprite.h"

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace engine {

struct Touch {
    int id = 0;
    Point location; ///< in design units with y down from the top edge
};

enum class KeyCode { Back, Other };

/// A fill colour and the sprites over it; the receiver of ticks, touches and keys.
class Layer {
public:
    Layer() = default;
    Layer(const Layer&) = delete;
    Layer& operator=(const Layer&) = delete;
    virtual ~Layer() = default;

    virtual bool OnBuild();
    virtual void TouchDown(std::span<const Touch> /*touches*/) {}
    virtual void TouchMove(std::span<const Touch> /*touches*/) {}
    virtual void TouchUp(std::span<const Touch> /*touches*/) {}
    virtual void TouchCancel(std::span<const Touch> /*touches*/) {}
    virtual void KeyUp(KeyCode /*key*/) {}

    /// Puts a sprite over those of the same or a lower z-order.
    void add(const Sprite& sprite);

    /// Keeps a texture that nobody else owns until the sprites are removed.
    void keep(TexturePtr texture) { kept.push_back(std::move(texture)); }

    void removeAllSprites();

    /// The frame, back to front.
    std::span<const Sprite> sprites() const { return frame; }

    Color4 colour;
    bool touchEnabled = false;
    bool keysEnabled = false;

    /// Called once a frame, with the frame interval in seconds.
    std::function<void(float)> scheduled;

private:
    std::vector<Sprite> frame;
    std::vector<TexturePtr> kept;
};

/// What the director runs. The application's only scene has a single layer.
struct Scene {
    std::unique_ptr<Layer> layer;
};

} // namespace engine
