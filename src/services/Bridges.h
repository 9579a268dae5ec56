#pragma once

// The games' way to the host activity. Nothing calls back: a game asks, or polls once a tick.

#include "services/NativeCalls.h"

namespace zup {

/// From getAdVideoStatus: a rewarded video can be shown now.
inline constexpr int VideoReady = 5;

/// From getViewStatus. Any other value means that the video still runs.
inline constexpr int ViewRewarded = 3;
inline constexpr int ViewNotRewarded = 4;

class Gamecenter {
public:
    static void SignIn() { JNI_SignIn(); }
    static void SignOut() { JNI_SignOut(); }
    static bool IsSignedIn() { return JNI_IsSignedIn(); }
    static void PostToLeaderboard(int score, int board) { JNI_PostToLeaderboard(score, board); }
    static void ShowLeaderboard(int board) { JNI_ShowLeaderboard(board); }
    static void ShowAchievement() {}
    static void ResetAchievement() {}
    static void ReportAchievement(int /*achievement*/) {}
};

class AdManager {
public:
    static void TopBannerOn() { JNI_TopBannerOn(); }
    static void BottomBannerOn() { JNI_BottomBannerOn(); }
    static void BannerOff() { JNI_BannerOff(); }
    static void InterstitialLoad() { JNI_InterstitialLoad(); }
    static void InterstitialOn() { JNI_InterstitialOn(); }
};

class AdVideoManager {
public:
    static void InitAdVideoStatus() { JNI_InitAdVideoStatus(); }
    static int getAdVideoStatus() { return JNI_GetAdVideoStatus(); }
    /// Asks the host to prepare a video; there is no answer.
    static void isAdVideoPlayable() { JNI_isVideoPlayable(); }
    static void onVideoPlay() { JNI_onVideoPlay(); }
    static int getViewStatus() { return JNI_GetViewStatus(); }
};

class ShareManager {
public:
    static void ShareText() { JNI_ShareText(); }
};

} // namespace zup
