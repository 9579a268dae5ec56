#pragma once

#include "desktop/Environment.h"
#include "desktop/Options.h"
#include "engine/Director.h"
#include "engine/Host.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace zup::drive {

/// A folder that is removed with everything in it.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory();

    const std::filesystem::path path;
};

using Events = std::vector<std::string>;

/// Whether sounds are decoded as in the game, or only looked for, which is quicker.
enum class Sounds { Decoded, LookedFor };

/// The real application on the real assets, with no window, sound device or clock. It records
/// what is loaded, played and asked of the host. Only one can exist at a time.
class Headless : private engine::Host {
public:
    Headless(desktop::Options options, Sounds sounds);

    /// Runs ticks; none runs in the background or after the application has ended.
    void tick(long long count = 1);

    void touch(engine::TouchEvent event, Point at, int id = 0);
    void back() { director.deliver(engine::KeyCode::Back); }

    /// From now on the host's method returns this.
    void answer(const std::string& method, int result) { answers[method] = result; }

    /// What happened since the last call, in order.
    Events takeEvents() { return std::exchange(events, {}); }

    /// The current frame as the real renderer draws it.
    engine::Image shot();

    /// A sprite's centre with y down, as the games give it.
    Point centreOf(const engine::Sprite& sprite) const;

    long long ticks = 0;
    bool recording = true; ///< recording allocates, so measurements turn it off

private:
    class RecordingAudio;

    engine::Platform platformOf(desktop::Options& options, Sounds sounds);
    std::optional<int> callStatic(const engine::HostMethod& method, int argument) override;
    void record(std::string_view what, std::string_view detail = {});

    std::optional<TemporaryDirectory> temporaryData;
    std::optional<desktop::DataFolderLock> dataLock;
    std::map<std::string, int, std::less<>> answers;
    Events events;
    engine::HostScope hostScope{*this};

public:
    engine::Director director;
};

} // namespace zup::drive
