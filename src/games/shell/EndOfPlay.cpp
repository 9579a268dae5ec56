// From a loss to the result popup: the wait, the continue offer, the record and the pacing of
// advertisements.

#include "games/shell/MiniGame.h"
#include "services/Bridges.h"

namespace zup {
namespace {

using enum MenuButton;

// An interstitial comes at every third end: interstitialCount goes 0, 1, 2 over two quiet ends,
// and the third end finds 2, shows one and starts again from 0.
constexpr int endsWithoutInterstitial = 2;
// The counter must be above this. Counting from 0, three losses bring it to 3, so the fourth loss
// is the first that can get an offer.
constexpr int playsBeforeOffer = 2;
constexpr int eraScoreUnit = 1000;
constexpr std::size_t maxMessageBytes = 199;

} // namespace

void MiniGame::FinishSetUp() {
    ResetPlay();
    PrepareRound();
}

void MiniGame::ResetPlay() {
    score = 0;
    won = false;
    newBest = false;
    playPaused = false;
    continueOffered = false;
    videoWatching = false;
    continueMenuShown = false;
}

void MiniGame::PrepareRound() {
    if (config.statistics.eraAtSetUp) {
        Record().era = getEra();
    }
    // The flag stays set from play to play until ShowEndOfPlay uses the interstitial up, so quick
    // restarts don't request another.
    if (!Record().noAds && !userData->interstitialLoaded) {
        AdManager::InterstitialLoad();
        userData->interstitialLoaded = true;
    }
}

void MiniGame::LosePlay(std::string_view effect) {
    if (HasMusic() && config.lossPausesMusic) {
        soundEngine->PauseBgm();
    }
    PlayEffect(effect);
    ChangeGameStatus(GameStatus::Failed);
}

void MiniGame::DecideLostPlay() {
    // A loss inside StepPlay reaches this test in the same tick with frameCounter at -1, so the
    // wait always starts in full. Once the dialog is up, the first test keeps later ticks from
    // deciding again.
    if (continueMenuShown || frameCounter <= config.failedWait) {
        return;
    }
    if (!Record().noAds) {
        if (MayOfferContinue()) {
            // Stays set after a rewarded video, since only ResetPlay clears it. A continued play
            // that is lost again therefore ends without a second offer.
            continueOffered = true;
            InitContinueMenu(Message::StrContinueOffer);
            return;
        }
        if (config.preparesVideo && AdVideoManager::getAdVideoStatus() != VideoReady) {
            AdVideoManager::isAdVideoPlayable();
        }
        // Only losses that got no offer count. Declining an offer leaves the counter as it is, so
        // the next loss may bring another.
        addSaturating(userData->noContinueCount, 1);
    }
    EndLostPlay(config.endings.noOffer);
}

bool MiniGame::MayOfferContinue() const {
    const int counter = config.continueTest == ContinueTest::PlayCount ? Record().playCount
                                                                       : userData->noContinueCount;
    // Never at an end that will show an interstitial. The host is asked last.
    return !continueOffered && userData->interstitialCount < endsWithoutInterstitial &&
           counter > playsBeforeOffer && AdVideoManager::getAdVideoStatus() == VideoReady;
}

void MiniGame::InitContinueMenu(Message message) {
    const bool isOffer = message == Message::StrContinueOffer;
    continueMenuShown = true;
    SwitchButtons({Yes, No}, isOffer);
    SwitchButtons({Ok}, !isOffer);
    msgText = Text(message, maxMessageBytes);
}

void MiniGame::DisposeContinueMenu() {
    continueMenuShown = false;
    // An answer that comes after the player has declined must not revive a recorded play.
    videoWatching = false;
    SwitchButtons({Yes, No, Ok}, false);
}

void MiniGame::ViewContinueMenu() const {
    const DialogLayout& dialog = config.dialog;
    if (dialog.dims) {
        Dim();
    }
    DrawAt(dialog.frame);
    DrawText(msgText, At(dialog.text), dialog.textSize, dialog.textColour);
    // ViewButtons skips unlit buttons, so this one list serves both the question with Yes and No
    // and the message with Ok.
    ViewButtons({Yes, No, Ok});
}

void MiniGame::TouchContinueMenu(Point point, TouchPhase phase) {
    if (MutableButton(Yes).Touch(point, phase)) {
        if (!videoWatching) {
            // Accepting is what resets the counter, whether or not the video is then watched to
            // its end.
            userData->noContinueCount = 0;
            videoWatching = true;
            AdVideoManager::onVideoPlay();
        }
    } else if (MutableButton(No).Touch(point, phase) || MutableButton(Ok).Touch(point, phase)) {
        // Also while a video runs: this is the way out from a host that never answers.
        EndLostPlay(config.endings.declined);
    }
}

// Polled on each tick while a video runs. An outcome that is neither of the two below leaves
// everything as it is until the next tick.
void MiniGame::UpdateVideo() {
    if (!videoWatching) {
        return;
    }
    const int outcome = AdVideoManager::getViewStatus();
    if (outcome == ViewRewarded) {
        // Also clears videoWatching, so the reward is given once. The status is set next because
        // RestorePlay counts on finding the resume status.
        DisposeContinueMenu();
        ChangeGameStatus(config.resumeStatus);
        RestorePlay();
        if (config.fadesAfterLoss) {
            fadeEffect->Fade_Set();
        }
        ResumeMusic();
    } else if (outcome == ViewNotRewarded) {
        // Stops the polling, or the same failure would rebuild the dialog on each tick. Only Ok is
        // left now, and it ends the play as declining does.
        videoWatching = false;
        InitContinueMenu(Message::StrVideoFailed);
    }
}

void MiniGame::EndLostPlay(EndSounds sounds) {
    const auto playAny = [this](std::string_view effect) {
        if (!effect.empty()) {
            PlayEffect(effect);
        }
    };
    playAny(sounds.before);
    DisposeContinueMenu();
    // Has to run before GameOver, which adds `score` to the totals and compares it with the best.
    // A change made later would miss the record.
    BeforeGameOver();
    // Ended is not a lost status, so DecideLostPlay can't run again for this play.
    ChangeGameStatus(GameStatus::Ended);
    playAny(config.endings.gameOver);
    GameOver();
    playAny(sounds.after);
    if (config.fadesAfterLoss) {
        fadeEffect->Fade_Set();
    }
}

void MiniGame::GameOver() {
    // The totals and the best score are all updated before ShowEndOfPlay, which does the saving.
    CountPlay();
    won = false;
    // Equalling the best score is not a new best.
    if (Record().bestScore < score) {
        newBest = true;
        Record().bestScore = score;
    }
    ShowEndOfPlay(PopupKind::Result);
}

void MiniGame::CountPlay() {
    GameRecord& record = Record();
    if (config.statistics.totalScore) {
        addSaturating(record.totalScore, score);
    }
    addSaturating(record.playCount, 1);
    if (config.statistics.noAdsPlayCount && record.noAds) {
        addSaturating(record.noAdsPlayCount, 1);
    }
    // Comes after the additions above, so the era includes the play that has just ended.
    if (config.statistics.eraAtEnd) {
        record.era = getEra();
    }
}

void MiniGame::ShowEndOfPlay(PopupKind popup) {
    userData->Save();
    SetPause(popup);
    if (Record().noAds) {
        return;
    }
    AdManager::BottomBannerOn();
    if (userData->interstitialCount < endsWithoutInterstitial) {
        ++userData->interstitialCount;
    } else {
        userData->interstitialCount = 0;
        // Lets the next PrepareRound request a fresh interstitial.
        userData->interstitialLoaded = false;
        AdManager::InterstitialOn();
    }
}

float MiniGame::getEra() const {
    const GameRecord& record = Record();
    // Also keeps the divisor below from being zero.
    if (record.totalScore < eraScoreUnit) {
        return GameRecord::startingEra;
    }
    // Multiplying as float keeps the fraction and avoids integer overflow: 5 counted plays and a
    // total score of 2000 give 2.5.
    return static_cast<float>(record.noAdsPlayCount) * eraScoreUnit /
           static_cast<float>(record.totalScore);
}

} // namespace zup
