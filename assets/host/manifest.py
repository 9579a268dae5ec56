"""What the desktop host shows over the game. src/desktop/HostView.cpp places the numbers."""

from zupassets import kit
from zupassets.kit import Words

from . import scenes

MORE_GAMES = Words("More games", "다른 게임", "ほかのゲーム")
TOP_SCORES = Words("TOP SCORES", "순위표", "ランキング")
TAP_TO_CLOSE = Words("Tap to close", "화면을 누르면 닫혀요", "タップで閉じる")
TEN_GAMES = Words("TEN GAMES IN ONE!", "열 가지 게임이 하나에!", "ゲームは全部で10種類！")
CHOOSE = Words("Open the game menu", "게임 목록에서 고르거나", "ゲーム一覧からえらぼう")
NAME_ONE = Words("or start any game by its name", "이름으로 바로 시작해 보세요", "名前を指定して起動もできるよ")
PLAY_CONTINUES = Words("Play continues\nwhen the video ends", "영상이 끝나면\n게임이 이어져요",
                       "ビデオが終わると\nゲームを再開します")
SKIP = Words("SKIP", "건너뛰기", "スキップ")
COPIED = Words("A line about Zup was\ncopied to the clipboard", "게임 소개 글을\n클립보드에 복사했어요",
               "ゲームの紹介文を\nクリップボードにコピーしました")

SKIP_SIZE = (260, 90)


def describe(m):
    m.root = "Texture/Host"
    m.localised("banner", MORE_GAMES, scenes.banner, scenes.BANNER)
    m.localised("video", PLAY_CONTINUES, scenes.video, scenes.VIDEO)
    m.localised("skip", SKIP, lambda text: kit.text_button(text, SKIP_SIZE, "#8a6cb8"), SKIP_SIZE)
    m.localised("shared", COPIED, scenes.shared, scenes.SHARED)
    for folder, language in kit.LANGUAGES.items():
        def say(*texts):
            return (getattr(words, language) for words in texts)

        m.picture(f"language/{folder}/leaderboard",
                  scenes.leaderboard(*say(TOP_SCORES, TAP_TO_CLOSE)), scenes.LEADERBOARD)
        m.picture(f"language/{folder}/interstitial",
                  scenes.interstitial(language, *say(TEN_GAMES, CHOOSE, NAME_ONE, TAP_TO_CLOSE)),
                  scenes.INTERSTITIAL)
    m.digits("w_28x36")
    m.digits("r_76x100", scenes.PINK)
