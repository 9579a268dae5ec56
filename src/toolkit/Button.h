#pragma once

#include "services/SoundEngine.h"
#include "toolkit/HLayer.h"

namespace zup {

/// An image button. It knows nothing of what it does and plays no sound.
class Button {
public:
    /// Leaves the button enabled and lit. The design size is multiplied by `scale`.
    void Init(const Texture& image, Point centre, Size designSize, Rect source, float scale,
              float spriteScale, SoundEngine* sound);

    void View(HLayer& layer) const;
    void View(HLayer& layer, Color4 colour) const;

    /// True for a click: a lift inside an enabled button, wherever the press began.
    bool Touch(Point point, TouchPhase phase);

    /// Whether a finger at this point is new on the button. Ask before Touch, which presses it.
    bool IsEnteredAt(Point point) const { return hitRect.contains(point) && !pressed; }

    /// Places the button at an offset from its home.
    void Move(Point offset);

    /// Makes the present place its home.
    void SetPos();

    SoundEngine* soundEngine = nullptr;
    const Texture* texture = nullptr;
    Point homePos;
    Point pos;
    Size size;
    Rect hitRect;
    Rect srcRect;
    float drawScale = 0;
    bool pressed = false;
    bool enabled = false;
    bool lit = false;

private:
    void ViewTinted(HLayer& layer, Color3 active, Color3 inactive) const;
};

} // namespace zup
