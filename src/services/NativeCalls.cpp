/*
 * Turns each JNI_ function into one call of a host method, found by class, name and JNI signature.
 * All of them go through call, the leaderboard functions by way of callBoard, which first picks
 * the method for the board. Nothing is stored here between calls.
 */
#include "services/NativeCalls.h"

#include "engine/Host.h"

#include <array>

namespace zup {
namespace {

using BoardMethods = std::array<const char*, leaderboardCount>;

// A call without a result yields 0, which matches neither VideoReady nor the two final view states
// in Bridges.h.
int call(const char* name, const char* signature = "()V", int argument = 0) {
    return engine::callHost({hostActivityClass, name, signature}, argument).value_or(0);
}

// The host has a separate method for each board, so the number selects a name: board 1 posts
// through submitScore2. Numbers outside 0..2 are dropped before the cast, which would turn -1 into
// a huge index.
void callBoard(const BoardMethods& names, int board, const char* signature, int argument = 0) {
    if (board >= 0 && board < leaderboardCount) {
        call(names[static_cast<std::size_t>(board)], signature, argument);
    }
}

} // namespace

void JNI_SignIn() {
    call("gameServicesSignIn");
}

void JNI_SignOut() {
    call("signOut");
}

bool JNI_IsSignedIn() {
    return call("isSignedIn", "()Z") != 0;
}

void JNI_PostToLeaderboard(int score, int board) {
    callBoard({"submitScore1", "submitScore2", "submitScore3"}, board, "(I)V", score);
}

void JNI_ShowLeaderboard(int board) {
    callBoard({"showLeaderboard1", "showLeaderboard2", "showLeaderboard3"}, board, "()V");
}

void JNI_TopBannerOn() {
    call("TopAdBannerOn");
}

void JNI_BottomBannerOn() {
    call("BottomAdBannerOn");
}

void JNI_BannerOff() {
    call("AdBannerOff");
}

void JNI_InterstitialLoad() {
    call("AdInterstitialLoad");
}

void JNI_InterstitialOn() {
    call("AdInterstitialOn");
}

void JNI_InitAdVideoStatus() {
    call("initAdVideoStatus");
}

int JNI_GetAdVideoStatus() {
    return call("getAdVideoStatus", "()I");
}

void JNI_isVideoPlayable() {
    call("isAdVideoPlayable");
}

void JNI_onVideoPlay() {
    call("onVideoPlay");
}

int JNI_GetViewStatus() {
    return call("getViewVideoStatus", "()I");
}

void JNI_ShareText() {
    call("shareText");
}

} // namespace zup
