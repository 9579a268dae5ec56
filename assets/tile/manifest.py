"""The piano-tile game: a concert hall at night, and the little grand piano who conducts in it."""

from zupassets import kit, levels
from zupassets.kit import INK, WHITE, Words

from . import scenes
from .scenes import BLUE, GOLD, HEADLINE, IVORY, RED

# Level 1 first. Level 10 and the endless mode draw on all of them.
TUNES = ["ode-to-joy", "minuet-in-g", "can-can", "fur-elise", "greensleeves", "jesu-joy",
         "canon-in-d", "mountain-king", "turkish-march"]
ROWS = 50

TITLE = Words("PIANO", "피아노", "ピアノ")
START = Words("START", "시작", "スタート")
FINISH = Words("ALL\nCLEAR!", "모두\n클리어!", "オール\nクリア！")
WON = Words("BRAVO!", "브라보!", "ブラボー！")
LOST = Words("TRY AGAIN!", "아쉬워요!", "ざんねん！")

CELL = (180, 320)
BUTTON = (130, 130)


def describe(m):
    m.root = "Texture/ZupPiano"

    for number, tune in enumerate(TUNES):
        notes = levels.notes(m.folder / f"tunes/{tune}.txt", ROWS)
        # A file's last row is played first. Lanes are drawn at random, so any column will do.
        m.level(f"Data/ZupPiano/zuptile_0_{number}.hmd", [[n, 0, 0, 0] for n in reversed(notes)])

    m.picture("bg/bg", "hall.svg", (720, 1280))

    m.picture("play/tile0", "key-ivory.svg", CELL)
    m.picture("play/tile1", "key-ebony.svg", CELL)
    m.picture("play/tile2", "key-wrong.svg", CELL)
    m.picture("play/tile3", "key-played.svg", CELL)
    m.picture("play/tile4", "skirt.svg", CELL)
    slash = kit.lettering("/", 0, -2, 32, GOLD, lip=False)
    m.picture("play/nBox", scenes.counter(slash), (320, 70))
    m.picture("play/nBox2", scenes.counter(), (320, 70))
    m.picture("play/lBox", scenes.medal(), (400, 260))
    m.picture("play/finish0", "finale.svg", (960, 2520))
    m.picture("play/finish1", scenes.prize(), (640, 580))

    m.picture("menu/title1", scenes.hero(), (680, 480))
    m.picture("menu/level", scenes.level_sheet(), (700, 400))
    m.picture("menu/result0", scenes.tuneful_headline(), HEADLINE)
    m.picture("menu/result1", "upright.svg", (1160, 540))
    m.picture("menu/popup0", scenes.dialog(), (620, 440))
    m.picture("menu/popup1", scenes.question_plate(), (480, 96))
    m.picture("menu/play", scenes.labelled_play_button(), BUTTON)
    icons = ["play2", "replay", "rank", "soundon", "soundoff", "share_g", "exit"]
    kit.menu_buttons(m, dict.fromkeys(icons, BUTTON) | {"menu2": (74, 84), "menu3": (74, 84)},
                     RED, BLUE)

    m.localised("zuppiano", TITLE, scenes.title, (700, 300))
    m.localised("start", START, scenes.start, (136, 260))
    m.label("finish", FINISH, (220, 130), GOLD, text_size=48)
    m.localised("youwin", WON, scenes.won, HEADLINE)
    m.localised("youlose", LOST, scenes.lost, HEADLINE)
    m.localised("score", kit.SCORE, scenes.score_sheet, (700, 600))
    m.localised("best", kit.BEST, scenes.best, (320, 72))
    m.label("exit", kit.QUIT, (440, 56), INK, outline=None, text_size=38)
    kit.answer_buttons(m, (129, 63))

    m.digits("w_82x116", IVORY)
    m.digits("w_66x93", GOLD)
    m.digits("w_24x34", IVORY, outline=None)
    m.digits("w_22x28", WHITE, outline=None, point=True)
