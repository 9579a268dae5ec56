"""The games' heroes, posed from their own rigs, for the pictures that show them side by side."""

import functools
from dataclasses import replace
from pathlib import Path

from bird import manifest as bird
from diet import poses as pig_poses
from doppel import scenes as doppel
from robot import robots
from run import poses as cat_poses
from soldier import manifest as soldiers
from zupassets import kit
from zupassets.drawing import HIDE, SHOW, Drawing

_AFLOAT = {"shadow": HIDE}


@functools.cache
def art(name):
    """Any folder's drawing, as in "tile/maestro"."""
    return Drawing.load(Path(__file__).parents[1] / f"{name}.svg")


def inked(*fragments):
    """Thickens the silhouette, since a rig that is drawn small loses the family's outline."""
    return ('<filter id="inked" x="-20%" y="-20%" width="140%" height="140%">'
            '<feGaussianBlur in="SourceAlpha" stdDeviation="1"/><feComponentTransfer '
            'result="spread"><feFuncA type="linear" slope="3.6" intercept="-0.1"/>'
            f'</feComponentTransfer><feFlood flood-color="{kit.INK}"/>'
            '<feComposite in2="spread" operator="in"/><feComposite in="SourceGraphic"/></filter>'
            f'<g filter="url(#inked)">{"".join(fragments)}</g>')


def ornament(shape, colour):
    """A "quaver", a "pair" of them, a "star" or a "sparkle", 100 units across."""
    return art("tile/notes").posed({shape: SHOW}).recoloured({"#ffc83d": colour})


def maestro():
    return art("tile/maestro").posed(_AFLOAT)


def mouse(pose=doppel.WAVING):
    return art("doppel/hero").posed(pose)


def twin(pose=doppel.WAVING):
    return mouse(pose).recoloured(doppel.TWIN)


def swallow(pose=bird.SINGING):
    return art("bird/swallow").posed(pose)


def robot(rig, **gesture):
    return robots.gesture(rig, face="passed", **gesture)


def pig(build=pig_poses.FAT, pose=pig_poses.CHEER):
    return pig_poses.posed(art("diet/pig"), build, pose).posed(_AFLOAT)


def soldier():
    return art("soldier/soldier")


def pale_soldier():
    merry = soldier().posed(soldiers.SIGNS[soldiers.FLOWER] | soldiers.PALE_HEAD)
    return merry.recoloured(soldiers.PALE_UNIFORM)


def cat(pose=cat_poses.PROUD):
    return cat_poses.strike(art("run/thief"), replace(pose, extras=()))
