#pragma once

// One function for each static method of the host activity. A method that is absent or throws
// reads as not signed in, no video ready, and a video that still runs.

namespace zup {

inline constexpr const char* hostActivityClass = "com/vurmo/cpp/appActivity";
inline constexpr int leaderboardCount = 3;

void JNI_SignIn();
void JNI_SignOut();
bool JNI_IsSignedIn();
void JNI_PostToLeaderboard(int score, int board);
void JNI_ShowLeaderboard(int board);

void JNI_TopBannerOn();
void JNI_BottomBannerOn();
void JNI_BannerOff();
void JNI_InterstitialLoad();
void JNI_InterstitialOn();

void JNI_InitAdVideoStatus();
int JNI_GetAdVideoStatus();
void JNI_isVideoPlayable();
void JNI_onVideoPlay();
int JNI_GetViewStatus();

void JNI_ShareText();

} // namespace zup
