"""The bird game: a harbour town, a teal swallow and copper pipes."""

import re

from zupassets import kit, levels
from zupassets.drawing import HIDE, SHOW, Drawing
from zupassets.jobs import BuildError

GOLD, CORAL, TEAL, CREAM = "#ffc933", "#f0584a", "#1fb5b0", "#fff4dc"

NAME = kit.Words("BIRD", "버드", "バード")
TAP = kit.Words("TAP TO FLY!", "터치해서 날아요!", "タップでとぼう！")

# Poses of swallow.svg. The three wing beats are drawn at a quarter of its size, so their outline
# is thickened to match the pipes'.
WING_BEATS = [
    {"wing": "translate(212 200) rotate(46) scale(1.15 1)", "tail": "rotate(-4 160 220)"},
    {"wing": "translate(232 214) rotate(-12) scale(.95 .85)", "tail": "rotate(6 160 220)"},
    {"wing": "translate(226 216) rotate(-60) scale(.98 -.95)", "tail": "rotate(14 160 220)"},
]
FINE = {"stroke-width": 10}
IN_PLAY = {"ink": {"stroke-width": 14}, "eyes": FINE, "beak": FINE, "cap": FINE, "far-wing": HIDE}
SINGING = {"jaw": "rotate(14 346 214)"}
PERCHED = {"feet": SHOW, "far-wing": HIDE, "wing": "translate(232 226) rotate(-14) scale(.78)",
           "ink": {"stroke-width": 9}}
BRUISED = {"plaster": SHOW, "near-eye": HIDE, "wink": SHOW, "cap": "translate(262 94) rotate(4)"}

# The stains are mirrored back, so that they still run down from the joints.
UPPER_COLUMN = {"column": "matrix(1 0 0 -1 0 800)", "stains": "matrix(1 0 0 -1 0 828)",
                "valve": HIDE, "gauge": SHOW}

# At dusk every colour of harbour.svg sinks towards TWILIGHT, except those that give light.
TWILIGHT = "#453a7c"
DUSK = {"stars": SHOW, "light": SHOW, "glitter": SHOW, "high-cloud": HIDE,
        "sun": "translate(500 764) scale(1.15)"}
DUSK_LIGHTS = {
    "#58b2ea": "#35357c", "#9bd8f4": "#8260a8", "#cdecf2": "#ee8f9c", "#fff3d6": "#ffc98a",  # sky
    "#b2e4e4": "#e59a9c", "#5cb9d4": "#5d549c", "#e8fafa": "#f3b8b4",  # sea
    "#fefeff": "#e9a4b8", "#dceffb": "#ffc3b0",  # clouds
    "#8fb0cc": "#ffd67a", "#8fb0cd": "#54488a", "#fffdf3": "#fff1b1",  # windows and lamps
    "#fffbe0": "#ffe9b0", "#fff1b1": "#fff1b1", "#ffe2a1": "#ffe2a1",  # sun, stars and glitter
}

LEVEL_COUNT, LEVEL_ROWS, LEVEL_COLUMNS = 9, 10, 20


def at_dusk(harbour):
    dimmed = {colour: kit.mix(colour, TWILIGHT, 0.62)
              for colour in re.findall(r"#[0-9a-f]{6}\b", harbour.text())}
    return harbour.posed(DUSK).recoloured(dimmed | DUSK_LIGHTS)


def over(drawing, *fragments):
    """`drawing` with fragments laid over it."""
    width, height = drawing.size
    return Drawing.of(drawing.size, drawing.at(width / 2, height / 2), *fragments)


def gap_rows(path):
    rows = levels.grid(path, LEVEL_ROWS, LEVEL_COLUMNS, {".": 0, "o": 1})
    for number, column in enumerate(zip(*rows), 1):
        if sum(column) != 1:
            raise BuildError(f"{path}: column {number} has {sum(column)} gaps instead of one")
    return rows


def describe_play(m, swallow):
    harbour, pipe = m.svg("harbour.svg"), m.svg("pipe.svg")
    m.picture("bg/bg0", harbour, (720, 1280))
    m.picture("bg/bg1", at_dusk(harbour), (720, 1280))
    m.picture("bg/bg2", "quay.svg", (840, 860))
    m.picture("play/pipe0", pipe.posed(UPPER_COLUMN), (130, 800))
    m.picture("play/pipe1", pipe, (130, 800))
    for index, beat in enumerate(WING_BEATS):
        frame = Drawing.of((120, 100), swallow.posed(beat | IN_PLAY).at(60, 50, 0.25))
        m.picture(f"play/bird{index}", frame, (120, 100))
    m.picture("play/nBox_1", "score-plate.svg", (180, 66))
    # The flash is drawn at twice the background's scale.
    m.picture("play/white", Drawing.of((368, 648), '<path d="M0 0h368v648H0z" fill="#fffdf2"/>'),
              (368, 648))
    m.never_shown("play/pipe2", "play/pipe3", "play/adon", "play/nBox", "play/ad2")

    # Padded, so that the hint stands clear of the hovering bird.
    m.localised("tap", TAP, lambda text: Drawing.of(
        (460, 280), m.svg("hand.svg").at(244, 110), kit.lettering(text, 230, 232, 50, width=460)),
        (460, 280))

    for number in range(LEVEL_COUNT):
        m.level(f"Data/ZupBird/zupbird_0_{number}.hmd", gap_rows(m.folder / f"levels/{number}.txt"))


def describe_popups(m, swallow):
    def title(name):
        return over(m.svg("title.svg"), kit.wordmark(name, 480, 252, 500, GOLD, TEAL),
                    swallow.posed(SINGING).at(496, 582, 0.92, rotate=-12))

    def board(label):
        return over(m.svg("board.svg"), swallow.posed(PERCHED | BRUISED).at(350, 586, 0.54),
                    kit.lettering(label, 360, 740, 42, CREAM, width=340))

    m.localised("zupbird", NAME, title, (960, 800))
    m.localised("score", kit.SCORE, board, (720, 1480))
    m.label("best", kit.BEST, (340, 62), GOLD)
    m.label("played", kit.PLAYED, (340, 62), CREAM)

    m.picture("menu/popup0", over(m.svg("dialog.svg"), swallow.posed(PERCHED).at(296, 60, 0.36)),
              (600, 520))
    # The question is drawn 30 left of the frame's centre; the padding puts it back.
    m.localised("exit", kit.QUIT, lambda text: Drawing.of(
        (540, 90), kit.lettering(text, 300, 52, 46, width=470)), (540, 90))
    kit.answer_buttons(m, (193, 64))

    small = dict.fromkeys(["rank", "soundon", "soundoff", "exit", "replay", "share_g"], (130, 130))
    kit.menu_buttons(m, {"play": (170, 170)} | small, CORAL, TEAL)

    m.never_shown(*(f"menu/{name}" for name in (
        "lBox", "play2", "popup1", "menu2", "menu3", "share_i", "review", "more")))
    m.never_shown_labels("finish", "youwin", "youlose", "era_0", "score_1", "totalscore_1",
                         "adviewed_1", "era_1")


def describe(m):
    m.root = "Texture/ZupBird"
    swallow = m.svg("swallow.svg")
    describe_play(m, swallow)
    describe_popups(m, swallow)

    m.digits("w_25x39", point=True)
    m.never_shown(*(f"number/{folder}/{index}"
                    for folder, count in (("g_102x156", 10), ("y_25x39", 11), ("w_69x106", 10))
                    for index in range(count)))
