"""The diet game: a pig in a sweatband, on a farm that turns to sugar as it fattens."""

from zupassets import kit
from zupassets.drawing import HIDE, Drawing

from . import poses
from .poses import FAT, PLUMP, THIN

TITLE = kit.Words("DIET", "다이어트", "ダイエット")
TAP_TO_RESUME = kit.Words("Tap to resume", "화면을 누르면 계속해요", "タップでつづける")

ORANGE, TEAL, GOLD, PINK = "#ff9f1c", "#1fb5b0", "#ffd12e", "#ff8fab"
CREAM, WOOD, PLUM, DEEP_TEAL = "#fff4dc", "#d99a5b", "#6b3f6e", "#1a8c8c"

SCREEN = (720, 1280)
PIG = (200, 280)
RIG_FEET = 150  # how far below the centre of pig.svg its ground lies

# How far the ground lies below the point at which the game draws a walking pig.
GROUND = {THIN: 79, PLUMP: 79, FAT: 90}

# Each falling picture, its drawing, the group that takes the heavy contour, and its size.
FALLING = {
    "item": ("sack", "sack", (84, 88)),
    "item2": ("dumbbell", "dumbbell", (84, 88)),
    "gold": ("coin", "coin", (48, 64)),
    "food0": ("cone", "ice-cream", (48, 64)),
    "food1": ("cupcake", "cupcake", (48, 64)),
    "food2": ("chocolate", "chocolate", (48, 64)),
    "food3": ("cake", "cake", (168, 116)),
}

# Beads of sweat as (x, y, scale, rotation) from the overlay's centre. w1_4_1 is never mirrored,
# so it is symmetric.
SWEAT = {
    "w1_1_1": [(8, 20, 0.8, -120)],
    "w1_2_1": [(20, 18, 0.8, -85), (11, 2, 0.6, -135)],
    "w1_4_1": [(0, 30, 1, 0)],
    "w2_1_1": [(-4, 18, 0.85, -125), (-98, 32, 0.7, 125)],
    "w2_2_1": [(7, 16, 1, -95), (-1, -2, 0.7, -140), (-105, 34, 0.8, 85)],
    "w2_3_1": [(16, 30, 0.8, -35), (12, 2, 0.7, -85), (-106, 48, 0.6, 25)],
}

MENU_BUTTONS = {"play": (233, 143), "rank": (116, 116), "soundon": (116, 116),
                "soundoff": (116, 116), "replay": (116, 116), "exit": (116, 116)}


def describe(m):
    m.root = "Texture/ZupDiet"
    _scenery(m)
    _pigs(m)
    _play(m)
    _popups(m)
    m.digits("b_21x33", kit.WHITE)
    m.digits("b_25x39", kit.INK, outline=None)
    m.digits("b_43x66", GOLD)


def _item(m, name):
    return m.svg(f"items/{name}.svg")


def _pig(m, build, pose, x, ground, scale=0.5, shadow=True):
    """A fragment: the pig with its feet at (x, ground), outlined alike at every scale."""
    pig = poses.posed(m.svg("pig.svg"), build, pose, outline=min(4.6 / scale, 7))
    if not shadow:
        pig = pig.posed({"shadow": HIDE})
    return pig.at(x, ground - RIG_FEET * scale, scale)


def _scenery(m):
    for fatness, name in enumerate(("meadow", "bakery", "sweets")):
        m.picture(f"bg/bg{fatness}_0", f"scenery/{name}-back.svg", SCREEN)
        m.picture(f"bg/bg{fatness}_1", f"scenery/{name}-front.svg", SCREEN)
        m.picture(f"bg/bg{fatness}_2", f"scenery/{name}-ground.svg", (104, 440))
    m.picture("bg/bg_r", "scenery/picnic.svg", SCREEN)


def _pigs(m):
    def frame(name, build, pose, drawn_lower=0, *extras):
        ground = PIG[1] / 2 + GROUND[build] - drawn_lower
        pig = _pig(m, build, pose, PIG[0] / 2, ground)
        m.picture(f"char/{name}", Drawing.of(PIG, pig, *extras), PIG)

    gaits = ((THIN, poses.SPRINT, 12), (PLUMP, poses.JOG, 7), (FAT, poses.WADDLE, 20))
    for fatness, (build, gait, standing_drop) in enumerate(gaits):
        for index, pose in enumerate(gait):
            frame(f"w{fatness}_{index}", build, pose)
        frame(f"w{fatness}_{len(gait)}", build, poses.WARY, standing_drop)

    stars = [[(126, 84), (176, 96)], [(144, 78), (186, 106)], [(162, 82), (110, 86)]]
    for index, pose in enumerate(poses.STUFFED):
        frame(f"death_{index}", FAT, pose, 25,
              *(_item(m, "twinkle").at(x, y, 0.9, 25 * index) for x, y in stars[index]))

    for name, beads in SWEAT.items():
        drops = (_item(m, "drop").at(120 + x, 60 + y, scale, turn) for x, y, scale, turn in beads)
        m.picture(f"char/{name}", Drawing.of((240, 120), *drops), (240, 120))


def _play(m):
    # Only what falls is contoured: the same sweets elsewhere lie on calm panels.
    for name, (drawing, body, size) in FALLING.items():
        contoured = _item(m, drawing).posed({body: {"filter": "url(#contour)"}})
        m.picture(f"play/{name}", contoured, size)
    m.picture("play/nBox", Drawing.of((240, 80), kit.slab(32, 10, 176, 66, PLUM, 33, lip=6),
                                      _item(m, "coin").at(42, 41, 1.4, -10)), (240, 80))
    m.picture("play/plus", kit.digit("+", (24, 33)), (24, 33))
    m.picture("play/pbutton", kit.button("pause", (79, 79), DEEP_TEAL), (79, 79))
    # Held for long, and lit by adding themselves: a brighter colour would glare.
    for side in ("left", "right"):
        button = kit.button(side, (172, 180), DEEP_TEAL)
        m.picture(f"play/{side}", button.cropped(-4, -14, 180, 200), (180, 200))


def _popups(m):
    kit.menu_buttons(m, MENU_BUTTONS, ORANGE, TEAL)
    # Its touch rectangle is larger than its neighbours', but it looks like one of them.
    m.picture("menu/share_g", kit.button("share", (116, 116), TEAL).cropped(-27, -27, 170, 170),
              (170, 170))
    kit.answer_buttons(m, (193, 64))
    m.picture("menu/popup0", _dialog(m), (620, 560))
    m.picture("menu/result0", _signboard(m), (640, 680))
    m.picture("menu/result1", "popups/banner.svg", (600, 240))

    m.localised("zupdiet", TITLE, lambda name: _title(m, name), (720, 800))
    m.label("best", kit.BEST, (320, 50), "#d9364a", outline=None)
    m.label("played", kit.PLAYED, (320, 50), DEEP_TEAL, outline=None)
    # The game draws the question 45 units left of the dialog's centre.
    m.localised("exit", kit.QUIT,
                lambda text: kit.label(text, (460, 70)).cropped(-90, -10, 550, 80), (550, 80))
    for folder, language in kit.LANGUAGES.items():
        picture = _pause(m, getattr(kit.PAUSED, language), getattr(TAP_TO_RESUME, language))
        m.picture(f"language/{folder}/pause", picture, (560, 440))


def _title(m, name):
    """Reaches down to the play button, on which the scales stand."""
    shower = [("cone", 100, 470, 1.9, -18), ("coin", 204, 432, 1.3, -14),
              ("chocolate", 170, 586, 1.6, -32), ("cupcake", 620, 474, 1.9, 14),
              ("coin", 520, 434, 1.1, 18), ("coin", 550, 566, 1.4, 12)]
    return Drawing.of(
        (720, 800),
        m.svg("popups/rays.svg").at(360, 520, 0.93),
        m.svg("popups/tape.svg").at(360, 360, 0.88),
        kit.wordmark(name, 360, 234, 530, PINK, TEAL),
        *(_item(m, item).at(*place) for item, *place in shower),
        m.svg("popups/scales.svg").at(360, 742, 0.86),
        _pig(m, FAT, poses.CHEER, 358, 726, 1.08))


def _dialog(m):
    return Drawing.of((620, 560), kit.panel((560, 304), WOOD, PLUM).at(310, 266),
                      m.svg("popups/icing.svg").at(310, 104))


def _napping(m, x, ground, shadow):
    """A fragment: the pig asleep, with a doughnut for a pillow."""
    return (m.svg("popups/doughnut.svg").at(x + 88, ground - 24, 0.9)
            + _pig(m, FAT, poses.NAP, x, ground, 0.84, shadow=shadow))


def _signboard(m):
    return Drawing.of(
        (640, 680),
        m.svg("popups/signboard.svg").at(320, 340),
        _napping(m, 312, 634, shadow=True),
        _item(m, "cupcake").at(486, 632, 1, 6), _item(m, "cone").at(172, 640, 1.1, -70))


def _pause(m, heading, hint):
    return Drawing.of(
        (560, 440),
        _napping(m, 268, 228, shadow=False),
        *(kit.lettering("z", *snore) for snore in ((446, 104, 34), (474, 72, 44), (510, 34, 54))),
        kit.panel((480, 200), WOOD, PLUM).at(280, 326),
        kit.lettering(heading, 280, 298, 66, GOLD, width=400),
        kit.lettering(hint, 280, 366, 28, CREAM, width=400, outline=None))
