#pragma once

#include "toolkit/Screen.h"

#include <memory>

namespace zup {

/// The spine of the application: it owns the services and the current screen, runs the tick,
/// changes screens and routes input.
class State {
public:
    static constexpr Color4 layerColour{255, 255, 255, 255};

    static State& GetState();

    bool Initialize(StateId first, engine::Layer& gameLayer);

    /// Lets go of the screen and the services, whose textures must not outlive the engine.
    void Release();

    /// One tick.
    void Main_Thread();

    /// Dropped while a fade runs.
    void Touch(int id, Point point, TouchPhase phase);
    void KeyBackClick();

    void Change(StateId id);
    void PauseSet() {}
    void ResumeSet() {}

    std::unique_ptr<UserData> userData;
    std::unique_ptr<FadeEffect> fadeEffect;
    std::unique_ptr<HLayer> hLayer;
    std::unique_ptr<SoundEngine> soundEngine;
    std::unique_ptr<Screen> screen; ///< null while `currentState` names no screen
    StateId currentState = StateId::Logo;
    StateId previousState = StateId::Logo;

private:
    void getAppInfo();
    void Update();
    void Draw();
    void Init_State();
    void Dispose_State();
    void CleanLayer();
    void StateTouch(int id, Point point, TouchPhase phase);

    // Hooks for controls that would lie over every screen. There are none.
    void LoadContent() {}
    void ViewStateUI() {}
    void ViewBackBT() {}
    void ViewSoundBT() {}
    void DisposeStateUI() {}
    void Dispose_BackBT() {}
    void Dispose_SoundBT() {}
    static bool TouchBackBT(Point /*point*/, TouchPhase /*phase*/) { return false; }
};

} // namespace zup
