// The shell as each of the ten games has it. Every difference between them is in one table.

#include "services/Bridges.h"
#include "support/Player.h"

#include <gmock/gmock.h>

#include <climits>

namespace zup::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum MenuButton;

// Shared expectations are kept as recorded event strings, so a changed file name or host call
// shows up as a plain text difference.
const std::string click = "effect Sound/btn1.mp3";
const std::string lose = "effect Sound/lose.mp3";
const std::string fail = "effect Sound/fail.mp3";
const std::string banner = "host BottomAdBannerOn";

// Each value is a separate bit, so a row of the table can join several with | and has() can test
// one without regard to the rest.
enum Quirk {
    // With this bit the offer to continue hangs on the record's own playCount; without it, on
    // noContinueCount in the user data.
    PlayCountDecidesOffer = 1,
    PreparesVideo = 2,
    NoTotalScore = 4,
    NoNoAdsCount = 8,
    // The back key closes the exit confirmation, leads from the result to the menu and declines
    // the offer. Without the bit those popups stay open.
    BackNavigates = 16,
    Fades = 32,
    MusicPlaysOn = 64,
};

struct Expected {
    StateId id;
    std::string name;
    // Index into the user data's records. A game and its sequel share one: doppel and doppel2 both
    // use 1, robot and robot2 use 3, run and run2 use 7.
    std::size_t slot;
    std::string music;
    // Ticks that a lost play waits before its outcome. The popup comes two ticks later, so 80 for
    // the tile game means the 82nd tick.
    int failedWait;
    Events withoutOffer;
    // What refusing the offer yields, in order. It also holds for the Ok button after a video that
    // gave no reward.
    Events declined;
    int quirks;
};

// clang-format off
const std::vector<Expected> games{
    {StateId::ZupTile,    "tile",    0, "",        80,  {lose, banner}, {click, lose, banner}, PlayCountDecidesOffer | NoNoAdsCount | MusicPlaysOn},
    {StateId::ZupDoppel,  "doppel",  1, "doppel",  100, {lose, banner}, {click, lose, banner}, 0},
    {StateId::ZupDoppel2, "doppel2", 1, "doppel",  100, {lose, banner}, {click, lose, banner}, 0},
    {StateId::ZupBird,    "bird",    2, "bird",    100, {lose, banner}, {click, lose, banner}, NoTotalScore | NoNoAdsCount},
    {StateId::ZupRobot,   "robot",   3, "robot",   80,  {lose, banner}, {click, lose, banner}, PlayCountDecidesOffer | PreparesVideo | BackNavigates},
    {StateId::ZupRobot2,  "robot2",  3, "robot",   130, {lose, banner}, {click, lose, banner}, 0},
    {StateId::ZupDiet,    "diet",    5, "diet",    150, {lose, banner}, {click, banner},       0},
    {StateId::ZupSoldier, "soldier", 6, "soldier", 130, {lose, banner}, {click, banner},       NoNoAdsCount | Fades},
    {StateId::ZupRun,     "run",     7, "run",     150, {banner, fail}, {banner, fail},        MusicPlaysOn},
    {StateId::ZupRun2,    "run2",    7, "run",     150, {banner, fail}, {banner, fail},        BackNavigates | MusicPlaysOn},
};
// clang-format on

class Shell : public testing::TestWithParam<Expected> {
protected:
    static bool has(Quirk quirk) { return (GetParam().quirks & quirk) != 0; }
    static bool hasMusic() { return !GetParam().music.empty(); }
    static GameRecord& record() { return App::userData().records.at(GetParam().slot); }
    static MiniGame& game() { return App::shell(); }

    /// Music events happen only in a game that has music.
    static Events ifMusic(Events events) {
        // A game without music still gets its expected list built with a "music Sound/..." entry,
        // and that entry must go too, so the prefix is tested and not one exact name.
        std::erase_if(events, [](const std::string& event) {
            return !hasMusic() &&
                   (event == "pause" || event == "resume" || event.starts_with("music"));
        });
        return events;
    }

    // A new player is made for each play, so nothing it remembers from an earlier play carries
    // over.
    void startPlay() {
        player = players().at(GetParam().id)();
        player->start(app);
    }

    void losePlay() {
        startPlay();
        player->loseNow(app);
    }

    // A game with the Fades quirk is still fading when its result opens, so the fade is skipped
    // before the test goes on.
    void awaitResult() {
        app.tickUntil([] { return game().Popup() == PopupKind::Result; });
        app.skipFade();
    }

    // The conditions for an offer are set up before the loss, and the events up to the offer are
    // dropped, so a test sees just what its own clicks cause.
    void reachOffer() {
        app.allowContinue();
        losePlay();
        app.tickUntil([] { return game().ContinueMenuShown(); });
        app.takeEvents();
    }

    // Members are built in this order and destroyed in reverse: the directory must exist before
    // the app that is given its path, and the player goes before the app it has been driving.
    TemporaryDirectory data;
    App app{GetParam().id, {.dataDir = data.path}};
    std::unique_ptr<Player> player;
};

INSTANTIATE_TEST_SUITE_P(Each, Shell, testing::ValuesIn(games),
                         [](const auto& info) { return info.param.name; });

TEST_P(Shell, OpensOnItsMenuAndServesItsButtons) {
    Events opening = app.takeEvents();
    // Load events are left out of the comparison; the order of music, banner and sign-in is what
    // counts here.
    std::erase_if(opening, [](const std::string& event) { return event.starts_with("load"); });
    EXPECT_EQ(opening, ifMusic({"music Sound/" + GetParam().music + ".mp3", banner,
                                "host isSignedIn", "host gameServicesSignIn"}));
    EXPECT_EQ(game().Popup(), PopupKind::Menu);

    app.click(Rank);
    // Until the host answers that the player is signed in, Rank leads to a sign-in. Once it has,
    // the best score is submitted before the leaderboard opens.
    EXPECT_THAT(app.takeEvents(), ElementsAre(click, "host isSignedIn", "host gameServicesSignIn"));
    app.answer("isSignedIn", 1);
    record().bestScore = 42;
    app.click(Rank);
    app.click(Share);
    EXPECT_THAT(app.takeEvents(), ElementsAre(click, "host isSignedIn", "host submitScore1 42",
                                              "host showLeaderboard1", click, "host shareText"));
}

TEST_P(Shell, SoundSwitchIsSavedAndRestartsMusicThatNeverStarted) {
    app.takeEvents();
    app.click(Sound);
    app.tick();
    EXPECT_EQ(app.takeEvents(), ifMusic({"pause"}));
    EXPECT_TRUE(app.shows("soundoff") && !app.shows("soundon"));

    // Reading the user data afresh and entering the state again acts like a restart, so the switch
    // can be off here just because it was saved.
    App::userData().Init();
    App::state().Change(GetParam().id);
    app.skipFade();
    EXPECT_THAT(app.take("music"), IsEmpty());
    // Press one turns sound on and must start the track, as there is nothing to resume. Press two
    // turns it off and gives no click, being silent already. Press three clicks and resumes.
    for (int press = 0; press < 3; ++press) {
        app.click(Sound);
    }
    EXPECT_EQ(app.takeEvents(), ifMusic({click, "music Sound/" + GetParam().music + ".mp3", "pause",
                                         click, "resume"}));
}

TEST_P(Shell, QuitsOnlyThroughItsConfirmationAndIsLeftAloneAfterwards) {
    app.back();
    app.back();
    EXPECT_EQ(game().ExitConfirmShown(), !has(BackNavigates));
    // In a BackNavigates game the second press has already closed the confirmation.
    if (!game().ExitConfirmShown()) {
        app.touch(engine::TouchEvent::Cancel, {});
    }
    app.click(No);
    EXPECT_FALSE(game().ExitConfirmShown());

    app.back();
    app.tick();
    app.takeEvents();
    const Point yes = game().ButtonFor(Yes).pos;
    // Three lifts on Yes come in a single delivery, so two of them arrive when the first has
    // already quit the game.
    const std::array<engine::Touch, 3> lifts{{{0, yes}, {0, yes}, {1, yes}}};
    app.director.deliver(engine::TouchEvent::Up, lifts);
    // Counted after the quit, so that the later tap, back key and tick can be shown to run no
    // further frame.
    const auto ticks = app.ticks;
    app.tap(yes);
    app.back();
    app.tick();
    EXPECT_TRUE(app.director.hasEnded());
    EXPECT_EQ(app.ticks, ticks);
    EXPECT_THAT(app.drawn(), IsEmpty());
    EXPECT_THAT(app.takeEvents(), IsEmpty());
}

TEST_P(Shell, ALostPlayWaitsThenIsRecordedAndSaved) {
    startPlay();
    // The side-scrolling runner never scores.
    player->playUntil(app, [&] { return game().Score() > 0 || GetParam().id == StateId::ZupRun2; });
    app.takeEvents();
    player->loseNow(app);
    EXPECT_EQ(app.take("pause").size(), has(MusicPlaysOn) ? 0U : 1U);

    EXPECT_EQ(app.tickUntil([] { return game().Popup() == PopupKind::Result; }),
              GetParam().failedWait + 2);
    Events expected = GetParam().withoutOffer;
    if (has(PreparesVideo)) {
        // The video is asked about ahead of the losing sounds, hence the insertion at the front.
        expected.insert(expected.begin(), {"host getAdVideoStatus", "host isAdVideoPlayable"});
    }
    EXPECT_EQ(app.takeEvents(), expected);
    EXPECT_EQ(App::state().fadeEffect->fading, has(Fades));
    EXPECT_EQ(App::userData().noContinueCount, 1);

    const int score = game().Score();
    // The record is read back from storage, so the checks below prove that it was saved and not
    // merely changed in memory.
    App::userData().Init();
    EXPECT_EQ(record().playCount, 1);
    EXPECT_EQ(record().bestScore, score);
    EXPECT_EQ(record().totalScore, has(NoTotalScore) ? 0 : score);

    // A score above zero beats the fresh record, and the label is then drawn in 15 of 30 ticks. A
    // score of zero beats nothing and the label stays for all 30.
    int labelTicks = 0;
    for (int tick = 0; tick < 30; ++tick) {
        app.tick();
        labelTicks += app.shows("/best.hig") ? 1 : 0;
    }
    EXPECT_EQ(labelTicks, score > 0 ? 15 : 30);
}

TEST_P(Shell, EveryThirdEndShowsAnInterstitialAndResultButtonsLeadOn) {
    for (int end = 1; end <= 3; ++end) {
        app.takeEvents();
        losePlay();
        awaitResult();
        const Events events = app.takeEvents();
        // The first end loads the interstitial, the second does neither, and the third shows it.
        EXPECT_EQ(std::ranges::count(events, "host AdInterstitialLoad"), end == 1 ? 1 : 0);
        EXPECT_EQ(std::ranges::count(events, "host AdInterstitialOn"), end == 3 ? 1 : 0);
        if (end < 3) {
            app.back();
            EXPECT_EQ(game().Popup(), has(BackNavigates) ? PopupKind::Menu : PopupKind::Result);
            if (!has(BackNavigates)) {
                app.click(ToMenu);
            }
            // Games whose music plays on through a loss still send a resume on the way to the
            // menu.
            EXPECT_EQ(app.take("resume"), ifMusic({"resume"}));
        }
    }
    app.click(Replay);
    Events replay = app.takeEvents();
    // The soldier game asks for it later, when its briefing is closed.
    std::erase(replay, "host AdInterstitialLoad");
    EXPECT_EQ(replay, ifMusic({click, "resume", "host AdBannerOff"}));
    EXPECT_EQ(game().Score(), 0);
}

TEST_P(Shell, TheOfferNeedsItsOwnCounterAReadyVideoAndNoInterstitial) {
    struct Case {
        int playCount, noContinueCount, interstitialCount, video;
        bool offered;
    };
    const bool byPlays = has(PlayCountDecidesOffer);
    // In turn: enough plays but too few ends without an offer; the reverse; both reached but the
    // interstitial due at this end; both reached but a video status other than VideoReady. The
    // first two cases tell the two kinds of game apart.
    for (const Case test : {Case{3, 2, 1, VideoReady, byPlays}, Case{2, 3, 1, VideoReady, !byPlays},
                            Case{3, 3, 2, VideoReady, false}, Case{3, 3, 0, 4, false}}) {
        record().playCount = test.playCount;
        App::userData().noContinueCount = test.noContinueCount;
        App::userData().interstitialCount = test.interstitialCount;
        app.answer("getAdVideoStatus", test.video);
        losePlay();
        app.tick(GetParam().failedWait + 2);
        ASSERT_EQ(game().ContinueMenuShown(), test.offered);
        // An end without an offer adds one to the count, while an offer leaves it as it was.
        EXPECT_EQ(App::userData().noContinueCount, test.noContinueCount + (test.offered ? 0 : 1));
        if (test.offered) {
            app.click(No);
        }
        app.skipFade();
        app.click(ToMenu);
    }
}

TEST_P(Shell, AWatchedVideoContinuesThePlayOnce) {
    reachOffer();
    const int score = game().Score();
    app.click(Yes);
    // The second Yes must not start another video: one onVideoPlay is expected, followed by one
    // status query for each of the two ticks.
    app.click(Yes);
    app.tick(2);
    EXPECT_THAT(app.takeEvents(), ElementsAre("host onVideoPlay", "host getViewVideoStatus",
                                              "host getViewVideoStatus"));
    EXPECT_EQ(App::userData().noContinueCount, 0);

    app.answer("getViewVideoStatus", ViewRewarded);
    app.tick();
    EXPECT_EQ(app.takeEvents(), ifMusic({"host getViewVideoStatus", "resume"}));
    EXPECT_FALSE(game().IsLost() || game().ContinueMenuShown());
    EXPECT_EQ(game().Score(), score);
    EXPECT_EQ(App::state().fadeEffect->fading, has(Fades));

    app.skipFade();
    // The conditions for an offer are met again, yet the second loss must go straight to the
    // result, since the play has used its continue.
    app.allowContinue();
    player->loseNow(app);
    awaitResult();
    EXPECT_EQ(record().playCount, 4);
}

TEST_P(Shell, DecliningDuringAVideoEndsThePlayForGood) {
    reachOffer();
    app.click(Yes);
    app.takeEvents();
    app.click(No);
    EXPECT_EQ(app.takeEvents(), GetParam().declined);

    // The reward arrives after the refusal. No further status query is expected, so it cannot
    // bring the play back.
    app.answer("getViewVideoStatus", ViewRewarded);
    app.tick(3);
    EXPECT_THAT(app.takeEvents(), IsEmpty());
    EXPECT_EQ(game().Status(), GameStatus::Ended);
}

TEST_P(Shell, AFailedVideoLeavesOnlyOk) {
    reachOffer();
    app.answer("getViewVideoStatus", ViewNotRewarded);
    app.click(Yes);
    app.tick();
    EXPECT_TRUE(app.shows("wasn't finished") && !app.shows("/no.hig"));
    app.takeEvents();
    app.click(Ok);
    EXPECT_EQ(app.takeEvents(), GetParam().declined);
}

TEST_P(Shell, TheBackKeyDeclinesOnlyWhereItNavigates) {
    reachOffer();
    app.back();
    EXPECT_EQ(game().ContinueMenuShown(), !has(BackNavigates));
    // Of the two games that navigate, robot plays its losing sound without the click that the No
    // button gives, and run2 stays silent.
    EXPECT_EQ(app.take("effect"), GetParam().id == StateId::ZupRobot ? Events{lose} : Events{});
}

TEST_P(Shell, NoAdsSilencesTheHostAndStatisticsSaturate) {
    app.allowContinue();
    // This replaces the whole record, so it has to follow allowContinue(). Both totals start at
    // INT_MAX, where adding one more play must leave them instead of overflowing.
    record() = {.noAds = true, .totalScore = INT_MAX, .playCount = INT_MAX};
    app.takeEvents();
    losePlay();
    awaitResult();
    EXPECT_THAT(app.take("host"), IsEmpty());
    // Three would make an offer due, but with noAds there is neither an offer nor the usual
    // increase.
    EXPECT_EQ(App::userData().noContinueCount, 3);
    EXPECT_EQ(record().noAdsPlayCount, has(NoNoAdsCount) ? 0 : 1);
    EXPECT_EQ(record().totalScore, INT_MAX);
    EXPECT_EQ(record().playCount, INT_MAX);
}

} // namespace
} // namespace zup::test
