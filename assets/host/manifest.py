"""What the desktop host shows over the game. src/desktop/HostView.cpp places the numbers."""

from zupassets import kit
from zupassets.drawing import Drawing
from zupassets.kit import Words

RIM, FACE, GOLD = "#ffb62e", "#3a3f8f", "#ffd84a"


def card(size):
    return lambda text: Drawing.of(size, kit.panel(size, RIM, FACE).at(size[0] / 2, size[1] / 2),
                                   kit.lettering(text, size[0] / 2, 66, 36, width=size[0] - 60))


def describe(m):
    m.root = "Texture/Host"
    m.label("banner", Words("More games: zup --screen chooser", "다른 게임: zup --screen chooser",
                            "ほかのゲーム: zup --screen chooser"), (720, 60))
    m.localised("leaderboard", Words("TOP SCORES", "순위표", "ランキング"), card((580, 860)), (580, 860))
    m.localised("interstitial", Words("More games", "다른 게임", "ほかのゲーム"), card((620, 900)), (620, 900))
    m.localised("video", Words("Video", "영상", "ビデオ"), card((620, 720)), (620, 720))
    m.localised("skip", Words("SKIP", "건너뛰기", "スキップ"),
                lambda text: kit.text_button(text, (260, 90), "#8a86a8"), (260, 90))
    m.localised("shared", Words("Copied to the clipboard", "클립보드에 복사했어요", "コピーしました"),
                card((560, 140)), (560, 140))
    m.digits("w_28x42")
    m.digits("y_90x130", GOLD)
