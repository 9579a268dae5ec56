"""The two runner games: a masked cat burglar on moonlit rooftops."""

from zupassets import kit
from zupassets.drawing import HIDE, SHOW, Drawing
from zupassets.kit import INK, Words

from . import poses

GOLD, MINT, RED, VIOLET = "#ffc93c", "#3fc9a6", "#f2485b", "#8a7be0"
NIGHT, DUSK, CREAM = "#2f2c6b", "#4a52ab", "#fff3df"

NAME = Words("ROOF RUN", "지붕 달리기", "ルーフラン")
TAP = Words("TAP\nshort jump", "짧게 탭\n짧은 점프", "タップ\n小ジャンプ")
HOLD = Words("HOLD\nlong jump", "길게 누르기\n긴 점프", "長押し\n大ジャンプ")

FRAME = (240, 162)
RUNNING_LEAD = 40  # the games draw the running frames this far behind the runner

# The start hint is centred on the first run's lane line, where the runner stands: its pictures
# hang this far lower, under the ledge, so that the runner and the coins ahead stay in sight.
HINT_DROP = 236

PICTURES = {
    "bg/bg00": ("scenery/night.svg", (720, 1280)),
    "bg/bg01": ("scenery/twinkles.svg", (720, 1280)),
    "bg/bg02": ("scenery/clouds.svg", (827, 223)),
    "bg/bg03": ("scenery/lane-side.svg", (800, 1680)),
    "bg/bg05": ("scenery/lane-lower.svg", (960, 1900)),
    "bg/bg06": ("scenery/lane-upper.svg", (960, 720)),
    "bg/bg07": ("screens/title-sky.svg", (960, 860)),
    "bg/bg08": ("screens/title-roof.svg", (960, 2400)),
    "bg/bg10": ("screens/result-moon.svg", (960, 440)),
    "bg/bg11": ("screens/result-ribbon.svg", (620, 240)),
    "bg/bg12": ("scenery/ledge.svg", (1280, 50)),
    "bg/bg14": ("scenery/lane-belt.svg", (960, 1900)),
    "play/box0": ("props/chimney.svg", (43, 75)),
    "play/box1": ("props/crate.svg", (64, 75)),
    "play/money0": ("props/coin.svg", (36, 36)),
}

# Pictures that are another one turned or mirrored.
TURNED = {
    "bg/bg04": ("scenery/lane-side.svg", (800, 1680), {"flip": True}),
    "bg/bg13": ("scenery/ledge.svg", (50, 1280), {"rotate": 90}),
    "play/arrow0": ("props/arrow.svg", (150, 150), {"rotate": -90}),
    "play/arrow1": ("props/arrow.svg", (150, 150), {"rotate": 90}),
    "play/arrow2": ("props/arrow.svg", (150, 150), {"flip": True}),
    "play/arrow3": ("props/arrow.svg", (150, 150), {}),
}

SMALL_BUTTONS = ("rank", "soundon", "soundoff", "replay", "exit", "share_g")
BUTTONS = {"play": (172, 184), **dict.fromkeys(SMALL_BUTTONS, (120, 130))}


def frames(cat):
    for index, pose in enumerate(poses.RUN + poses.JUMP + poses.TUMBLE):
        lead = RUNNING_LEAD if index < len(poses.RUN) else 0
        figure = poses.strike(cat, pose)
        yield index, Drawing.of(FRAME, figure.at(FRAME[0] / 2 + lead, FRAME[1] / 2))


def peeking(cat, x, edge, scale, eyes="keen", mouth="grin"):
    """Two fragments: the head that goes behind an edge, and the paws that go over it."""
    body = ("tail", "far-side", "sack", "near-side", "torso", "near-sleeve")
    head = cat.posed({**dict.fromkeys(body, HIDE), **poses.face(eyes, mouth),
                      "head": "translate(0 -81) rotate(-4)"})
    paws = "".join(
        f'<g transform="translate({x + side * 40 * scale:g} {edge}) scale({scale})" stroke="{INK}" '
        f'stroke-linecap="round"><ellipse rx="12" ry="9" fill="{CREAM}" stroke-width="3.5"/>'
        '<path d="M-4 2v6M4 2v6" stroke-width="2"/></g>' for side in (-1, 1))
    return head.at(x, edge - 26 * scale, scale), paws


def title(cat, name):
    head, paws = peeking(cat, 392, 227, 2.1)
    tilt = '<g transform="rotate(-5 390 300)">{}</g>'.format
    words = kit.wordmark(name, 390, 368, 760, GOLD, RED)
    return Drawing.of((780, 680), tilt(head), words, tilt(paws))


def dialog(cat):
    head, paws = peeking(cat, 280, 135, 1.45)
    return Drawing.of((560, 580), head, kit.panel((560, 296), VIOLET, NIGHT).at(280, 278), paws)


def board_of_records(m, cat):
    """The result screen's roof, with the board on which the best score and the plays stand."""
    slots = "".join(f'<rect x="365" y="{y - 27}" width="230" height="54" rx="27" fill="#1e1b4d"/>'
                    for y in (785, 950))
    bulbs = "".join(f'<circle cx="{x}" cy="840" r="4" fill="{VIOLET}"/>'
                    for x in range(380, 581, 25))
    return Drawing.of((960, 1720), m.svg("screens/result-roof.svg").at(480, 860),
                      kit.panel((340, 356), VIOLET, NIGHT).at(480, 850), slots, bulbs,
                      poses.strike(cat, poses.PROUD).at(728, 986, 1.28, flip=True))


def help_card(m, cat, touch, pose, boxes, leap):
    """A jump of `leap` (half length, height) over `boxes`, above the touch that makes it."""
    reach, height = leap
    return Drawing.of(
        (204, 232),
        f'<rect x="2" y="2" width="200" height="228" rx="20" fill="{DUSK}"/>',
        '<path d="M2 136h200v74q0 20-20 20H22q-20 0-20-20z" fill="#3a3a86"/>',
        f'<path d="M2 139h200" stroke="{INK}" stroke-width="10"/>',
        '<path d="M2 139h200" stroke="#d5d0f7" stroke-width="5"/>',
        f'<path d="M{102 - reach} 128q{reach} {-2 * height} {2 * reach} 0" fill="none" '
        f'stroke="{CREAM}" stroke-width="4.5" stroke-linecap="round" stroke-dasharray="0 10"/>',
        *(m.svg(f"props/{name}.svg").at(x, 118, 0.45) for name, x in boxes),
        poses.strike(cat, pose).at(102, 114 - height, 0.52),
        m.svg("props/finger.svg").posed({touch: SHOW}).at(102, 187, 0.7),
        f'<rect x="2" y="2" width="200" height="228" rx="20" fill="none" stroke="{INK}" '
        'stroke-width="4"/>')


def hung(drawing):
    """A picture of the start hint, drawn HINT_DROP lower than the point on which it is centred."""
    width, height = drawing.size
    return drawing.cropped(0, -2 * HINT_DROP, width, height + 2 * HINT_DROP)


def help_label(text, colour):
    touch, jump = text.split("\n")
    return Drawing.of((204, 120), kit.lettering(touch, 102, 66, 38, colour, width=200),
                      kit.lettering(jump, 102, 104, 23, CREAM, width=200, outline=None))


def describe(m):
    m.root = "Texture/ZupRun"
    cat = m.svg("thief.svg")

    for name, (source, size) in PICTURES.items():
        m.picture(name, source, size)
    for name, (source, size, turn) in TURNED.items():
        m.picture(name, Drawing.of(size, m.svg(source).at(size[0] / 2, size[1] / 2, **turn)), size)
    for index, frame in frames(cat):
        m.picture(f"thief/thief{index:02}", frame, FRAME)
    m.never_shown("play/adon", "play/ad2", "play/adbox")

    card = kit.panel((490, 388), VIOLET, NIGHT).cropped(0, -32, 490, 420)
    tap = help_card(m, cat, "tap", poses.JUMP[2], [("chimney", 102)], (48, 52))
    hold = help_card(m, cat, "hold", poses.JUMP[3], [("crate", 80), ("chimney", 126)], (88, 66))
    for name, drawing in (("help0", card), ("help1", tap), ("help2", hold)):
        m.picture(f"play/{name}", hung(drawing), hung(drawing).size)
    label_size = (204, 120 + 2 * HINT_DROP)
    m.localised("tap2", TAP, lambda text: hung(help_label(text, GOLD)), label_size)
    m.localised("hold", HOLD, lambda text: hung(help_label(text, "#4fe6b8")), label_size)

    m.localised("zuprun", NAME, lambda name: title(cat, name), (780, 680))
    m.picture("menu/popup0", dialog(cat), (560, 580))
    m.picture("menu/result0", board_of_records(m, cat), (960, 1720))
    m.label("best", kit.BEST, (260, 56), GOLD)
    m.label("played", kit.PLAYED, (260, 52), "#4fe6b8")
    m.label("exit", kit.QUIT, (470, 62))
    kit.menu_buttons(m, BUTTONS, main=GOLD, plain=MINT)
    kit.answer_buttons(m, (129, 63))
    m.digits("w_66x94")
    m.digits("w_24x34", point=True)
