#pragma once

#include "toolkit/Screen.h"

namespace zup {

/// The maker's logo, for about three seconds.
class Logo final : public Screen {
public:
    Logo() : Screen(StateId::Logo) {}

    StateId Update() override;
    void Draw() override;
    void Dispose() override { HLayer::Dispose_Texture(logoTex); }

private:
    void Load_Content() override;

    int logoTicks = 0;
    TextureList logoTex;
};

} // namespace zup
