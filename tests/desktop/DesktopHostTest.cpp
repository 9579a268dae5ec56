#include "desktop/DesktopHost.h"

#include "desktop/HostView.h"
#include "services/Bridges.h"
#include "support/App.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>

namespace zup::desktop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DesktopHostTest : public testing::Test {
protected:
    test::TemporaryDirectory folder;
    engine::WritableDirectory files{folder.path};
    std::string clipboard;
    // The host writes to files and clipboard, so it is declared after both; the scope comes last
    // and ends before the host does.
    DesktopHost host{files, engine::DeviceLanguage::Korean,
                     [this](const char* text) { clipboard = text; }};
    engine::HostScope scope{host};
};

TEST_F(DesktopHostTest, SignsInSharesAndKnowsOnlyItsOwnMethods) {
    EXPECT_FALSE(Gamecenter::IsSignedIn());
    Gamecenter::SignIn();
    EXPECT_TRUE(Gamecenter::IsSignedIn());

    AdManager::BottomBannerOn();
    ShareManager::ShareText();
    EXPECT_THAT(clipboard, testing::HasSubstr("게임"));
    EXPECT_FALSE(host.hasCard());

    // The player is signed in by now, so a false result here means the call was refused: first for
    // the wrong return type, then for the wrong class.
    EXPECT_FALSE(engine::callHost({hostActivityClass, "isSignedIn", "()I"}));
    EXPECT_FALSE(engine::callHost({"another/Activity", "isSignedIn", "()Z"}));
}

TEST_F(DesktopHostTest, AVideoRewardsAfterThreeSecondsUnlessSkippedAndForgetsItsLastResult) {
    EXPECT_EQ(AdVideoManager::getAdVideoStatus(), VideoReady);
    // At 90 ticks the card has gone by itself and the reward stands, even though closeCard is
    // called again. At 89 it is still up, so closing it is a skip. The second round must start
    // from status 0, which shows that the first result was forgotten.
    for (const int ticks : {90, 89}) {
        AdVideoManager::onVideoPlay();
        for (int tick = 0; tick < ticks; ++tick) {
            ASSERT_EQ(AdVideoManager::getViewStatus(), 0);
            host.tick();
        }
        EXPECT_EQ(host.hasCard(), ticks < 90);
        host.closeCard();
        EXPECT_EQ(AdVideoManager::getViewStatus(), ticks < 90 ? ViewNotRewarded : ViewRewarded);
    }
}

TEST_F(DesktopHostTest, EachBoardKeepsItsTenBestDistinctScores) {
    // Fourteen posts hold twelve different scores, as 5 and 12 come twice. The ten best stay, so 0
    // and 1 fall out.
    for (const int score : {5, 1, 12, 5, 3, 2, 4, 6, 7, 8, 9, 10, 0, 12}) {
        Gamecenter::PostToLeaderboard(score, 1);
    }
    Gamecenter::ShowLeaderboard(1);
    EXPECT_THAT(host.display().scores, ElementsAre(12, 10, 9, 8, 7, 6, 5, 4, 3, 2));

    const Leaderboards reopened(files);
    EXPECT_EQ(reopened.scores(1), host.display().scores);
    EXPECT_THAT(reopened.scores(0), IsEmpty());
}

TEST_F(DesktopHostTest, ADamagedLeaderboardFileIsSetAside) {
    // The text ends without a newline. All of it goes to the .bak file, including the complete
    // line for board 1.
    const std::string_view cut = "board 1: 30 20\nboard 2: 1";
    files.write("leaderboards.txt", engine::asBytes(cut));
    Leaderboards boards(files);
    boards.submit(0, 7);
    EXPECT_THAT(Leaderboards(files).scores(0), ElementsAre(7));
    EXPECT_EQ(files.read("leaderboards.txt.bak", engine::limit::table),
              engine::Bytes(cut.begin(), cut.end()));
}

/// A longer file is damaged, and is set aside without being read: the limit itself is tested with
/// the folder's reads.
TEST_F(DesktopHostTest, TheFullestBoardsAreReadAndALongerFileIsSetAside) {
    Leaderboards boards(files);
    for (std::size_t board = 0; board < leaderboardCount; ++board) {
        for (int place = 0; place < 10; ++place) {
            // INT_MAX and the nine numbers below it are all different and ten digits long, so each
            // board is full and no score could take more room. That makes the file exactly
            // largestFile bytes.
            boards.submit(board, INT_MAX - place);
        }
    }
    const engine::Bytes fullest = files.read("leaderboards.txt", engine::limit::table).value();
    EXPECT_EQ(fullest.size(), Leaderboards::largestFile);
    EXPECT_EQ(Leaderboards(files).scores(2).size(), 10);

    engine::Bytes longer = fullest;
    // One space in front makes the file a single byte too long.
    longer.insert(longer.begin(), ' ');
    files.write("leaderboards.txt", longer);
    EXPECT_THAT(Leaderboards(files).scores(2), IsEmpty());
    EXPECT_EQ(files.read("leaderboards.txt.bak", engine::limit::table), longer);
}

TEST_F(DesktopHostTest, APipeForLeaderboardsIsSetAsideWithoutWaiting) {
    // Opening a pipe for reading normally waits until somebody opens it for writing.
    ASSERT_EQ(::mkfifo((folder.path / "leaderboards.txt").c_str(), 0644), 0);
    // In a child that an alarm ends, should a reader wait for a writer that never comes.
    const auto submit = [&] {
        ::alarm(10);
        Leaderboards boards(files);
        boards.submit(0, 3);
        // Reads the score back from disk in the child, so the exit code tells whether the new file
        // replaced the pipe.
        std::_Exit(Leaderboards(files).scores(0) == std::vector{3} ? 0 : 1);
    };
    EXPECT_EXIT(submit(), testing::ExitedWithCode(0), "leaderboards.txt is unusable");
    EXPECT_THAT(Leaderboards(files).scores(0), ElementsAre(3));
    EXPECT_EQ(std::filesystem::status(folder.path / "leaderboards.txt.bak").type(),
              std::filesystem::file_type::fifo);
}

TEST(HostView, HasItsPicturesInEachLanguage) {
    test::App app(StateId::Logo);
    for (const Language language : {Language::Korean, Language::Japanese, Language::Other}) {
        HostView view(language);
        using enum HostDisplay::Card;
        for (const auto card : {Leaderboard, Interstitial, Video}) {
            // The banner is drawn along with each card, so its picture is checked in each language
            // too. A picture that can't be found would be noted under "missing".
            view.draw({HostDisplay::Banner::Bottom, card, {}, 1, 1});
        }
        EXPECT_THAT(app.take("missing"), IsEmpty());
    }
}

} // namespace
} // namespace zup::desktop
