package com.vurmo.cpp;

import java.util.ArrayList;
import java.util.List;

/** A host activity that notes every call, and can be told to throw. */
public class appActivity {
    public static final List<String> calls = new ArrayList<>();
    public static boolean throwing = false;

    private static void note(String call) {
        calls.add(call);
        if (throwing) {
            throw new IllegalStateException(call);
        }
    }

    public static void gameServicesSignIn() { note("gameServicesSignIn"); }
    public static void signOut() { note("signOut"); }
    public static void showLeaderboard1() { note("showLeaderboard1"); }
    public static void showLeaderboard2() { note("showLeaderboard2"); }
    public static void showLeaderboard3() { note("showLeaderboard3"); }
    public static void TopAdBannerOn() { note("TopAdBannerOn"); }
    public static void BottomAdBannerOn() { note("BottomAdBannerOn"); }
    public static void AdBannerOff() { note("AdBannerOff"); }
    public static void AdInterstitialLoad() { note("AdInterstitialLoad"); }
    public static void AdInterstitialOn() { note("AdInterstitialOn"); }
    public static void initAdVideoStatus() { note("initAdVideoStatus"); }
    public static void isAdVideoPlayable() { note("isAdVideoPlayable"); }
    public static void onVideoPlay() { note("onVideoPlay"); }
    public static void shareText() { note("shareText"); }
    public static void submitScore1(int score) { note("submitScore1 " + score); }
    public static void submitScore2(int score) { note("submitScore2 " + score); }
    public static void submitScore3(int score) { note("submitScore3 " + score); }
    public static boolean isSignedIn() { note("isSignedIn"); return true; }
    public static int getAdVideoStatus() { note("getAdVideoStatus"); return 5; }
    public static int getViewVideoStatus() { note("getViewVideoStatus"); return 3; }
}
