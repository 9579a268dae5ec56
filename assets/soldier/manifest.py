"""The soldier game: a toy-soldier checkpoint at dusk."""

from zupassets import kit
from zupassets.drawing import HIDE, SHOW, Drawing
from zupassets.kit import Words

GOLD, CREAM, WOOD, NAVY = "#ffc93c", "#fffaf0", "#d08c50", "#3f3980"
ORANGE, BLUE, RED = "#ff9d36", "#5aa9ec", "#e2505e"
# Neither side's colour is a coat's: the mask makes either coat an ally or an enemy.
ALLY, ENEMY = "#7fdc6a", "#6a3fb0"

TITLE = Words("SOLDIER", "장난감 병정", "ソルジャー")
STAGE_CLEAR = Words("STAGE\nCLEAR!", "스테이지\n클리어!", "ステージ\nクリア！")
OUR_SIDE = Words("ALLY", "아군", "みかた")
OTHER_SIDE = Words("ENEMY", "적군", "てき")

# How each sign poses soldier.svg. The game draws signs 2 and 3 25 units off centre; the figure
# stands as far the other way, so that the column stays straight.
PLAIN, MASK, BOMB, FLOWER = range(4)
_UNARMED = {"arms-gun": HIDE, "face-plain": HIDE}
SIGNS = {
    PLAIN: {},
    MASK: {**_UNARMED, "arms-raised": SHOW, "face-masked": SHOW},
    BOMB: {**_UNARMED, "arms-bomb": SHOW, "face-fierce": SHOW, "head": "rotate(-5 0 24)"},
    FLOWER: {**_UNARMED, "arms-flower": SHOW, "face-merry": SHOW, "head": "rotate(5 0 24)"},
}
OFF_CENTRE = {PLAIN: 0, MASK: 0, BOMB: 25, FLOWER: -25}

DARK, PALE = range(2)
PALE_HEAD = {"bearskin": HIDE, "moustache": HIDE, "bicorne": SHOW, "curls": SHOW}
PALE_UNIFORM = {"#c4283f": "#a5e1ff", "#931d45": "#6fb4ee", "#ee6a66": "#e9faff",
                "#3a3470": "#fffaf0"}

# The enemy's and the ally's look under each rule kind.
RULES = [
    ((PLAIN, DARK), (PLAIN, PALE)),
    ((MASK, PALE), (MASK, DARK)),
    ((BOMB, DARK), (FLOWER, DARK)),
    ((BOMB, PALE), (FLOWER, PALE)),
]

# The pieces of shot.svg in each frame: four at the muzzle, then three where the cork lands.
SHOT_FRAMES = [
    {"burst": "scale(0.8)"},
    {"smoke": "scale(1.1)", "burst": "rotate(16) scale(1.25)", "cork": "scale(0.55)"},
    {"smoke": "rotate(20) scale(1.25)", "stars": "scale(1)",
     "cork": "translate(-14 4) rotate(-14) scale(1)"},
    {"smoke": "translate(10 -8) rotate(40) scale(0.9)", "stars": "rotate(14) scale(1.4)",
     "cork": "translate(-24 8) rotate(-30) scale(1.65)"},
    {"burst": "scale(1.6)", "cork": "scale(1.5 1.3)"},
    {"cracks": "scale(0.8)", "burst": "rotate(16) scale(2)", "stars": "scale(1.6)",
     "cork": "scale(1.2 1.3)"},
    {"cracks": "scale(1)", "burst": "scale(1.05)", "stars": "rotate(10) scale(1.3)",
     "cork": "scale(1.15)"},
]
SHOT_SIZES = [(216, 404), (300, 506), (302, 478), (402, 540), (354, 338), (440, 436), (486, 484)]
MUZZLE = (-22, 116)  # from the point at which the game draws the first four frames

ENEMY_SIGN = {"#7fdc6a": ENEMY, "#c9f7a8": "#9a72dc", "#3f9e58": "#45287c"}


def soldier(m, sign, colour):
    figure = m.svg("soldier.svg").posed(SIGNS[sign])
    return figure.posed(PALE_HEAD).recoloured(PALE_UNIFORM) if colour == PALE else figure


def centred(size, *fragments):
    """A drawing whose fragments are placed from its centre, as the game places the drawing."""
    return Drawing.of(size, f'<g transform="translate({size[0] / 2} {size[1] / 2})">', *fragments,
                      "</g>")


def mark(m, ally):
    return m.svg("heart.svg" if ally else "skull.svg")


def answer_sign(m, ally, on_post=False):
    arrow = m.svg("answer-sign.svg").posed({"post": SHOW if on_post else HIDE})
    if not ally:
        arrow = arrow.recoloured(ENEMY_SIGN)
    return centred(arrow.size, arrow.at(0, 0, flip=not ally),
                   mark(m, ally).at(22 if ally else -22, -4, 0.98))


def shot_frame(m, pieces):
    return m.svg("shot.svg").posed({name: {**SHOW, "transform": place}
                                    for name, place in pieces.items()})


def stage_clear(m, text):
    return centred((384, 300), m.svg("confetti.svg").at(0, 0),
                   kit.lettering(text, 0, 0, 76, GOLD, width=330))


def board(width, height, face):
    """A wooden frame with a brass stud in each corner."""
    studs = "".join(
        f'<circle cx="{x}" cy="{y}" r="10" fill="{GOLD}" stroke="{kit.INK}" stroke-width="3.5"/>'
        f'<circle cx="{x - 2}" cy="{y - 3}" r="3" fill="{CREAM}"/>'
        for x in (18, width - 18) for y in (18, height - 27))
    return Drawing.of((width, height),
                      kit.panel((width, height), WOOD, face).at(width / 2, height / 2), studs)


def score_box(m):
    """A pane of dusk-tinted glass hung between two medals, through which the soldier shows.

    Quick answers bring the next soldier in under it with his eyes and mask behind the pane, so
    the pane only tints him and its rim is a thin line; the medals hang beside his face. The
    digits, drawn over it, carry their own outline and read on whatever shows through.
    """
    pane = 'x="-76" y="-21" width="152" height="42" rx="19"'
    glints = "".join(
        f'<path d="M{x} -15l-{slant} 30" stroke="{kit.WHITE}" stroke-width="{width}" '
        f'stroke-linecap="round" opacity="0.5"/>'
        for x, slant, width in ((-52, 9, 5), (-41, 9, 2.5), (56, 9, 2.5)))
    return centred(
        (220, 100),
        f'<rect {pane} fill="{NAVY}" opacity="0.2"/>', glints,
        f'<path d="M-58 -15h116" stroke="{kit.WHITE}" stroke-width="2.5" stroke-linecap="round" '
        f'opacity="0.45"/>',
        f'<rect {pane} fill="none" stroke="{kit.INK}" stroke-width="{kit.LINE}" opacity="0.7"/>',
        m.svg("medal.svg").at(-88, -6, 0.54, rotate=10),
        m.svg("medal.svg").at(88, -6, 0.54, rotate=-10))


def rule_card(m, look, ally):
    """A fragment: one look from the belt up, on its side's colour and with its side's mark.

    The enemy's card is on the left and the ally's on the right, as the halves of the screen are.
    """
    side = 1 if ally else -1
    paper, disc = ("#c9f7a8", "#e9ffd6") if ally else ("#9a72dc", "#bfa2f0")
    x = 112 * side
    frame = f'x="{x - 106}" y="-79" width="212" height="158" rx="22"'
    return "".join([
        f'<clipPath id="card{side}"><rect {frame}/></clipPath><g clip-path="url(#card{side})">',
        f'<rect {frame} fill="{paper}"/><circle cx="{x}" cy="22" r="88" fill="{disc}"/>',
        soldier(m, *look).at(x + OFF_CENTRE[look[0]] * 1.1, 23, 0.48), "</g>",
        f'<rect {frame} fill="none" stroke="{kit.INK}" stroke-width="{kit.LINE}"/>',
        mark(m, ally).at(226 * side, -34, 0.52, rotate=10 * side)])


def header(text, colour):
    return Drawing.of((216, 60), kit.slab(2, 1, 212, 58, colour, 20, lip=6),
                      kit.lettering(text, 108, 28, 34, width=190, lip=False))


def briefing_page(m, stage):
    """A notice board for stage + 1 rows, and signposts that tell which half of the screen is whose.

    The headers stand 82 higher with every stage, and the rows reach 88 further down.
    """
    top, bottom = -156 - 82 * stage, 136 + 88 * stage
    foot = max(bottom + 24, 330)
    legs = "".join(
        f'<ellipse cx="{x}" cy="{foot}" rx="46" ry="11" fill="{kit.INK}" opacity="0.28"/>'
        + kit.slab(x - 17, bottom - 40, 34, foot - bottom + 42, kit.shade(WOOD), 10)
        for x in (-190, 190))
    medals = "".join(m.svg("medal.svg").at(46 * (i - stage / 2), top - 8, 0.56)
                     for i in range(stage + 1))
    return centred(
        (666, 1344), legs, m.svg("bunting.svg").at(0, bottom + 30) if stage < 2 else "",
        board(560, bottom - top, "#fff1dc").at(0, (top + bottom) / 2), medals,
        answer_sign(m, ally=False, on_post=True).at(-226, 540, 0.68),
        answer_sign(m, ally=True, on_post=True).at(226, 540, 0.68))


def parade(m):
    """The menu's picture. The game draws it 14 units left of centre."""
    return centred((720, 460), m.svg("limelight.svg").at(14, 10),
                   soldier(m, BOMB, PALE).at(14 - 172, 26, 0.72),
                   soldier(m, FLOWER, PALE).at(14 + 172, 26, 0.72),
                   soldier(m, PLAIN, DARK).at(14, 4, 0.94))


def dialog(m):
    """Two soldiers peer over the frame, clear of the column behind it."""
    return centred((564, 600), soldier(m, PLAIN, DARK).at(-186, -172, 0.6, rotate=-7),
                   soldier(m, PLAIN, PALE).at(186, -172, 0.6, rotate=7),
                   board(560, 300, NAVY).at(0, -12))


def records_board(m):
    slots = "".join(f'<rect x="-110" y="{y - 22}" width="220" height="44" rx="22" '
                    f'fill="{kit.mix(NAVY, kit.INK, 0.6)}"/>' for y in (-80, 55))
    return centred((624, 386), board(340, 320, NAVY).at(0, -32), slots,
                   soldier(m, PLAIN, DARK).at(-236, 6, 0.68),
                   soldier(m, PLAIN, PALE).at(236, 6, 0.68, flip=True),
                   m.svg("medal.svg").at(0, 142, 0.8))


def title(name):
    return Drawing.of((500, 264), kit.wordmark(name, 250, 106, 480, GOLD, BLUE))


def describe_play(m):
    m.picture("bg/bg0", "background.svg", (720, 1280))
    m.picture("play/cline", "barrier.svg", (600, 190))
    # Raised by padding: they stand just under the lower barrier, well clear of the bottom edge.
    m.picture("play/e_btn1", answer_sign(m, ally=False).cropped(0, 0, 330, 340), (330, 340))
    m.picture("play/o_btn1", answer_sign(m, ally=True).cropped(0, 0, 330, 340), (330, 340))
    m.never_shown("play/e_btn0", "play/o_btn0")
    m.picture("play/nBox", score_box(m), (220, 100))
    for index, (pieces, size) in enumerate(zip(SHOT_FRAMES, SHOT_SIZES)):
        place = MUZZLE if index < 4 else (0, 0)
        m.picture(f"play/effect{index}", centred(size, shot_frame(m, pieces).at(*place)), size)
    for colour in (DARK, PALE):
        for sign, shift in OFF_CENTRE.items():
            size = (240 if sign == PLAIN else 384, 430)
            m.picture(f"char/c0_{sign + 4 * colour}",
                      centred(size, soldier(m, sign, colour).at(shift, 0)), size)
    m.localised("win", STAGE_CLEAR, lambda text: stage_clear(m, text), (384, 300))
    m.digits("w_24x34")


def describe_briefing(m):
    for stage in range(4):
        m.picture(f"select/help_{stage + 1}", briefing_page(m, stage), (666, 1344))
    for kind, (enemy, ally) in enumerate(RULES):
        m.picture(f"select/ty_{kind}",
                  centred((540, 166), rule_card(m, enemy, False), rule_card(m, ally, True)),
                  (540, 166))
    m.localised("our", OUR_SIDE, lambda text: header(text, ALLY), (216, 60))
    m.localised("enemy", OTHER_SIDE, lambda text: header(text, ENEMY), (216, 60))


def describe_popups(m):
    large, small = (170, 170), (130, 130)
    kit.menu_buttons(m, {"play": large, "rank": small, "soundon": small, "soundoff": small,
                         "exit": small, "replay": small}, ORANGE, BLUE)
    # Its touch rectangle meets the play button's; a margin keeps the two apart.
    m.picture("menu/share_g", centred(large, kit.button("share", (144, 144), BLUE).at(0, 4)), large)
    kit.answer_buttons(m, (129, 63))
    m.picture("menu/popup0", "title-banner.svg", (700, 340))
    m.localised("zupsoldier", TITLE, title, (500, 264))
    m.picture("select/c0", parade(m), (720, 460))
    m.picture("menu/popup1", dialog(m), (564, 600))
    m.label("exit", kit.QUIT, (460, 64))
    m.picture("menu/result0", "drum.svg", (660, 400))
    m.picture("menu/result1", records_board(m), (624, 386))
    m.label("best", kit.BEST, (240, 52), GOLD)
    m.label("played", kit.PLAYED, (240, 52), "#a5e1ff")
    m.digits("w_22x30", point=True)
    m.digits("w_66x93", GOLD)


def describe(m):
    m.root = "Texture/ZupSoldier"
    describe_play(m)
    describe_briefing(m)
    describe_popups(m)
