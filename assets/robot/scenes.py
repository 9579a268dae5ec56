"""The pictures that are put together from several drawings: title, panels and the upper belt."""

import re
from pathlib import Path

from zupassets import kit
from zupassets.drawing import Drawing

from .robots import BOX, CONE, DOME, gesture, only

STEEL = "#5d6fa8"
VIOLET = "#a678ec"
BRASS = "#ffc247"
PAPER = "#fff8e6"
DISPLAY = "#30405c"


def _svg(name):
    return Drawing.load(Path(__file__).parent / f"{name}.svg")


def _distant(drawing):
    """Hazed into the hall's colour, so that it never competes with a robot in play."""
    colours = set(re.findall(r"#[0-9a-f]{6}\b", drawing.text()))
    return drawing.recoloured({**{colour: kit.mix(colour, "#5cada9", 0.3) for colour in colours},
                               kit.INK: "#235d6b"})


def _shadow(x, y, radius):
    return (f'<ellipse cx="{x}" cy="{y}" rx="{radius}" ry="{radius * 0.17:g}" '
            f'fill="{kit.INK}" opacity="0.25"/>')


def _standing(toy, x, y, scale=1, flip=False):
    return (_shadow(x, y - 2, 46 * scale)
            + _svg(f"toys/{toy}").at(x, y - 48 * scale, scale, flip=flip))


def _large(robot, scale):
    """The robot with its lines thinned, so that they keep the family's weight at `scale`."""
    thin = (1 + 1 / scale) / 2
    return Drawing.of(robot.size, re.sub(
        r'stroke-width="(4|3\.5)"', lambda m: f'stroke-width="{float(m[1]) * thin:.2f}"',
        robot.text()))


def _robot(robot, x, feet, scale, rotate=0):
    return _large(robot, scale).at(x, feet - 87 * scale, scale, rotate)


def _nuts(*points):
    return "".join(_svg("screens/nut").at(x, y, 0.75, x + y) for x, y in points)


def _peeking(rig, x, y, scale, tilt=0):
    """A robot behind an edge at `y`, with only its head and shoulders above it."""
    return _large(only(gesture(rig, tilt=tilt), "head", "body"), scale).at(x, y + 36 * scale, scale)


def _hands(x, y, reach, scale=1):
    """The fingers of a peeking robot, over the edge."""
    fingers = _svg("screens/fingers")
    return fingers.at(x - reach, y + 4, scale, -8) + fingers.at(x + reach, y + 4, scale, 8)


def _chain(x, top, bottom):
    link = _svg("screens/chain-link")
    return "".join(link.at(x, y) for y in range(bottom, top - 52, -52))


def _conveyor(top):
    """The games' conveyor across a picture 960 wide."""
    belt = _svg("factory/conveyor")
    end, inner = _svg("factory/end-roller"), _svg("factory/roller")
    rollers = ((end if x in (165, 795) else inner).at(x, top + 44) for x in range(-15, 1000, 90))
    return "".join([belt.at(310, top + 112.5), belt.at(650, top + 112.5), *rollers])


def _rod(x1, y1, x2, y2, width=8):
    line = f'<path d="M{x1} {y1}L{x2} {y2}" stroke-linecap="round"'
    return (f'{line} stroke="{kit.INK}" stroke-width="{width + 2 * kit.LINE}"/>'
            f'{line} stroke="#b9c4da" stroke-width="{width}"/>')


def upper_belt():
    toys = {"gift": 40, "train": 160, "teddy": 272, "duck": 688, "blocks": 800, "ball": 920}
    return Drawing.of(
        (960, 382), _svg("factory/upper-belt").at(480, 191),
        *(_distant(_svg(f"toys/{toy}")).at(x, 176, 0.85) for toy, x in toys.items()),
        _svg("factory/clipboard").at(480, 191))


def title(name):
    """A sign on chains that reach the top of the tallest screen."""
    gear = _svg("factory/gear")
    y = 476
    return Drawing.of(
        (720, 900),
        gear.at(80, y - 78, 1.1, 8), gear.at(654, y + 40, 0.9, 14),
        _chain(240, 0, y - 110), _chain(480, 0, y - 110),
        _peeking(BOX, 576, y - 98, 1.35, 7),
        kit.panel((620, 200), VIOLET, DISPLAY, 44, 16).at(360, y),
        _hands(576, y - 96, 60, 1.15),
        _nuts((92, y - 58), (92, y + 50), (628, y + 50), (628, y - 58)),
        kit.wordmark(name, 360, y - 38, 510, BRASS, "#ff6248"))


def showcase():
    """Behind the menu's model, which stands at the centre. The buttons sit on the conveyor."""
    x, y = 480, 700
    belt = y + 190
    return Drawing.of(
        (960, 1400),
        f'<rect y="{belt + 210}" width="960" height="22" fill="{kit.INK}" opacity="0.2"/>',
        _conveyor(belt - 8),
        _svg("toys/gift").at(x - 420, belt - 48), _svg("toys/teddy").at(x + 420, belt - 48),
        _svg("screens/showcase").at(x, y),
        _robot(gesture(DOME, left=3, right=3, tilt=-6, face="passed"), x - 258, belt, 1.3),
        _robot(gesture(CONE, left=3, right=3, tilt=7, face="passed"), x + 258, belt, 1.3),
        _shadow(x - 262, y + 616, 96), _svg("toys/teddy").at(x - 290, y + 480, 0.95, -8),
        _svg("toys/ball").at(x - 226, y + 492, 0.8), _svg("toys/crate").at(x - 262, y + 562),
        _standing("duck", x - 140, y + 640, 0.8, flip=True),
        _standing("blocks", x + 286, y + 580, 1.15), _standing("train", x + 180, y + 636, 1.05))


def score_plate():
    """Holds up to three large digits at its centre: the countdown, and the result's score."""
    gear = _svg("factory/gear")
    return Drawing.of(
        (600, 460),
        gear.at(92, 260, 1.05, 10), gear.at(508, 206, 1.05, 24), gear.at(520, 302, 0.6, 4),
        gear.at(86, 166, 0.55, 0),
        _peeking(CONE, 300, 118, 1.4, 5),
        kit.panel((410, 236), VIOLET, DISPLAY, 44, 16).at(300, 234),
        _hands(300, 118, 70, 1.1),
        _nuts((132, 154), (468, 154), (132, 304), (468, 304)))


def result_desk():
    """The result's lower half. Measured from the screen's centre, the buttons are at y = -120,
    the labels at 90 and 230 and their numbers at 140 and 280; the picture's centre is at 243."""
    x, y = 480, 560 - 243

    def read_out(top):
        return (f'<rect x="{x - 80}" y="{top}" width="160" height="48" rx="14" fill="{DISPLAY}" '
                f'stroke="{kit.INK}" stroke-width="{kit.LINE}"/>')

    def stand(centre):
        return (_rod(centre, y - 270, centre, y + 386, 14)
                + kit.slab(centre - 26, y - 290, 52, 26, STEEL, 8, 4)
                + kit.slab(centre - 34, y + 378, 68, 24, STEEL, 10, 4))

    return Drawing.of(
        (960, 1120),
        _shadow(x, y + 396, 170), stand(x - 105), stand(x + 105),
        _svg("screens/stage").at(x, y - 44),
        _svg("toys/train").at(x - 410, y - 122), _svg("toys/teddy").at(x + 410, y - 122),
        kit.panel((310, 326), VIOLET, PAPER, 40, 16).at(x, y + 192),
        read_out(y + 116), read_out(y + 256),
        f'<path d="M{x - 112} {y + 189}h226" stroke="#e6d3b0" stroke-width="4" '
        'stroke-linecap="round" stroke-dasharray="2 12"/>',
        _shadow(x - 246, y + 432, 76), _shadow(x + 246, y + 432, 76),
        _robot(gesture(DOME, left=4, right=138, tilt=-7, face="passed"), x - 246, y + 432, 1.4),
        _robot(gesture(BOX, left=138, right=4, tilt=6, face="passed"), x + 246, y + 432, 1.4),
        _standing("gift", x - 60, y + 500, 0.85), _standing("duck", x + 56, y + 506, 0.8))


def dialog():
    """Holds black text from y = -120 to -20 and buttons down to 82, measured from the centre."""
    return Drawing.of(
        (620, 520),
        _svg("factory/gear").at(52, 356, 0.8, 12), _svg("screens/wrench").at(552, 112, 1, 35),
        _peeking(DOME, 190, 104, 1.25, -6),
        kit.panel((548, 292), VIOLET, PAPER, 40, 16).at(310, 248),
        _hands(190, 104, 66), _nuts((74, 346), (546, 346)))


def pause_sign(heading, hint):
    return Drawing.of(
        (520, 380),
        _peeking(BOX, 260, 122, 1.35, -6),
        kit.panel((440, 196), VIOLET, DISPLAY, 40, 14).at(260, 217),
        _hands(260, 120, 76, 1.1),
        kit.icon("pause", 108, 186, 56, BRASS), kit.lettering(heading, 296, 188, 62, width=300),
        kit.lettering(hint, 260, 266, 28, PAPER, width=380, outline=None))
