/*
 * Passes the engine's callbacks on to State. A layer that builds successfully starts State with
 * its first screen, feeds it ticks and filtered touches, and releases it when destroyed.
 */
#include "app/Game.h"

#include "engine/Director.h"

namespace zup {

engine::Scene Game::scene() {
    return {create()};
}

std::unique_ptr<Game> Game::create() {
    auto game = std::make_unique<Game>();
    return game->OnBuild() ? std::move(game) : nullptr;
}

Game::~Game() {
    // Still null if the base layer failed to build, as State was then not started by this object.
    if (state != nullptr) {
        state->Release();
    }
}

bool Game::OnBuild() {
    if (!Layer::OnBuild()) {
        return false;
    }
    colour = State::layerColour;
    touchEnabled = true;
    keysEnabled = true;
    // Comes before the tick is scheduled, because MainThread uses the state pointer without a
    // check.
    Initialize();
    scheduled = [this](float elapsedSeconds) { MainThread(elapsedSeconds); };
    return true;
}

void Game::Initialize() {
    // A screen asked for from outside takes the place of the logo.
    const std::optional<int> requested = engine::Director::get().firstScreen();
    state = &State::GetState();
    state->Initialize(requested ? static_cast<StateId>(*requested) : StateId::Logo, *this);
}

void Game::MainThread(float /*elapsedSeconds*/) {
    state->Main_Thread();
}

void Game::TouchDown(std::span<const engine::Touch> touches) {
    Forward(touches, TouchPhase::Press);
}

void Game::TouchMove(std::span<const engine::Touch> touches) {
    Forward(touches, TouchPhase::Move);
}

void Game::TouchUp(std::span<const engine::Touch> touches) {
    Forward(touches, TouchPhase::Lift);
}

void Game::TouchCancel(std::span<const engine::Touch> /*touches*/) {
    state->KeyBackClick();
}

void Game::KeyUp(engine::KeyCode key) {
    if (key == engine::KeyCode::Back) {
        state->KeyBackClick();
    }
}

void Game::Forward(std::span<const engine::Touch> touches, TouchPhase phase) {
    for (const auto& [id, location] : touches) {
        // An earlier finger of this event may have confirmed quitting, which disposes the screen.
        if (engine::Director::get().hasEnded()) {
            return;
        }
        // The second finger counts on one screen alone; elsewhere everything but finger 0 is
        // ignored.
        if (id != 0 && (id != 1 || state->currentState != StateId::ZupDoppel2)) {
            continue;
        }
        // A move reports where the finger was before it, so a drag arrives one event late.
        Point& kept = id == 0 ? lastPoint0 : lastPoint1;
        // A press at 10, moves to 20 and 30 and a lift at 30 reach the screen as 10, 10, 20 and
        // 30.
        state->Touch(id, phase == TouchPhase::Move ? kept : location, phase);
        kept = phase == TouchPhase::Lift ? Point{} : location;
    }
}

} // namespace zup
