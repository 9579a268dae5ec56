"""The cat burglar's poses, and how they bend the rig in thief.svg.

Places are in the rig's units: x forward and y down from the ground under the cat. Angles are
degrees clockwise. A pose says where the hips, feet and paws are; knees and elbows follow.
"""

import math
from dataclasses import dataclass, replace

from zupassets.drawing import HIDE, SHOW

SHIN, FOREARM = 20, 15  # both bones of a limb have the same length


@dataclass(frozen=True)
class Pose:
    hips: tuple
    lean: float
    feet: tuple  # near, then far: x, y and the angle of the sole
    paws: tuple  # near, then far: x and y from the shoulder
    nod: float = 0
    tail: float = 0
    bounce: float = 0  # how far the sack and the ears lag behind the body
    face: tuple = ("keen", "grin")
    extras: tuple = ()
    whole: str = ""  # a transform of the whole figure

    def other_foot(self):
        return replace(self, feet=self.feet[::-1], paws=self.paws[::-1])


_REACH = Pose((0, -41), 13, ((27, -13, -22), (-31, -31, 105)), ((-23, 10), (25, 4)),
              nod=1, tail=4, bounce=-4, extras=("shadow",))
_PASS = Pose((0, -36), 18, ((-3, -9, 0), (-13, -25, 75)), ((-3, 22), (15, 17)),
             nod=5, tail=-12, bounce=3, extras=("shadow",))
_PUSH = Pose((1, -45), 16, ((-25, -17, 48), (21, -27, 12)), ((26, 5), (-24, 8)),
             nod=-3, tail=-2, bounce=1, extras=("shadow", "dust"))
_STRIDE = [_REACH, _PASS, _PUSH]

RUN = _STRIDE + [pose.other_foot() for pose in _STRIDE]

JUMP = [
    # Taking off: a dip, then coiled.
    Pose((-3, -33), 20, ((7, -9, 0), (-14, -9, 0)), ((-16, 18), (-22, 12)), tail=8,
         extras=("shadow",)),
    Pose((-8, -25), 32, ((2, -9, 0), (-12, -9, 0)), ((-27, 3), (-26, -6)), nod=-8, tail=24,
         bounce=3, extras=("shadow", "dust"), whole="scale(1.06 0.94)"),
    # In the air: stretched on the way up, a split leap over the top, feet first coming down.
    Pose((-4, -46), 14, ((-26, -21, 84), (20, -36, 25)), ((-22, 18), (29, -7)), nod=-9, tail=-34,
         bounce=6, face=("keen", "cheer")),
    Pose((-2, -45), 20, ((35, -36, -28), (-39, -34, 125)), ((-28, 4), (29, 2)), nod=-2, tail=6,
         face=("keen", "cheer"), extras=("rush",)),
    Pose((0, -45), -2, ((17, -15, 12), (-5, -20, 38)), ((-28, -6), (29, -4)), nod=9, tail=-8,
         bounce=-8, face=("keen", "gasp")),
    # Landing: the touch, then the squash.
    Pose((-2, -34), 14, ((15, -9, 0), (-12, -9, 0)), ((16, 19), (26, 6)), nod=6, tail=10,
         bounce=-3, extras=("shadow",)),
    Pose((-6, -25), 30, ((10, -9, 0), (-19, -9, 0)), ((15, 27), (27, 19)), nod=6, tail=10,
         bounce=5, face=("happy", "grin"), extras=("shadow", "dust"), whole="scale(1.1 0.9)"),
]

# The last two lie 31 units above the picture's foot, since a fallen runner sinks by that much.
TUMBLE = [
    Pose((-8, -42), -10, ((22, -24, -55), (-14, -10, 10)), ((-27, -8), (28, -6)), nod=-10, tail=-30,
         bounce=-6, face=("shut", "gasp"), extras=("bang",)),
    Pose((0, -46), 38, ((-4, -15, 45), (-37, -52, 150)), ((25, 17), (29, 0)), nod=8, tail=18,
         bounce=-7, face=("wide", "gasp")),
    Pose((-24, -76), 74, ((-58, -60, 120), (-62, -84, 165)), ((24, 19), (10, 28)), nod=22,
         tail=38, bounce=-8, face=("wide", "gasp"), extras=("spill",)),
    Pose((0, -42), 24, ((24, -16, -10), (34, -30, -40)), ((22, 14), (26, 2)), nod=22, tail=-4,
         face=("shut", "gasp"), whole="translate(0 -2) rotate(170 6 -78)"),
    Pose((-22, -68), 104, ((-46, -96, 200), (-26, -104, 230)), ((-14, 18), (28, 20)), nod=24,
         tail=48, bounce=-9, face=("shut", "dazed"), extras=("spill",)),
    Pose((-26, -48), 84, ((-62, -42, 160), (-52, -66, 205)), ((10, 12), (-16, 10)), nod=10,
         tail=22, face=("dizzy", "dazed"), extras=("stars",)),
]

# For the result screen: holding up the night's takings.
PROUD = Pose((0, -43), -3, ((-11, -9, 0), (12, -9, 0)), ((-10, 19), (30, -2)), nod=-7, tail=-6,
             face=("happy", "cheer"), extras=("shadow",))


def _turned(origin, degrees, x, y):
    sin, cos = math.sin(math.radians(degrees)), math.cos(math.radians(degrees))
    return origin[0] + x * cos - y * sin, origin[1] + x * sin + y * cos


def _limb(root, end, bone, bend):
    """The centre line of a limb. `bend` is 1 for a joint that points forward, -1 for back."""
    dx, dy = end[0] - root[0], end[1] - root[1]
    span = math.hypot(dx, dy)
    out = bend * math.sqrt(max(bone ** 2 - span ** 2 / 4, 0)) / span
    joint = root[0] + dx / 2 + dy * out, root[1] + dy / 2 - dx * out
    return {"d": "M{:.1f} {:.1f}L{:.1f} {:.1f} {:.1f} {:.1f}".format(*root, *joint, *end)}


def _place(point, degrees=0):
    return f"translate({point[0]:.1f} {point[1]:.1f}) rotate({degrees:g})"


def face(eyes, mouth):
    return {"eyes-keen": HIDE, "mouth-grin": HIDE, f"eyes-{eyes}": SHOW, f"mouth-{mouth}": SHOW}


def strike(rig, pose):
    """The rig in that pose."""
    def on_body(x, y):
        return _turned(pose.hips, pose.lean, x, y)

    shoulder = on_body(0, -25)
    changes = {
        "figure": pose.whole,
        "rump": _place(pose.hips),
        "torso": _place(pose.hips, pose.lean),
        "head": _place(_turned(on_body(0, -36), (pose.lean + pose.nod) / 2, 2, -26), pose.nod),
        "near-ear": f"rotate({-pose.bounce:g} -20 -22)",
        "far-ear": f"rotate({-pose.bounce:g} 22 -22)",
        "mask-ties": f"rotate({-3 * pose.bounce:g} -35 -7)",
        "sack": _place(on_body(-36, -19 + pose.bounce), pose.lean - 46 - pose.bounce),
        "tail": _place(on_body(-10, 2), pose.tail),
        **face(*pose.face),
        **dict.fromkeys(pose.extras, SHOW),
    }
    for side, (x, y, sole), (dx, dy) in zip(("near", "far"), pose.feet, pose.paws):
        paw = shoulder[0] + dx, shoulder[1] + dy
        changes[f"{side}-leg"] = _limb(pose.hips, (x, y), SHIN, 1)
        changes[f"{side}-foot"] = _place((x, y), sole)
        changes[f"{side}-arm"] = _limb(shoulder, paw, FOREARM, -1)
        changes[f"{side}-paw"] = _place(paw)
    return rig.posed(changes)
