"""The piano-tile game: a concert hall at night."""

from zupassets import kit, levels
from zupassets.drawing import Drawing
from zupassets.kit import Words

TUNES = ["ode-to-joy", "minuet-in-g", "can-can", "fur-elise", "greensleeves", "jesu-joy",
         "canon-in-d", "mountain-king", "turkish-march"]
GOLD, BLUE, RED = "#ffc83d", "#3558c8", "#e0405a"


def flat(size, colour):
    return Drawing.of(size, f'<rect width="100%" height="100%" fill="{colour}"/>'
                      f'<path d="M1 9999V1H9999" fill="none" stroke="{kit.INK}" stroke-width="2"/>')


def describe(m):
    m.root = "Texture/ZupPiano"
    for number, tune in enumerate(TUNES):
        notes = levels.notes(m.folder / f"tunes/{tune}.txt", 50)
        m.level(f"Data/ZupPiano/zuptile_0_{number}.hmd", [[n, 0, 0, 0] for n in reversed(notes)])
    for number, colour in enumerate(["#fff8e8", kit.INK, RED, GOLD, BLUE]):
        m.picture(f"play/tile{number}", flat((180, 320), colour), (180, 320))
    for name, size in {"bg/bg": (720, 1280), "play/finish0": (960, 840), "menu/result1": (1160, 460)}.items():
        m.picture(name, flat(size, "#1c2a70"), size)
    for name, size in {"play/nBox": (240, 70), "play/nBox2": (200, 70), "play/lBox": (280, 200),
                       "play/finish1": (300, 160), "menu/title1": (400, 300), "menu/result0": (480, 120),
                       "menu/popup0": (560, 300), "menu/popup1": (480, 110), "menu/level": (240, 70)}.items():
        m.picture(name, kit.panel(size, GOLD, BLUE), size)
    sizes = dict.fromkeys(["play", "play2", "rank", "soundon", "soundoff", "exit", "replay", "share_g"], (130, 130))
    kit.menu_buttons(m, sizes | {"menu2": (74, 84), "menu3": (74, 84)}, RED, BLUE)
    kit.answer_buttons(m, (129, 63), RED, BLUE)
    m.label("zuppiano", Words("PIANO", "피아노", "ピアノ"), (500, 160))
    m.label("start", Words("START", "시작", "スタート"), (130, 50))
    m.label("finish", Words("ALL CLEAR!", "올 클리어!", "オールクリア！"), (320, 90))
    m.label("youwin", Words("BRAVO!", "브라보!", "ブラボー！"), (400, 80))
    m.label("youlose", Words("TRY AGAIN", "아쉬워요!", "ざんねん！"), (400, 80))
    m.label("score", kit.SCORE, (240, 50))
    m.label("best", kit.BEST, (240, 50))
    m.label("exit", kit.QUIT, (440, 60))
    for folder in ("w_82x116", "w_24x34", "w_66x93"):
        m.digits(folder)
    m.digits("w_22x28", point=True)
