"""The pig's three builds and its poses, in the units of pig.svg."""

import math
from dataclasses import dataclass, replace

from zupassets.drawing import HIDE, SHOW


@dataclass(frozen=True)
class Build:
    name: str
    neck: float  # height of the head's centre
    hips: tuple  # the far one and the near one
    shoulders: tuple
    tail: tuple
    leg: float  # length of the thigh, and of the shin
    arm: float  # length of the upper arm, and of the forearm
    limb: float  # thickness of a leg
    stride: float
    girth: float  # half the width of its shadow
    head: float = 1  # scale


THIN = Build("thin", -190, ((-10, -66), (11, -66)), ((-20, -128), (19, -126)), (30, -74),
             leg=28, arm=25, limb=15, stride=42, girth=50, head=0.88)
PLUMP = Build("plump", -192, ((-20, -58), (20, -58)), ((-38, -130), (38, -126)), (56, -72),
              leg=24, arm=25, limb=21, stride=32, girth=66, head=0.94)
FAT = Build("fat", -208, ((-24, -56), (26, -56)), ((-66, -144), (58, -138)), (84, -84),
            leg=23, arm=26, limb=26, stride=25, girth=88)


@dataclass(frozen=True)
class Pose:
    """Pairs give the far limb, then the near one."""

    feet: tuple = ((-0.1, 0, 0), (0.1, 0, 0))  # strides behind the hip, lift, turn of the hoof
    arms: tuple = ((20, 20), (-15, 30))  # degrees forward of hanging down, bend of the elbow
    bob: float = 0
    lean: float = 0  # degrees backward
    nod: float = 0
    squash: float = 1
    ears: float = 0  # degrees that the ears droop
    eyes: tuple = ("open",)
    gaze: tuple = (0, 0)
    mouth: str = "smile"
    topple: float = 0  # degrees that the whole figure has fallen over backward


def _cycle(*steps, **face):
    """A whole gait from the poses of one step: the other step swaps the limbs."""
    mirrored = [replace(step, feet=step.feet[::-1], arms=step.arms[::-1]) for step in steps]
    return [replace(step, **face) for step in (*steps, *mirrored)]


# Thin, it sprints: lands, pushes off and reaches. Plump, it jogs. Fat, it waddles.
SPRINT = _cycle(
    Pose(((0.8, 26, -60), (-0.45, 0, 0)), ((35, 85), (-45, 75)), 7, -9, 4, 0.96, 9),
    Pose(((-0.5, 24, -15), (0.55, 2, -20)), ((-20, 80), (15, 90)), 0, -11, 5, 1, 0),
    Pose(((-1.0, 3, 22), (1.1, 14, -55)), ((-70, 70), (50, 70)), -2, -10, 7, 1.03, -8),
    mouth="grin", gaze=(-2, 0))
JOG = _cycle(
    Pose(((1.2, 6, -30), (-1.3, 2, 18)), ((55, 70), (-55, 70)), 4, -5, 2, 0.97, 7),
    Pose(((-0.2, 20, -25), (0.1, 0, 0)), ((15, 75), (-5, 80)), -4, -6, 4, 1.02, -5),
    gaze=(-2, -1))
WADDLE = [
    Pose(((-0.6, 0, 0), (0.6, 0, 0)), ((35, 45), (-40, 40)), 3, 0, 0, 0.97, 3, gaze=(-1, -1)),
    *(replace(step, eyes=("open", "tired"), mouth="panting", gaze=(-1, 2)) for step in (
        Pose(((0.4, 0, 0), (-0.5, 15, -15)), ((40, 30), (-10, 55)), -5, -6, 4, 1.02, -5),
        Pose(((1.9, 4, -20), (-2.1, 1, 10)), ((15, 30), (15, 65)), 3, -1, 0, 0.96, 9),
        Pose(((-0.6, 15, 15), (-0.3, 0, 0)), ((55, 50), (-25, 45)), -5, 5, -3, 1.02, -5))),
]

# Serves both for waiting and for the shock of a hit: it eyes the sky.
WARY = Pose(((-0.25, 0, 0), (0.25, 0, 0)), ((55, 85), (-5, 115)), 2, 2, 7, ears=10, gaze=(0, -6),
            mouth="worried")

_STUFFED = Pose(eyes=("dizzy",), mouth="panting", topple=72, ears=12)
STUFFED = [
    replace(_STUFFED, feet=((-1.2, 4, 25), (-1.0, -8, 20)), arms=((95, 25), (20, 30)), nod=-44),
    replace(_STUFFED, feet=((-1.6, 16, 45), (-0.4, -10, 5)), arms=((110, 30), (30, 40)), nod=-38,
            squash=0.96),
    replace(_STUFFED, feet=((-0.7, -4, 10), (-1.5, -2, 35)), arms=((85, 15), (10, 25)), nod=-50,
            squash=1.02),
]

CHEER = Pose(((-1.2, 12, 35), (0.2, 0, -5)), ((115, 35), (-95, -65)), -4, -3, 6, ears=-4,
            gaze=(0, -3), mouth="grin")
NAP = replace(_STUFFED, feet=((-0.8, -4, 20), (-0.3, -8, 10)), arms=((20, 20), (15, 60)), nod=-46,
              eyes=("shut",), mouth="smile", topple=80)

_EYES = ("open", "tired", "shut", "dizzy")
_MOUTHS = ("grin", "smile", "worried", "panting")
_ANKLE = 12  # height of a planted foot's joint
_BELLY = -104  # the point that the figure topples about
_OUTLINE = 7


def _line(*points):
    return {"d": "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points)}


def _placed(point, degrees, scale):
    return f"translate({point[0]:.1f} {point[1]:.1f}) rotate({degrees}) scale({scale:g})"


def _knee(hip, ankle, bone):
    """Where two bones of equal length meet, bending forward."""
    across, down = ankle[0] - hip[0], ankle[1] - hip[1]
    reach = math.hypot(across, down)
    bulge = math.sqrt(max(bone**2 - reach**2 / 4, 0)) / reach
    return hip[0] + across / 2 - down * bulge, hip[1] + down / 2 + across * bulge


def _swung(joint, degrees, bone):
    return (joint[0] - bone * math.sin(math.radians(degrees)),
            joint[1] + bone * math.cos(math.radians(degrees)))


def _limbs(build, pose, outline):
    changes = {}
    for index, side in enumerate(("far", "near")):
        strides, lift, turn = pose.feet[index]
        hip = (build.hips[index][0], build.hips[index][1] + pose.bob)
        ankle = (hip[0] + strides * build.stride, -_ANKLE - lift)
        swing, bend = pose.arms[index]
        elbow = _swung(build.shoulders[index], swing, build.arm)
        wrist = _swung(elbow, swing + bend, build.arm)
        hoof = 0.5 + build.limb / 40
        changes |= {
            f"{side}-leg": _line(hip, _knee(hip, ankle, build.leg), ankle),
            f"{side}-arm": _line(build.shoulders[index], elbow, wrist),
            f"{side}-foot": _placed(ankle, turn, hoof),
            f"{side}-hand": _placed(wrist, swing + bend, hoof * 0.95),
        }
        for limb, width in (("leg", build.limb), ("arm", build.limb * 0.88)):
            changes[f"{side}-{limb}-skin"] = {"stroke-width": width}
            changes[f"{side}-{limb}-ink"] = {"stroke-width": width + 2 * outline}
    return changes


def posed(rig, build, pose, outline=_OUTLINE):
    """The rig in a build and a pose. A pig that is drawn large wants a thinner `outline`."""
    hip = build.hips[0][1]
    trunk = (f"translate(0 {hip + pose.bob}) rotate({pose.lean}) "
             f"scale({1 / pose.squash:.3f} {pose.squash}) translate(0 {-hip})")
    fallen = f"translate(-24 18) rotate({pose.topple} 0 {_BELLY})" if pose.topple else ""
    return rig.posed({
        **{f"{other.name}-{part}": SHOW if other is build else HIDE
           for other in (THIN, PLUMP, FAT) for part in ("body", "head")},
        **{f"eyes-{eyes}": SHOW if eyes in pose.eyes else HIDE for eyes in _EYES},
        **{f"mouth-{mouth}": SHOW if mouth == pose.mouth else HIDE for mouth in _MOUTHS},
        **_limbs(build, pose, outline),
        "figure": {"transform": fallen, "stroke-width": outline},
        "shadow": {"rx": build.girth * (1.5 if pose.topple else 1)},
        "behind": trunk,
        "body": trunk,
        "tail": HIDE if pose.topple else "translate({} {})".format(*build.tail),
        "head": f"translate(-4 {build.neck}) scale({build.head}) "
                f"rotate({pose.nod} 0 {0 if pose.topple else 40})",
        "pupils": "translate({} {})".format(*pose.gaze),
        "far-ear": f"rotate({-pose.ears} -30 -46)",
        "near-ear": f"rotate({pose.ears} 30 -46)",
        "band-ends": f"rotate({pose.ears * 2} 54 -26)",
    })
