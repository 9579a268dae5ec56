#pragma once

#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/Files.h"
#include "engine/Layer.h"
#include "engine/Text.h"
#include "engine/View.h"

#include <functional>
#include <map>
#include <optional>

namespace engine {

enum class DeviceLanguage { Korean, Japanese, Other };

/// What a launcher knows about the device.
struct Platform {
    std::filesystem::path assetRoot;
    std::filesystem::path writableDirectory;
    WritableDirectory::Access dataAccess = WritableDirectory::Access::ReadWrite;
    DeviceLanguage language = DeviceLanguage::Other;
    std::optional<int> firstScreen; ///< passed on to the application as it is

    std::function<std::unique_ptr<View>(const std::string& name, const ContextAttributes&)>
        makeView;
    std::function<std::unique_ptr<AudioPlayer>(Assets&)> makeAudio;
    Assets::Observer assetObserver;
};

enum class TouchEvent { Down, Move, Up, Cancel };

/// Owns everything that runs. A launcher makes the one director and feeds it ticks and input;
/// the application reaches it through `get`.
class Director {
public:
    explicit Director(Platform device);
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;
    ~Director();

    static Director& get();
    static bool exists();

    // For the application.

    void setContextAttributes(const ContextAttributes& attributes) { context = attributes; }
    View* view() const { return ownView.get(); }
    void createView(const std::string& name);
    void setFrameInterval(float seconds) { interval = seconds; }
    void runScene(Scene first) { scene = std::move(first); }
    void stopFrameLoop() { stopped = true; }
    void startFrameLoop() { stopped = false; }

    /// Ends the frame loop and the scene: no tick, touch or key reaches the layer any more.
    void end();

    Assets& assets() { return ownAssets; }
    const WritableDirectory& writableDirectory() const { return writable; }
    DeviceLanguage language() const { return platform.language; }
    std::optional<int> firstScreen() const { return platform.firstScreen; }
    TextCache& texts() { return *textCache; }
    AudioPlayer& audio();
    void endAudio() { audioPlayer.reset(); }

    /// A texture of an image file in memory. A damaged one is reported and gives an empty texture.
    TexturePtr decodeTexture(ByteView encoded, std::string_view assetPath);

    /// The texture of an ordinary image asset, loaded once; null when there is none.
    TexturePtr cachedTexture(const std::string& assetPath);

    // For the launcher.

    /// Runs the library's entry point and the application's launch hooks.
    bool launch();

    /// Runs the scheduled callback once. False when the loop is stopped or has ended.
    bool tick();

    void deliver(TouchEvent event, std::span<const Touch> touches);
    void deliver(KeyCode releasedKey);
    void enterBackground();
    void enterForeground();

    /// Draws the last frame, as often as asked; it runs none of the application.
    void render();

    bool hasEnded() const { return ended; }
    bool isTicking() const { return !ended && !stopped; }
    float frameInterval() const { return interval; }
    const Layer& layer() const { return *scene.layer; }

private:
    Platform platform;
    Assets ownAssets;
    WritableDirectory writable;
    ContextAttributes context;
    float interval = 1.0F / 60;
    bool stopped = false;
    bool ended = false;

    // Each of these needs the ones before it.
    std::unique_ptr<View> ownView;
    std::unique_ptr<AudioPlayer> audioPlayer;
    std::unique_ptr<TextCache> textCache;
    std::map<std::string, TexturePtr> textureCache;
    std::unique_ptr<Application> application;
    Scene scene;
};

} // namespace engine
