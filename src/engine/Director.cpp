/*
 * Holds the one running application together: a launcher builds the director, calls `launch`, then
 * feeds it ticks, touches and keys, which go on to the scene's layer. The application draws on the
 * same object through `get` for its view, textures, texts and sound. Two flags steer the flow:
 * `stopped` pauses only the ticks and can be undone, while `ended` shuts off ticks, input and the
 * background hooks for good. The view has to be created before textures are decoded or a frame is
 * rendered, and a layer has to be set by the end of `launch`.
 */
#include "engine/Director.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {
namespace {

// Points to the director without owning it, from its constructor to the end of its destructor.
// `get` follows it unchecked, so code that may run outside that span asks `exists` first.
Director* current = nullptr;
std::unique_ptr<Application> installed;

/// Each picture of a screen is decoded into a large buffer that is freed at once. If the allocator
/// hands every one back to the system, a screen takes half as long again to build.
void reuseLargeBuffers() {
#ifdef __GLIBC__
    constexpr int largestBuffer = 32 << 20;
    ::mallopt(M_MMAP_THRESHOLD, largestBuffer);
    ::mallopt(M_TRIM_THRESHOLD, largestBuffer);
#endif
}

} // namespace

void installApplication(std::unique_ptr<Application> application) {
    installed = std::move(application);
}

Director::Director(Platform device)
    : platform(std::move(device)), ownAssets(platform.assetRoot, platform.assetObserver),
      writable(platform.writableDirectory, platform.dataAccess) {
    current = this;
    reuseLargeBuffers();
}

Director::~Director() {
    // These two call back while they are destroyed.
    scene = {};
    application.reset();
    // Cleared last, because what the scene and the application call while they go may still use
    // `get`.
    current = nullptr;
}

Director& Director::get() {
    return *current;
}

bool Director::exists() {
    return current != nullptr;
}

void Director::createView(const std::string& name) {
    ownView = platform.makeView(name, context);
    textCache = std::make_unique<TextCache>(ownAssets, ownView->renderer());
}

void Director::end() {
    ended = true;
    // The sprites' textures may be gone by now.
    scene.layer->removeAllSprites();
}

AudioPlayer& Director::audio() {
    // Made on first use, so after `endAudio` the next call opens a new player.
    if (!audioPlayer) {
        audioPlayer = platform.makeAudio(ownAssets);
    }
    return *audioPlayer;
}

TexturePtr Director::decodeTexture(ByteView encoded, std::string_view assetPath) {
    const Image image = Image::decode(encoded);
    if (image.empty()) {
        ownAssets.reportMissing(assetPath);
    } else {
        ownAssets.reportLoaded(assetPath);
    }
    return ownView->renderer().createTexture(image, std::string(assetPath));
}

TexturePtr Director::cachedTexture(const std::string& assetPath) {
    // The entry stays in the map after a failed load too: its texture has no handle, so later
    // calls give null without reading the file again.
    TexturePtr& texture = textureCache[assetPath];
    if (!texture) {
        texture =
            decodeTexture(ownAssets.read(assetPath, limit::picture).value_or(Bytes{}), assetPath);
    }
    return texture->handle ? texture : nullptr;
}

bool Director::launch() {
    AppEntry(nullptr);
    // Taken only after `AppEntry` has returned, so an application installed during that call is
    // the one launched.
    application = std::move(installed);
    application->OnContextSetup();
    // The layer is checked here once; `tick`, `deliver` and `render` follow it without a check.
    return application->OnLaunch() && scene.layer != nullptr;
}

bool Director::tick() {
    if (!isTicking()) {
        return false;
    }
    if (scene.layer->scheduled) {
        // Passes the interval that was set, not the time that went by: by default 1/60 s, however
        // long the frame took.
        scene.layer->scheduled(interval);
    }
    textCache->endFrame();
    return true;
}

void Director::deliver(TouchEvent event, std::span<const Touch> touches) {
    // `stopped` isn't asked here, so touches still arrive while the frame loop is paused.
    if (ended || !scene.layer->touchEnabled) {
        return;
    }
    switch (event) {
    case TouchEvent::Down: scene.layer->TouchDown(touches); break;
    case TouchEvent::Move: scene.layer->TouchMove(touches); break;
    case TouchEvent::Up: scene.layer->TouchUp(touches); break;
    case TouchEvent::Cancel: scene.layer->TouchCancel(touches); break;
    }
}

void Director::deliver(KeyCode releasedKey) {
    if (!ended && scene.layer->keysEnabled) {
        scene.layer->KeyUp(releasedKey);
    }
}

void Director::enterBackground() {
    if (!ended) {
        application->OnBackground();
    }
}

void Director::enterForeground() {
    if (!ended) {
        application->OnForeground();
    }
}

void Director::render() {
    ownView->renderer().beginFrame(ownView->designSize(), scene.layer->colour);
    ownView->renderer().draw(scene.layer->sprites());
}

} // namespace engine
