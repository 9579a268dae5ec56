#pragma once

#include "desktop/Leaderboards.h"
#include "engine/Director.h"
#include "engine/Host.h"

#include <functional>

namespace zup::desktop {

/// What the host shows over the game.
struct HostDisplay {
    enum class Banner { None, Top, Bottom };
    enum class Card { None, Leaderboard, Interstitial, Video };

    Banner banner = Banner::None;
    Card card = Card::None;
    std::vector<int> scores; ///< of the leaderboard on show
    int videoTicksLeft = 0;
    int shareNoticeTicksLeft = 0;
};

/// The desktop's stand-in for the phone's activity: leaderboards in a local file, house
/// advertisements, and the clipboard for sharing. It uses no network.
class DesktopHost final : public engine::Host {
public:
    static constexpr int ticksPerSecond = 30;

    using Clipboard = std::function<void(const char* text)>;

    DesktopHost(const engine::WritableDirectory& directory, engine::DeviceLanguage language,
                Clipboard clipboard);

    std::optional<int> callStatic(const engine::HostMethod& method, int argument) override;

    void tick();

    /// While a card is up, it takes the touches and the back key.
    bool hasCard() const { return shown.card != HostDisplay::Card::None; }

    /// Closing a video that has not ended forfeits its reward.
    void closeCard();

    const HostDisplay& display() const { return shown; }

private:
    struct Method {
        std::string_view name;
        std::string_view signature;
        std::function<int(int)> call;
    };

    void offer(std::string_view name, const std::function<void()>& action);
    void offerGameServices();
    void offerAdvertisements();
    void offerVideo();
    void showCard(HostDisplay::Card card);

    std::vector<Method> methods;
    Leaderboards leaderboards;
    HostDisplay shown;
    bool signedIn = false;
    int viewStatus = 0;
};

} // namespace zup::desktop
