#pragma once

#include "toolkit/HLayer.h"

namespace zup {

/// The full-screen overlays: the fade-in after a screen change, and the dimming behind dialogs.
class FadeEffect {
public:
    void Init(HLayer* layer);
    void Dispose() { HLayer::Dispose_Texture(fadeTex); }

    /// Starts a fade-in from black, nine ticks long.
    void Fade_Set();

    /// One tick of the fade-in.
    void Fade_Out();

    /// One tick of a fade to black. At its end the fade-in starts.
    void Fade_In();

    void Fade_Screen(int alpha, int zOrder = HLayer::normalZ) {
        Cover(Overlay::Black, alpha, zOrder);
    }
    void Fade_YellowScreen(int alpha, int zOrder) { Cover(Overlay::Yellow, alpha, zOrder); }
    void Fade_BlueScreen(int alpha) { Cover(Overlay::Blue, alpha, HLayer::normalZ); }
    void Fade_WhiteScreen(int alpha) { Cover(Overlay::White, alpha, HLayer::normalZ); }

    int opacity = 0;
    bool fading = false;

private:
    enum class Overlay { Black, Blue, White, Yellow };

    void Cover(Overlay overlay, int alpha, int zOrder);

    float screenW = 0;
    float screenH = 0;
    TextureList fadeTex;
    HLayer* hLayer = nullptr;
};

} // namespace zup
