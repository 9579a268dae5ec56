/*
 * Connects the engine's application callbacks to Director and State. Launching prepares the view
 * and the tick interval before it runs the scene; going to the background stops the frame loop and
 * the music, and returning starts them again.
 */
#include "app/AppLifecycle.h"

#include "app/Game.h"
#include "engine/Director.h"

namespace zup {
namespace {

using engine::Director;

constexpr const char* applicationName = "Zup";
constexpr float tickSeconds = 1.0F / 30;

} // namespace

AppLifecycle::~AppLifecycle() {
    // A host may load the library and never launch it.
    if (Director::exists()) {
        Director::get().endAudio();
    }
}

void AppLifecycle::OnContextSetup() {
    Director::get().setContextAttributes(
        {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8});
}

bool AppLifecycle::OnLaunch() {
    Director& director = Director::get();
    // A view that exists already is kept, so one made before launch is not replaced.
    if (director.view() == nullptr) {
        director.createView(applicationName);
    }
    director.view()->setFixedWidthDesignResolution(designResolution);
    director.setFrameInterval(tickSeconds);
    director.runScene(Game::scene());
    wentToBackground = false;
    return true;
}

void AppLifecycle::OnBackground() {
    wentToBackground = true;
    State::GetState().PauseSet();
    Director::get().stopFrameLoop();
    Director::get().audio().pauseMusic();
}

void AppLifecycle::OnForeground() {
    // The host may report the foreground without a background before it. State then has nothing to
    // resume, but the loop and the music start all the same.
    if (wentToBackground) {
        State::GetState().ResumeSet();
    }
    Director::get().startFrameLoop();
    Director::get().audio().resumeMusic();
}

} // namespace zup
