/*
 * Answers the game's calls to its host from a table of named methods that the constructor fills.
 * Most of them only change the display state, which others draw, or the video's status, which the
 * game polls. The tick counts down the timed items, and every change of card goes through
 * closeCard, so that a video's outcome is settled in one place.
 */
#include "desktop/DesktopHost.h"

#include "services/Bridges.h"

#include <algorithm>

namespace zup::desktop {
namespace {

using Banner = HostDisplay::Banner;
using Card = HostDisplay::Card;

// 3 * 30 = 90 ticks.
constexpr int videoTicks = 3 * DesktopHost::ticksPerSecond;
constexpr int shareNoticeTicks = 2 * DesktopHost::ticksPerSecond;

const char* shareLine(engine::DeviceLanguage language) {
    switch (language) {
    case engine::DeviceLanguage::Korean:
        return "엄지 하나로 즐기는 열 가지 아케이드 게임, Zup! 내 기록을 깨 보세요.";
    case engine::DeviceLanguage::Japanese:
        return "親指ひとつで遊べる10のアーケードゲーム、Zup！私の記録を超えられる？";
    case engine::DeviceLanguage::Other: break;
    }
    return "I'm playing Zup: ten arcade games for one thumb. Can you beat my best?";
}

} // namespace

// The stored functions capture `this`, so the object must stay at one address for as long as they
// may be called.
DesktopHost::DesktopHost(const engine::WritableDirectory& directory,
                         engine::DeviceLanguage language, Clipboard clipboard)
    : leaderboards(directory) {
    offerGameServices();
    offerAdvertisements();
    offerVideo();
    offer("shareText", [this, language, copy = std::move(clipboard)] {
        copy(shareLine(language));
        shown.shareNoticeTicksLeft = shareNoticeTicks;
    });
}

// Wraps an action that takes and returns nothing; the 0 merely fills the table's common int
// result. The name is kept as a view, so it must outlive the table, as a literal does.
void DesktopHost::offer(std::string_view name, const std::function<void()>& action) {
    methods.push_back({name, "()V", [action](int /*argument*/) {
                           action();
                           return 0;
                       }});
}

void DesktopHost::offerGameServices() {
    // Both arrays are indexed by board, so each needs at least leaderboardCount names.
    constexpr std::array submit{"submitScore1", "submitScore2", "submitScore3"};
    constexpr std::array show{"showLeaderboard1", "showLeaderboard2", "showLeaderboard3"};

    offer("gameServicesSignIn", [this] { signedIn = true; });
    offer("signOut", [this] { signedIn = false; });
    methods.push_back({"isSignedIn", "()Z", [this](int /*argument*/) { return signedIn ? 1 : 0; }});
    for (std::size_t board = 0; board < leaderboardCount; ++board) {
        methods.push_back({submit[board], "(I)V", [this, board](int score) {
                               leaderboards.submit(board, score);
                               return 0;
                           }});
        offer(show[board], [this, board] {
            // A copy for display: scores submitted later don't appear until the board is shown
            // again.
            shown.scores = leaderboards.scores(board);
            showCard(Card::Leaderboard);
        });
    }
}

void DesktopHost::offerAdvertisements() {
    offer("TopAdBannerOn", [this] { shown.banner = Banner::Top; });
    offer("BottomAdBannerOn", [this] { shown.banner = Banner::Bottom; });
    offer("AdBannerOff", [this] { shown.banner = Banner::None; });
    offer("AdInterstitialLoad", [] {});
    offer("AdInterstitialOn", [this] { showCard(Card::Interstitial); });
}

void DesktopHost::offerVideo() {
    methods.push_back({"getAdVideoStatus", "()I", [](int /*argument*/) { return VideoReady; }});
    methods.push_back(
        {"getViewVideoStatus", "()I", [this](int /*argument*/) { return viewStatus; }});
    offer("initAdVideoStatus", [this] { viewStatus = 0; });
    offer("isAdVideoPlayable", [] {});
    offer("onVideoPlay", [this] {
        // showCard comes first because it closes the card already up. If that is a video, closing
        // it records an unrewarded view, which the reset of the status below must then wipe out
        // for the new one.
        showCard(Card::Video);
        shown.videoTicksLeft = videoTicks;
        viewStatus = 0;
    });
}

// Class, name and signature must all match. Only the first entry of a name is looked at, so a
// second one with another signature would never be found.
std::optional<int> DesktopHost::callStatic(const engine::HostMethod& method, int argument) {
    const auto found = std::ranges::find(methods, method.name, &Method::name);
    if (std::string_view(method.className) != hostActivityClass || found == methods.end() ||
        found->signature != method.signature) {
        return std::nullopt;
    }
    return found->call(argument);
}

void DesktopHost::tick() {
    shown.shareNoticeTicksLeft = std::max(shown.shareNoticeTicksLeft - 1, 0);
    // The count falls only while the video's card is up. The 90th tick brings it to 0 and closes
    // the card, which earns the reward.
    if (shown.card == Card::Video && --shown.videoTicksLeft == 0) {
        closeCard();
    }
}

// Closing first settles a video that the new card replaces.
void DesktopHost::showCard(Card card) {
    closeCard();
    shown.card = card;
}

void DesktopHost::closeCard() {
    if (shown.card == Card::Video) {
        // The remaining ticks decide the outcome: closed by the player with 12 left, the video
        // goes unrewarded. This must be read before the card is cleared. With no card up, the call
        // changes nothing.
        viewStatus = shown.videoTicksLeft == 0 ? ViewRewarded : ViewNotRewarded;
    }
    shown.card = Card::None;
}

} // namespace zup::desktop
