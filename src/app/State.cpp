/*
 * Creates the services that the screens share, builds the screen for the current id and runs it.
 * In a tick the screen is updated first and names the id it wants next; if that differs, the
 * screens are swapped before anything is drawn. Initialize has to come before ticks and input,
 * which rely on the services it creates.
 */
#include "app/State.h"

#include "app/Intro.h"
#include "app/Logo.h"
#include "engine/Director.h"
#include "games/bird/ZupBirdPlay.h"
#include "games/diet/ZupDietPlay.h"
#include "games/doppel/ZupDoppelPlay.h"
#include "games/robot/ZupRobot2Play.h"
#include "games/robot/ZupRobotPlay.h"
#include "games/run/ZupRun2Play.h"
#include "games/run/ZupRunPlay.h"
#include "games/soldier/ZupSoldierPlay.h"
#include "games/tile/ZupTilePlay.h"

namespace zup {
namespace {

std::unique_ptr<Screen> createScreen(StateId id) {
    switch (id) {
    case StateId::Logo: return std::make_unique<Logo>();
    case StateId::Intro: return std::make_unique<Intro>();
    case StateId::ZupTile: return std::make_unique<ZupTilePlay>();
    case StateId::ZupDoppel: return std::make_unique<ZupDoppelPlay>();
    case StateId::ZupDoppel2: return std::make_unique<ZupDoppel2Play>();
    case StateId::ZupBird: return std::make_unique<ZupBirdPlay>();
    case StateId::ZupRobot: return std::make_unique<ZupRobotPlay>();
    case StateId::ZupRobot2: return std::make_unique<ZupRobot2Play>();
    case StateId::ZupDiet: return std::make_unique<ZupDietPlay>();
    case StateId::ZupSoldier: return std::make_unique<ZupSoldierPlay>();
    case StateId::ZupRun: return std::make_unique<ZupRunPlay>();
    case StateId::ZupRun2: return std::make_unique<ZupRun2Play>();
    // An id without a screen gives null, which the callers check for.
    default: return nullptr;
    }
}

} // namespace

State& State::GetState() {
    // Made on the first call and alive until the program ends, so the textures have to be let go
    // earlier, by Release.
    static State state;
    return state;
}

bool State::Initialize(StateId first, engine::Layer& gameLayer) {
    // The order matters: the sound engine is given a pointer to the user data, getAppInfo writes
    // the language into that data, the fade needs the layer, and the first screen needs them all.
    soundEngine = std::make_unique<SoundEngine>();
    soundEngine->Init();
    userData = std::make_unique<UserData>();
    userData->Init();
    soundEngine->userData = userData.get();
    getAppInfo();
    hLayer = std::make_unique<HLayer>();
    hLayer->Init(gameLayer);
    hLayer->initFlicker();
    fadeEffect = std::make_unique<FadeEffect>();
    fadeEffect->Init(hLayer.get());
    LoadContent();
    currentState = first;
    Init_State();
    return true;
}

void State::Release() {
    // The screen was given plain pointers to the services, so it must be gone before the
    // assignment below destroys them.
    Dispose_State();
    *this = {};
}

void State::getAppInfo() {
    switch (engine::Director::get().language()) {
    case engine::DeviceLanguage::Korean: userData->language = Language::Korean; break;
    case engine::DeviceLanguage::Japanese: userData->language = Language::Japanese; break;
    case engine::DeviceLanguage::Other: userData->language = Language::Other; break;
    }
}

void State::Main_Thread() {
    Update();
    Draw();
}

void State::Update() {
    // With no screen the id stays as it is, so nothing changes until someone calls Change.
    const StateId next = screen ? screen->Update() : currentState;
    if (next != currentState) {
        // The new screen is drawn in this same tick, but its own first update comes with the next
        // one.
        Change(next);
    }
}

void State::Draw() {
    // Sprites are made anew in each tick, so those of the last one must go first or they would
    // pile up.
    CleanLayer();
    if (screen) {
        screen->Draw();
    }
    ViewStateUI();
    ViewBackBT();
    ViewSoundBT();
    fadeEffect->Fade_Out();
}

void State::Change(StateId id) {
    // The sprites go before the screen disposes its textures.
    hLayer->gameLayer->removeAllSprites();
    Dispose_State();
    previousState = currentState;
    // Must be set before Init_State, which builds the screen for this id. previousState keeps the
    // one that was left.
    currentState = id;
    Init_State();
}

void State::Init_State() {
    screen = createScreen(currentState);
    if (screen) {
        // Init does not take the user data, so it is set beforehand and is there while the screen
        // loads.
        screen->userData = userData.get();
        screen->Init(hLayer.get(), soundEngine.get(), fadeEffect.get());
        screen->StartGame();
    }
    // Set even when the id has no screen.
    fadeEffect->Fade_Set();
}

void State::Dispose_State() {
    if (screen) {
        screen->Dispose();
        screen.reset();
    }
    DisposeStateUI();
    Dispose_BackBT();
    Dispose_SoundBT();
}

void State::CleanLayer() {
    hLayer->gameLayer->removeAllSprites();
    hLayer->gameLayer->colour = layerColour;
}

void State::Touch(int id, Point point, TouchPhase phase) {
    // TouchBackBT returns false, so in effect just a running fade holds a touch back.
    if (!fadeEffect->fading && !TouchBackBT(point, phase)) {
        StateTouch(id, point, phase);
    }
}

void State::StateTouch(int id, Point point, TouchPhase phase) {
    if (screen) {
        screen->Touch(id, point, phase);
    }
}

// Unlike a touch, the back action also gets through during a fade.
void State::KeyBackClick() {
    if (screen) {
        screen->KeyBack();
    }
}

} // namespace zup
