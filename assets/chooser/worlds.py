"""Each game as a strip of its own world, 500 x 100, and the card that frames it.

The hero stands at the left and the props at the right, so a narrower card is the strip cut short.
"""

from dataclasses import dataclass, replace

from bird import manifest as bird
from diet import manifest as diet
from doppel import manifest as doppel
from doppel import scenes as mice
from robot import manifest as robot
from robot import scenes as factory
from robot.robots import BOX, CONE, DOME, only
from run import manifest as run
from run import poses as cat_poses
from soldier import manifest as soldier
from tile import manifest as tile
from tile import scenes as hall
from zupassets import kit
from zupassets.drawing import Drawing

from . import cast
from .cast import art, inked, ornament

HEIGHT = 100
_TOP = 8  # the frame starts lower than the picture, so that the hero can rise above it


@dataclass(frozen=True)
class World:
    name: kit.Words
    ink: str  # the colour of the name
    rim: str
    scenery: str
    hero: str
    props: str = ""


def _fill(colour, opacity=1):
    return f'<rect width="500" height="{HEIGHT}" fill="{colour}" opacity="{opacity}"/>'


def _panorama(name, row, scale, left=0):
    """A background with its `row` along the strip's middle. Mirrored copies fill the width."""
    drawing = art(name)
    width, y = round(drawing.size[0] * scale) - 1, HEIGHT / 2 + (drawing.size[1] / 2 - row) * scale
    return "".join(drawing.at(x + width / 2, y, scale, flip=index % 2 == 1)
                   for index, x in enumerate(range(left, 500, width)))


def _glow(colour, strength=1):
    return "".join(f'<circle cx="78" cy="58" r="{radius}" fill="{colour}" '
                   f'opacity="{opacity * strength:g}"/>'
                   for radius, opacity in ((86, 0.14), (70, 0.2), (54, 0.34)))


def piano():
    rows = (("ivory", "played", "ivory", "ivory"), ("ivory", "ivory", "ebony", "ivory"),
            ("ivory", "ebony", "ivory", "ivory"))
    keys = "".join(art(f"tile/key-{kind}").at(424 + 22.5 * column, 20 + 40 * row, 0.126)
                   for row, kinds in enumerate(rows) for column, kind in enumerate(kinds))
    return World(
        tile.TITLE, hall.GOLD, hall.GOLD,
        scenery="".join(art("tile/skirt").at(x, 20, 0.5) for x in range(45, 540, 90))
        + _glow("#c9ecff", 2),
        hero=inked(cast.maestro().at(78, 55, 0.22)),
        props=f'<g transform="rotate(12 458 53)">{inked(keys)}</g>'
        + ornament("quaver", hall.PINK).at(168, 38, 0.32, -14)
        + ornament("pair", hall.SKY).at(385, 68, 0.3, 12)
        + ornament("sparkle", hall.IVORY).at(392, 32, 0.18))


def maze():
    floor = "".join(art("doppel/floor").at(x, 101, 0.32, 90) for x in range(60, 560, 135))
    return World(
        doppel.NAME, mice.CHEESE, mice.BERRY,
        scenery=art("doppel/props/bricks").at(250, 50, 0.45) + _fill("#8a4fa0", 0.3)
        + _glow("#ffb8e0") + floor,
        hero=inked(cast.mouse().at(78, 64, 0.32)),
        props=inked(art("doppel/props/jam").at(466, 52, 0.42),
                    art("doppel/props/wedge").at(434, 64, 0.4),
                    art("doppel/props/strawberry").at(472, 74, 0.3, 16)))


def twin_maze():
    return replace(maze(), rim=mice.TEAL, hero=inked(cast.twin(mice.CHEERING).at(100, 66, 0.25))
                   + inked(cast.mouse({}).at(50, 66, 0.26)))


def harbour():
    pipe = art("bird/pipe")
    return World(
        bird.NAME, bird.GOLD, bird.TEAL,
        scenery=_panorama("bird/harbour", 716, 0.3, -150) + _fill("#2fb4ff", 0.1),
        hero=inked(cast.swallow().at(76, 50, 0.28, -8)),
        props=inked(pipe.at(410, 166, 0.26), pipe.at(410, -66, 0.26, 180)))


def inspection():
    def verdict(name, colour, x, y, turn):
        return kit.button(name, (80, 84), colour).at(x, y, 0.52, turn)

    return World(
        robot.TITLE, factory.BRASS, factory.VIOLET,
        scenery=_panorama("robot/factory/hall", 290, 0.24) + _fill("#1f7b80", 0.5)
        + _glow("#d9fff0", 1.4),
        hero=cast.robot(BOX, left=8, right=120, tilt=-5).at(68, 79, 0.64),
        props=verdict("cross", robot.RED, 464, 64, 8) + verdict("tick", robot.GREEN, 424, 44, -8))


def assembly():
    """A robot of odd parts, coming together on squared paper."""
    def part(rig, groups, *place):
        return only(rig, *groups.split()).at(*place)

    grid = "".join(f"M{x} 0v100" for x in range(10, 500, 16))
    grid += "".join(f"M0 {y}h500" for y in range(4, 100, 16))
    return World(
        robot.TITLE, kit.WHITE, "#ff6248",
        scenery=_fill("#ffb347") + _glow(factory.PAPER, 2)
        + f'<path d="{grid}" stroke="{factory.PAPER}" opacity="0.4"/>',
        hero=f'<path d="M76 40v24M46 64l14 4M106 64l-14 4" stroke="{kit.INK}" stroke-width="2.5" '
        'stroke-dasharray="3 2.5"/>' + part(BOX, "body face", 76, 78, 0.56)
        + part(DOME, "head", 71, 70, 0.58, 7) + part(CONE, "left-arm", 44, 80, 0.56, 62)
        + part(DOME, "right-arm", 106, 82, 0.56, -62),
        props=art("robot/factory/gear").at(482, 82, 0.5)
        + art("robot/screens/wrench").at(462, 48, 0.48, 32) + part(CONE, "head", 432, 106, 0.6, -10))


def farm():
    def item(name, *place):
        return art(f"diet/items/{name}").at(*place)

    return World(
        diet.TITLE, diet.PINK, diet.PINK,
        scenery=_panorama("diet/scenery/meadow-back", 720, 0.3, -150)
        + _panorama("diet/scenery/meadow-front", 720, 0.3, -150),
        hero=inked(cast.pig().at(80, 68, 0.39)),
        props=item("cone", 410, 48, 0.9, -18) + item("cupcake", 460, 56, 0.95, 12))


def checkpoint():
    return World(
        soldier.TITLE, soldier.GOLD, soldier.BLUE,
        scenery=_panorama("soldier/background", 190, 0.36, -10) + _glow("#ffd9a0", 1.4),
        hero=inked(cast.soldier().at(76, 68, 0.31)),
        props=inked(cast.pale_soldier().at(446, 64, 0.28)))


def rooftops():
    slates = "".join(art("run/scenery/slates").at(x, 104, 0.4) for x in range(38, 540, 76))
    return World(
        run.NAME, run.GOLD, run.VIOLET,
        scenery=_panorama("run/scenery/night", 690, 0.26, -60)
        + art("run/scenery/moon").at(84, 56, 0.56)
        + slates + f'<path d="M0 80h500" stroke="{kit.INK}" stroke-width="3"/>',
        hero=cast.cat(cat_poses.JUMP[3]).at(78, 52, 0.66),
        props=art("run/props/chimney").at(466, 58, 0.62)
        + "".join(art("run/props/coin").at(x, y, 0.62) for x, y in ((426, 60), (436, 33))))


def long_run():
    return replace(rooftops(), rim=run.MINT,
                   hero=cast.cat(cat_poses.RUN[2]).at(58, 42, 0.54)
                   + art("run/props/crate").at(112, 66, 0.42))


def card(world, width, *lettering, props=True):
    """The world in a raised frame, with `lettering` over it."""
    left, top, right, bottom = 8, _TOP + 7, width - 8, HEIGHT - 12
    window = f'x="{left}" y="{top}" width="{right - left}" height="{bottom - top}" rx="18"'
    return Drawing.of(
        (width, HEIGHT),
        kit.slab(0, _TOP, width, HEIGHT - _TOP, world.rim, 24, lip=5),
        f'<clipPath id="window"><rect {window}/></clipPath>',
        f'<clipPath id="open-top"><rect {window}/><rect width="{width}" height="64"/></clipPath>',
        f'<g clip-path="url(#window)">{world.scenery}{world.props if props else ""}</g>',
        f'<rect {window} fill="none" stroke="{kit.INK}" stroke-width="2.5"/>',
        f'<g clip-path="url(#open-top)">{world.hero}</g>', *lettering)
