#pragma once

#include "data/UserData.h"
#include "services/SoundEngine.h"
#include "toolkit/FadeEffect.h"
#include "toolkit/HLayer.h"
#include "toolkit/Types.h"

namespace zup {

/// What State runs. It sets `userData`, calls Init and StartGame, then Update and Draw once a
/// tick, and Dispose at the end.
class Screen {
public:
    explicit Screen(StateId id) : nextState(id) {}
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    virtual ~Screen() = default;

    /// Keeps the services and the screen's measures, then calls Load_Content.
    virtual void Init(HLayer* layer, SoundEngine* sound, FadeEffect* fade) {
        hLayer = layer;
        soundEngine = sound;
        fadeEffect = fade;
        screenW = layer->screenW;
        screenH = layer->screenH;
        scale = layer->scale;
        Load_Content();
    }

    virtual void StartGame() {}

    /// One tick of logic. Returns the screen to run next: its own id to stay.
    virtual StateId Update() { return nextState; }

    /// Draws the whole frame anew.
    virtual void Draw() = 0;

    /// The point is in design units with y down.
    virtual void Touch(int /*id*/, Point /*point*/, TouchPhase /*phase*/) {}

    virtual void KeyBack() {}
    virtual void Dispose() = 0;

    UserData* userData = nullptr;

protected:
    virtual void Load_Content() = 0;

    HLayer* hLayer = nullptr;
    SoundEngine* soundEngine = nullptr;
    FadeEffect* fadeEffect = nullptr;
    float screenW = 0;
    float screenH = 0;
    float scale = 0;
    StateId nextState;
};

} // namespace zup
