"""The twin-lane maze games: mice on paths of cheese over a cellar. Both use the same pictures."""

from zupassets import kit, levels

from . import scenes
from .scenes import BERRY, CHEESE, TEAL

NAME = kit.Words("DOPPEL", "도플", "ドッペル")
DRAG = kit.Words("DRAG", "드래그", "ドラッグ")

# The smaller of the two games' touch rectangles.
BUTTONS = {"play": (140, 140), "rank": (110, 110), "soundon": (110, 110), "soundoff": (110, 110),
           "exit": (110, 110), "replay": (110, 110), "share_g": (110, 110)}

# Crash bursts: the file's letter, where the wall's edge is from the centre, the turn, the size.
CRASHES = [("A", (0, -50), 0, (232, 300)),
           ("B", (-35, 0), -90, (270, 232)),
           ("C", (35, 0), 90, (270, 232))]

CELLS = {".": 0, "#": 1, "A": 2}  # floor, wall, advertisement


def describe(m):
    m.root = "Texture/ZupDoppel"
    _play(m)
    _popups(m)
    _lettering(m)
    _levels(m)


def _scene(m, name, draw, size):
    m.picture(name, draw(size), size)


def _play(m):
    m.picture("bg/bg0", "cellar.svg", (1296, 1296))
    m.picture("bg/tile00", "floor.svg", (144, 424))
    m.picture("bg/tile02", "napkin.svg", (144, 424))
    for frame, pose in enumerate(scenes.WALK):
        m.picture(f"play/move{frame}", m.svg("runner.svg").posed(pose), (96, 256))
    hand = m.svg("hand.svg")
    m.picture("play/finger_0", scenes.around(hand.size, hand.at(0, 0, flip=True)), (200, 220))
    m.picture("play/finger_1", hand, (200, 220))
    _scene(m, "play/ad", scenes.no_ads_badge, (62, 62))
    _scene(m, "play/ad_1", scenes.item, (88, 88))
    _scene(m, "play/nBox2", scenes.score_box, (244, 68))
    for letter, wall, turn, size in CRASHES:
        for frame in range(len(scenes.BURST)):
            m.picture(f"effect/{letter}1000{frame + 1}", scenes.burst(frame, wall, turn, size), size)
    m.never_shown("bg/tile01", "play/finish_0", "play/nBox", "play/adon", "play/ad2")


def _popups(m):
    kit.menu_buttons(m, BUTTONS, BERRY, TEAL)
    kit.answer_buttons(m, (160, 64))
    _scene(m, "menu/lBox", scenes.doorway, (720, 2116))
    _scene(m, "menu/mBox", scenes.results_wall, (1440, 1680))
    _scene(m, "menu/popup0", scenes.dialog, (620, 600))
    _scene(m, "menu/youlose_death", scenes.dazed, (340, 230))
    _scene(m, "menu/youwin_cheese", scenes.cheering, (340, 510))
    m.never_shown("menu/play2", "menu/popup1", "menu/menu2", "menu/menu3", "menu/share_i",
                  "menu/review", "menu/more")


def _lettering(m):
    for name, words, draw, size in [("zupdoppel", NAME, scenes.title, (660, 1760)),
                                    ("drag", DRAG, scenes.drag_hint, (284, 330)),
                                    ("exit", kit.QUIT, scenes.quit_question, (540, 70))]:
        m.localised(name, words, lambda text: draw(text, size), size)
    m.label("score", kit.SCORE, (260, 52), CHEESE)
    m.label("best", kit.BEST, (260, 52), "#ffa9ba")
    m.label("played", kit.PLAYED, (260, 52), "#a5ecdf")
    m.never_shown_labels("finish", "youwin", "youlose", "era_b")

    m.digits("w_25x39", point=True)
    m.digits("o_21x33", CHEESE)
    m.never_shown(*(f"number/{font}/{digit}" for font in ("o_69x106", "b_69x106")
                    for digit in range(10)))


def _levels(m):
    for number in range(9):
        m.level(f"Data/ZupDoppel/zup2way_0_{number}.hmd",
                levels.grid(m.folder / f"levels/one-finger-{number}.txt", 50, 7, CELLS))
        m.level(f"Data/doppel/doppel_0_{number}.hmd",
                levels.grid(m.folder / f"levels/two-finger-{number}.txt", 50, 11, CELLS))
