"""The pictures that are put together from the rigs, the props and lettering."""

from pathlib import Path

from zupassets import kit
from zupassets.drawing import HIDE, SHOW, Drawing

CHEESE, BERRY, TEAL = "#ffd04f", "#f0505c", "#35bdb0"
WOOD, PLUM, CREAM = "#c9814a", "#54306e", "#fff6e4"

# The hero's cream twin, who waves from the chooser. In the games both mice wear the hero's colours.
TWIN = {"#b7b4dc": "#f7e6cf", "#8e89bd": "#d9b99c", "#dddbf4": "#fffaf0", "#f4f0fb": "#fffdf8",
        "#f0505c": TEAL, "#c23452": "#238c94"}

WAVING = {"arm-right": "rotate(-112)", "arm-left": "rotate(-40)", "head": "rotate(-6 0 200)"}
PEEKING = {part: HIDE for part in
           ("tail", "body", "foot-left", "foot-right", "arm-left", "arm-right", "scarf")}
CHEERING = {"eyes-open": HIDE, "eyes-happy": SHOW, "head": "rotate(7 0 200)",
            "arm-right": "rotate(-112)", "arm-left": "rotate(-100)",
            "foot-right": "rotate(-24 20 350)", "tail": "translate(0 14)"}
DAZED = {"eyes-open": HIDE, "eyes-dizzy": SHOW, "mouth-smile": HIDE, "mouth-wobble": SHOW,
         "head": "translate(0 14) rotate(-11 0 200)", "scarf": "translate(0 10)",
         "ear-right": "rotate(22 20 130)", "arm-right": "translate(0 14) rotate(-38)",
         "arm-left": "translate(0 14) rotate(-38)", "foot-right": "rotate(-52 30 340)",
         "foot-left": "scale(-1 1) rotate(-52 30 340)", "tail": "rotate(24 52 322)"}


def _stride(side):
    """The runner with the fore paw of one side (1 right, -1 left) and the other hind paw ahead."""
    near, far = ("right", "left") if side > 0 else ("left", "right")
    tail = {"d": f"M0 74q{15 * side} 10 {5 * side} 23t{7 * side} 22"}
    return {"head": f"rotate({-5 * side} 0 20)", "rump": f"rotate({5 * side} 0 24)",
            "tail": f"rotate({5 * side} 0 24)", "tail-edge": tail, "tail-skin": tail,
            f"fore-{near}": f"translate({26 * side} 41) rotate({38 * side})",
            f"fore-{far}": f"translate({-23 * side} 48) rotate({-105 * side})",
            f"hind-{near}": f"translate({17 * side} 77) rotate({152 * side})",
            f"hind-{far}": f"translate({-26 * side} 64) rotate({-55 * side})"}


WALK = [_stride(-1), {}, _stride(1)]

# Scale of the flash, the dust, the crumbs and the stars in each frame. The last frame stays.
BURST = [(0.55, 0, 0, 0), (1.05, 0.7, 0.8, 0), (0.9, 1.05, 1.05, 0.9), (0.72, 1.2, 1.15, 1.05),
         (0.62, 0, 0.85, 0.85)]


def art(name):
    return Drawing.load(Path(__file__).parent / f"{name}.svg")


def around(size, *fragments):
    """A picture whose fragments are placed from its centre, which is the point the game draws at."""
    return Drawing.of(size, f'<g transform="translate({size[0] / 2} {size[1] / 2})">',
                      *fragments, "</g>")


def shadow(x, y, width):
    return (f'<ellipse cx="{x}" cy="{y}" rx="{width / 2}" ry="{width / 14:.1f}" '
            f'fill="{kit.INK}" opacity="0.28"/>')


def sparkle(x, y, size, colour=kit.WHITE):
    return (f'<path transform="translate({x} {y}) scale({size / 10})" fill="{colour}" '
            'd="M0-10Q1.5-1.5 10 0 1.5 1.5 0 10-1.5 1.5-10 0-1.5-1.5 0-10z"/>')


def peeking(x, edge, scale, gaze=0):
    """Two fragments: a head that looks over an edge from behind, and its paws in front."""
    head = art("hero").posed({**PEEKING, "pupils": f"translate({gaze} 2)",
                              "head": f"rotate({gaze * 1.5} 0 200)"})
    paws = "".join(
        f'<path transform="translate({x + side * 74 * scale:g} {edge})" fill="#ffa9ba" '
        f'stroke="{kit.INK}" stroke-width="3.2" stroke-linecap="round" stroke-linejoin="round" '
        'd="M-15 2q0-13 15-13t15 13q0 8-15 8t-15-8zM-5 2v7M5 2v7"/>' for side in (-1, 1))
    return head.at(x, edge - 17 * scale, scale), paws


def burst(frame, wall, turn, size):
    """One frame of a crash against a wall whose edge lies at `wall` from the picture's centre."""
    pose = {part: f"scale({scale})" if scale else HIDE
            for part, scale in zip(("flash", "dust", "crumbs", "stars"), BURST[frame])}
    return around(size, art("burst").posed(pose).at(*wall, rotate=turn))


def item(size):
    return around(size, f'<circle r="39" fill="{kit.WHITE}" opacity="0.3"/>',
                  f'<circle r="32" fill="{kit.WHITE}" opacity="0.5"/>', shadow(2, 33, 44),
                  art("props/strawberry").at(0, -2, 0.86, rotate=10),
                  sparkle(-30, -30, 10), sparkle(33, 20, 7))


def no_ads_badge(size):
    ring = f'<circle r="24" fill="{kit.WHITE}" stroke="{kit.INK}" stroke-width="11"/>'
    return around(size, ring, kit.lettering("AD", 0, 0, 25, kit.INK, outline=None),
                  f'<path d="M-17-17 17 17" stroke="{BERRY}" stroke-width="4"/>',
                  f'<circle r="24" fill="none" stroke="{BERRY}" stroke-width="5.5"/>')


def score_box(size):
    return around(size, kit.slab(-84, -27, 168, 59, PLUM, 26, lip=6),
                  art("props/wedge").at(-84, -1, 0.44, rotate=-10))


def drag_hint(text, size):
    """Raised well above the picture's centre, where the two-finger game's mice stand."""
    y = -128
    return around(size, kit.slab(-140, y - 34, 280, 72, PLUM, 34, lip=7),
                  kit.icon("left", -108, y - 2, 32, CHEESE), kit.icon("right", 108, y - 2, 32, CHEESE),
                  kit.lettering(text, 0, y, 36, width=170, lip=False))


def title(name, size):
    """The sign, with the twins behind it and their picnic far below.

    That is all of the two-finger menu. The one-finger menu hangs the sign lower, and covers the
    twins with its doorway and the picnic with its tablecloth.
    """
    width = 440 if len(name) > 2 else 392  # a short name is set taller
    heads, paws = zip(peeking(-178, -134, 0.7, gaze=4), peeking(178, -134, 0.7, gaze=-4))
    runner = art("runner")
    return around(size, *heads, kit.panel((600, 232), WOOD, PLUM, 44).at(0, -20), *paws,
                  art("props/wedge").at(-232, -72, 0.46, rotate=-14),
                  art("props/strawberry").at(236, -72, 0.62, rotate=16),
                  kit.wordmark(name, 0, -22, width, CHEESE, BERRY),
                  art("picnic").at(0, 752),
                  runner.posed(WALK[0]).at(-196, 742, 1.15, rotate=52),
                  runner.posed(WALK[2]).at(196, 742, 1.15, rotate=-52))


def doorway(size):
    """The hero above the sign of the one-finger menu, and a raid below its buttons."""
    cracker = art("props/cracker")
    return around(size, art("doorway").at(0, -150), shadow(0, 50, 190),
                  art("hero").posed(WAVING).at(-6, -112, 0.94),
                  art("props/wedge").at(140, -132, 0.72, rotate=14),
                  sparkle(196, -190, 13, CREAM), sparkle(212, -160, 7, CREAM),
                  cracker.at(262, 610, 0.72), cracker.at(208, 676, 0.6, rotate=20),
                  art("props/strawberry").at(288, 686, 0.8, rotate=18), art("tracks").at(-20, 690),
                  art("runner").posed(WALK[0]).at(112, 704, 1.1, rotate=78),
                  shadow(-246, 620, 110), art("props/grapes").at(-252, 580, 0.8),
                  art("tablecloth").at(0, 958))


def results_wall(size):
    return around(size, art("pantry").at(-120, -205))


def dazed(size):
    star = art("props/star")
    return around(size, art("perch").at(0, 84), shadow(0, 72, 150),
                  art("props/wedge").at(-112, 40, 0.56),
                  art("hero").posed(DAZED).at(6, -14, 0.55),
                  star.at(-104, -64, 0.8, -15), star.at(104, -72, 0.7, 20), star.at(128, -28, 0.5))


def cheering(size):
    return around(size, art("perch").at(0, 124), shadow(0, 112, 260),
                  art("props/wheel").at(0, 62, 0.8),
                  art("hero").posed(CHEERING).at(0, -92, 0.74),
                  art("props/wedge").at(-116, 82, 0.54), art("props/strawberry").at(118, 86, 0.66, 14),
                  *(art("props/star").at(*place) for place in
                    [(-134, -90, 0.9, -15), (140, -110, 0.8, 20), (-4, -232, 0.7, 8)]),
                  sparkle(-126, -10, 12, CHEESE), sparkle(146, -20, 10, CHEESE),
                  sparkle(-130, -206, 9, CREAM), sparkle(136, -212, 12, CREAM))


def dialog(size):
    """Holds the text at y -56, the two answers at y 70 and Ok at y 150.

    The mouse climbs in over the bottom rail, below the answers, so that nothing stands above the
    frame: the two-finger menu's sign ends just over it, and the one-finger menu's hero stands
    there.
    """
    sill = 226  # the top of the bottom rail
    head, paws = peeking(158, sill, 0.52, gaze=-5)
    behind_rail = (f'<clipPath id="above-sill"><rect x="-310" y="-300" width="620" '
                   f'height="{300 + sill - 2}"/></clipPath>')
    return around(size, behind_rail, kit.panel((580, 400), WOOD, CREAM, 44).at(0, 54),
                  f'<g clip-path="url(#above-sill)">{head}</g>', paws,
                  f'<g opacity="0.45">{art("tracks").at(-40, 196, 0.6)}</g>',
                  art("props/wedge").at(-236, 206, 0.8, rotate=-4),
                  art("props/strawberry").at(-166, 232, 0.56, rotate=18),
                  art("props/grapes").at(262, 236, 0.62, flip=True))


def quit_question(text, size):
    """The game draws it 30 units left of the dialog's middle."""
    return around(size, kit.lettering(text, 30, 0, 44, kit.INK, width=470, outline=None))
