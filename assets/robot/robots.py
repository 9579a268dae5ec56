"""Takes the three robot rigs apart into the pictures that the games put together again."""

from pathlib import Path

from zupassets import kit
from zupassets.drawing import HIDE, SHOW, Drawing

BOX, DOME, CONE = MODELS = [Drawing.load(Path(__file__).parent / f"robots/{name}.svg")
                            for name in ("box", "dome", "cone")]
_CARDS = ["#ffd9c7", "#cfe7ff", "#fff0b3"]  # each model's row of part buttons

_GROUPS = ("body", "head", "left-arm", "right-arm", "left-leg", "right-leg", "face")
_FEET = 88  # below the body's centre

# The pictures of a model in the games' order: the rig's group, the face, where the games put the
# picture's centre relative to the body's, and its size.
PICTURES = [
    ("body", "normal", (0, 0), (96, 196)),
    ("head", "normal", (0, -67), (100, 104)),
    ("left-arm", "normal", (-44, 6), (52, 92)),
    ("right-arm", "normal", (44, 6), (52, 92)),
    ("left-leg", "normal", (-16, 55), (40, 68)),
    ("face", "normal", (0, -2), (52, 44)),
    ("face", "passed", (0, -2), (52, 44)),
    ("face", "rejected", (0, -2), (52, 44)),
]

# The part buttons: the part's group, the point of the rig at the button's centre, and the scale.
BUTTONS = [
    ("head", (0, -78), 1.06),
    ("left-arm", (-18, 6), 0.98),
    ("right-arm", (18, 6), 0.98),
    ("left-leg", (-16, 61), 1.5),
]
BUTTON_SIZE = (120, 120)


def _face(name):
    return {face: SHOW if face == name else HIDE for face in ("normal", "passed", "rejected")}


def only(rig, *groups):
    return rig.posed({group: HIDE for group in _GROUPS if group not in groups})


def picture(rig, group, face, centre, size):
    (x, y), (width, height) = centre, size
    part = only(rig.posed(_face(face)), group).at(width / 2 - x, height / 2 - y)
    # The body carries the shadow on the belt, so that one without legs is seen to hover.
    shadow = (f'<ellipse cx="{width / 2}" cy="{height / 2 + _FEET + 2}" rx="44" ry="5" '
              f'fill="{kit.INK}" opacity="0.35"/>')
    return Drawing.of(size, shadow if group == "body" else "", part)


def gesture(rig, left=0, right=0, tilt=0, face="normal"):
    """The robot with its arms raised and its head tilted by so many degrees."""
    return rig.posed({"left-arm": f"rotate({left} -46 -21)",
                      "right-arm": f"rotate({-right} 46 -21)",
                      "head": f"rotate({tilt} 0 -42)", **_face(face)})


def part_button(model, group, focus, scale):
    # An arm hangs on a ghost of the body, which tells the left one from the right.
    ghost = only(MODELS[model], "body", "face") if "arm" in group else only(MODELS[model])

    def placed(drawing):
        return drawing.at(60 - focus[0] * scale, 54 - focus[1] * scale, scale)

    return Drawing.of(
        BUTTON_SIZE,
        f'<rect x="2" y="6" width="116" height="114" rx="24" fill="{kit.INK}" opacity="0.28"/>',
        kit.slab(1, 1, 118, 114, _CARDS[model], 24),
        '<clipPath id="card"><rect x="5" y="5" width="110" height="100" rx="20"/></clipPath>',
        f'<g clip-path="url(#card)" opacity="0.24">{placed(ghost)}</g>',
        placed(only(MODELS[model], group)))
