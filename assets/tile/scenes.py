"""The pictures that are put together from several drawings and lettering."""

import functools
from pathlib import Path

from zupassets import kit
from zupassets.drawing import HIDE, SHOW, Drawing
from zupassets.kit import INK

GOLD, IVORY, RED, BLUE, EBONY = "#ffc83d", "#fff8e8", "#e23c5a", "#3f6be0", "#322860"
PINK, SKY, NAVY = "#ff7d9c", "#8fdcff", "#1f36a6"

HEADLINE = (700, 520)


@functools.cache
def _svg(name):
    return Drawing.load(Path(__file__).with_name(f"{name}.svg"))


def _centred(size, *fragments):
    """A drawing whose fragments are placed from its centre, as the game places the picture."""
    return Drawing.of(size, f'<g transform="translate({size[0] / 2:g} {size[1] / 2:g})">',
                      *fragments, "</g>")


def _ornaments(*table):
    """Each row is a shape of notes.svg, x, y, scale, rotation and colour."""
    return "".join(_svg("notes").posed({shape: SHOW}).recoloured({GOLD: colour}).at(*place)
                   for shape, *place, colour in table)


def _plate(x, y, width, height, colour):
    return (f'<rect x="{x - width / 2:g}" y="{y - height / 2:g}" width="{width}" height="{height}" '
            f'rx="{min(height / 2, 26):g}" fill="{colour}" '
            f'stroke="{INK}" stroke-width="{kit.LINE}"/>')


def title(name):
    return _centred(
        (700, 300), _svg("title-stave").at(0, 30), kit.wordmark(name, 0, -6, 520, GOLD, RED),
        _ornaments(("pair", -282, 22, 0.72, -14, SKY), ("quaver", 284, -4, 0.78, 14, IVORY),
                   ("sparkle", -170, -70, 0.36, 0, IVORY), ("sparkle", 176, -78, 0.26, 0, IVORY)))


def hero():
    return _centred(
        (680, 480), _svg("maestro").at(0, -4, 0.88),
        _ornaments(("quaver", -112, -140, 0.56, -16, GOLD), ("pair", 218, -128, 0.6, 12, GOLD),
                   ("quaver", 176, -82, 0.36, 20, SKY), ("sparkle", -214, -132, 0.34, 0, IVORY),
                   ("sparkle", -62, -184, 0.2, 0, IVORY), ("sparkle", 262, -70, 0.22, 0, IVORY)))


def labelled_play_button():
    """The game writes the mode's name in white across the lower half of the face."""
    blank = kit.text_button(" ", (130, 130), RED)
    strip = '<path d="M5 75H125v3q0 34-42 34H47Q5 112 5 78z" fill="#8c1f45"/>'
    return Drawing.of(blank.size, blank.at(65, 65), strip, kit.icon("play", 65, 41, 56))


def start(text):
    """Sits a little low, to clear the key's gold trim on a 3:4 screen."""
    return _centred((136, 260), _svg("tap").at(0, 20),
                    kit.lettering(text, 0, -52, 34, IVORY, width=112))


def counter(*between):
    return _centred(
        (320, 70), kit.slab(-122, -31, 244, 65, GOLD, 32, lip=4), _plate(0, 0, 222, 46, NAVY),
        _ornaments(("quaver", -126, 0, 0.6, -12, PINK), ("pair", 126, 0, 0.56, 10, SKY)), *between)


def medal():
    return _centred((400, 260), _svg("medal").at(0, 0),
                    kit.lettering("LEVEL", 0, -94, 28, lip=False))


# How far the prize's plaque hangs above the medal's own tab. The popups over a won level cover
# the prize from 100 below its centre down, and the conductor's lid reaches up to 58 below it,
# both alike on 3:4 and 9:16; the word must stay clear of them.
PLAQUE_RISE = 44


def _straps(top, bottom):
    """Two ribbons from the lyre's plaque down to the medal's rim."""
    return "".join(
        f'<path d="M{side * 30} {top}h{side * 26}l{side * 20} {bottom - top}h{side * -26}z" '
        f'fill="{RED}" stroke="{INK}" stroke-width="{kit.LINE}" stroke-linejoin="round"/>'
        f'<path d="M{side * 48} {top}h{side * 8}l{side * 20} {bottom - top}h{side * -8}z" '
        f'fill="{kit.shade(RED)}"/>'
        for side in (-1, 1))


def _engraving():
    """A note cut into the medal's enamel, which shows where no number is drawn on it."""
    note = _svg("notes").posed({"pair": SHOW}).recoloured({GOLD: "#3557cf", INK: "#1a2a8c"})
    return note.at(0, 2, 1.25, -8)


def prize():
    """The next level's number is drawn 155 below the centre, over the medal's engraving, and
    not at all while a popup is open."""
    plaque = _svg("medal").posed({"tab": f"translate(0 {-PLAQUE_RISE})"})
    return _centred(
        (640, 580), _svg("lyre").at(0, -58 - PLAQUE_RISE), _straps(40, 84), plaque.at(0, 155),
        '<g transform="translate(0 155)">', _engraving(),
        kit.lettering("LEVEL", 0, -94 - PLAQUE_RISE, 28, lip=False), "</g>",
        _ornaments(("star", -176, -110, 0.6, -14, GOLD), ("star", 180, -124, 0.5, 16, GOLD),
                   ("pair", -250, 30, 0.7, -12, PINK), ("quaver", 252, 10, 0.74, 14, SKY)))


def level_sheet():
    """Lies under the level's number and its arrows, which are drawn 100 below the centre."""
    sheet = _svg("sheet").posed({"lower-stave": HIDE, "melody": SHOW})
    return _centred((700, 400), sheet.at(0, 14),
                    kit.lettering("LEVEL", 0, -90, 60, RED, outline=None))


def _headline(mood, ribbon, writing):
    """The maestro looks out from behind the ribbon."""
    pose = {"face-smiling": HIDE, "shadow": HIDE, "legs": HIDE, "bow-tie": HIDE}
    maestro = _svg("maestro").posed(pose | {f"face-{mood}": SHOW})
    return _svg("shell").at(0, -88) + maestro.at(0, -82, 0.58) + ribbon.at(0, 52) + writing


def tuneful_headline():
    """Stands alone over the endless result; in the level mode a verdict covers it exactly."""
    tune = [("quaver", -180, 56), ("pair", -108, 44), ("quaver", -36, 40), ("quaver", 36, 46),
            ("pair", 108, 40), ("quaver", 180, 50)]
    notes = _ornaments(*((shape, x, y, 0.6, x / 24, GOLD) for shape, x, y in tune))
    return _centred(HEADLINE, _headline("smiling", _svg("ribbon"), notes))


def _verdict(mood, text, colour, *around):
    # The game draws a verdict 4 units below the headline that it covers.
    ribbon = _svg("ribbon").posed({"stave": HIDE})
    words = kit.lettering(text, 0, 44, 58, colour, width=440)
    return _centred(HEADLINE, '<g transform="translate(0 -4)">', _headline(mood, ribbon, words),
                    "</g>", _ornaments(*around))


def won(text):
    return _verdict("delighted", text, GOLD,
                    ("star", -246, -104, 0.8, -14, GOLD), ("star", 246, -104, 0.8, 14, GOLD),
                    ("star", -296, -30, 0.5, -24, GOLD), ("star", 296, -30, 0.5, 24, GOLD),
                    ("pair", -164, -196, 0.6, -12, PINK), ("quaver", 176, -196, 0.6, 14, SKY),
                    ("sparkle", -250, -190, 0.36, 0, IVORY), ("sparkle", 262, -186, 0.28, 0, IVORY))


def lost(text):
    return _verdict("sorry", text, IVORY, ("quaver", -270, -56, 0.62, -140, "#8f83cc"),
                    ("pair", 274, -60, 0.6, 150, "#8f83cc"))


def score_sheet(text):
    """The label, and the sheet under both numbers, which are drawn 50 and 186 below it."""
    return _centred(
        (700, 600), _svg("sheet").at(0, 93),
        kit.lettering(text, 0, -8, 44, BLUE, outline=None, width=300),
        _plate(0, 50, 200, 48, NAVY), _plate(0, 186, 200, 48, kit.shade(RED)))


def best(text):
    return _centred((320, 72), kit.lettering(text, 0, -6, 40, RED, outline=None, width=220),
                    _ornaments(("star", -122, -6, 0.38, -12, GOLD),
                               ("star", 122, -6, 0.38, 12, GOLD)))


def dialog():
    return _centred(
        (620, 440), kit.panel((560, 310), GOLD, EBONY).at(0, -14), _svg("valance").at(0, -148),
        _ornaments(("pair", -258, 112, 0.66, -14, SKY), ("quaver", 262, 108, 0.7, 14, PINK)))


def question_plate():
    return _centred((480, 96), _plate(0, 0, 472, 88, IVORY))
