/*
 * Declares the layer through which the engine's build, touch and key callbacks reach the
 * application.
 */
#pragma once

#include "app/State.h"
#include "engine/Layer.h"

namespace zup {

/// The one layer. It hands every tick, touch and back action to State.
class Game final : public engine::Layer {
public:
    static engine::Scene scene();
    // Returns null when OnBuild fails.
    static std::unique_ptr<Game> create();

    ~Game() override;

    bool OnBuild() override;
    void TouchDown(std::span<const engine::Touch> touches) override;
    void TouchMove(std::span<const engine::Touch> touches) override;
    void TouchUp(std::span<const engine::Touch> touches) override;
    void TouchCancel(std::span<const engine::Touch> touches) override;
    void KeyUp(engine::KeyCode key) override;

private:
    void Initialize();
    void MainThread(float elapsedSeconds);
    void Forward(std::span<const engine::Touch> touches, TouchPhase phase);

    // Not owned: it points to the one static State, and is null until Initialize has run.
    State* state = nullptr;
    // Where finger 0 was at its last event, reset when it lifts; lastPoint1 does the same for
    // finger 1.
    Point lastPoint0;
    Point lastPoint1;
};

} // namespace zup
