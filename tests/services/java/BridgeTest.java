import com.vurmo.cpp.appActivity;
import java.util.List;

/**
 * Loads libzup.so into a real VM and lets the bridges call back. The arguments are the library,
 * the probe, and "present" or "absent" for whether the activity's class is on the class path.
 */
public class BridgeTest {
    /** Calls every bridge operation once; the digits of the result are its three answers. */
    private static native int callEverything();

    /** Looks up a name that the activity lacks, and one with another signature. */
    private static native boolean findsAbsentMethods();

    /** By how many the thread's local references grow over many calls in one native frame. */
    private static native int referencesLeftBehind();

    private static final List<String> EVERYTHING = List.of(
        "gameServicesSignIn", "signOut", "submitScore1 1234", "showLeaderboard1",
        "submitScore2 1235", "showLeaderboard2", "submitScore3 1236", "showLeaderboard3",
        "TopAdBannerOn", "BottomAdBannerOn", "AdBannerOff", "AdInterstitialLoad",
        "AdInterstitialOn", "initAdVideoStatus", "isAdVideoPlayable", "onVideoPlay", "shareText",
        "isSignedIn", "getAdVideoStatus", "getViewVideoStatus");

    private static void expect(Object expected, Object found) {
        if (!expected.equals(found)) {
            throw new AssertionError("expected " + expected + " but found " + found);
        }
    }

    private static void withActivity() {
        expect(153, callEverything());
        expect(EVERYTHING, appActivity.calls);
        expect(false, findsAbsentMethods());
        expect(0, referencesLeftBehind());

        appActivity.calls.clear();
        appActivity.throwing = true;
        expect(0, callEverything());
        expect(EVERYTHING, appActivity.calls);
    }

    public static void main(String[] arguments) {
        System.load(arguments[0]);
        System.load(arguments[1]);
        if (arguments[2].equals("present")) {
            withActivity();
        } else {
            expect(0, callEverything());
        }
        expect(0, referencesLeftBehind());
    }
}
