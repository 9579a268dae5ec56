"""The host's cards in the maker's colours. Each is laid out from its centre, as it is drawn."""

from bird import manifest as bird
from chooser import cast, worlds
from chooser.cast import art, inked, ornament
from doppel import scenes as mice
from robot.robots import BOX, DOME
from run import poses as cat_poses
from zupassets import kit
from zupassets.drawing import HIDE, Drawing
from zupassets.kit import INK

PLUM, NIGHT, LILAC = "#47305f", "#1f142c", "#c9b4e6"
GOLD, TEAL, PINK, CREAM = "#ffc83d", "#37d0c0", "#ff5d7a", "#fff8e8"

BANNER, LEADERBOARD, INTERSTITIAL = (720, 60), (620, 1080), (660, 1100)
VIDEO, SHARED = (640, 800), (600, 170)

# These agree with the places of the numbers in src/desktop/HostView.cpp.
FIRST_ROW, ROW_SPACING = -178, 64
COUNTDOWN_Y = 158

# The shade, colour and highlight of the first three medals, and of the rest.
METALS = [("#e8962a", GOLD, "#ffe9a0"), ("#8d94c0", "#c3cbea", "#ffffff"),
          ("#b4602f", "#e8935a", "#ffcfa6"), ("#6b4f94", "#8a6cb8", "#b39adb")]

# Each game's world, its name on the command line, and what follows its title.
GAMES = [
    (worlds.piano, "tile", ""), (worlds.harbour, "bird", ""),
    (worlds.maze, "doppel", ""), (worlds.twin_maze, "doppel2", " 2"),
    (worlds.inspection, "robot", ""), (worlds.assembly, "robot2", " 2"),
    (worlds.farm, "diet", ""), (worlds.checkpoint, "soldier", ""),
    (worlds.rooftops, "run", ""), (worlds.long_run, "run2", " 2"),
]


def _centred(size, *fragments):
    return Drawing.of(size, f'<g transform="translate({size[0] / 2:g} {size[1] / 2:g})">',
                      *fragments, "</g>")


def _box(x, y, width, height, radius, paint=""):
    return (f'<rect x="{x - width / 2:g}" y="{y - height / 2:g}" width="{width}" '
            f'height="{height}" rx="{radius}" {paint}/>')


def _plain(text, x, y, size, colour, width):
    return kit.lettering(text, x, y, size, colour, width=width, outline=None)


def _worm(x, y, scale, **pose):
    """The logo's worm alone, about 290 units across at scale 1."""
    logo = art("logo/splash").posed(dict.fromkeys(("backdrop", "sun", "name"), HIDE) | pose)
    return logo.cropped(200, 320, 360, 400).at(x, y, scale)


def _maker(x, y, scale):
    logo = art("logo/splash").posed({"backdrop": HIDE, "emblem": HIDE})
    return logo.cropped(110, 780, 500, 104).at(x, y, scale)


def _ornaments(*table):
    return "".join(ornament(shape, colour).at(*place) for shape, *place, colour in table)


def _board(width, top, bottom):
    return kit.panel((width, bottom - top), TEAL, PLUM, 44).at(0, (top + bottom) / 2)


def _ribbon(text, y, scale=1):
    ribbon = art("tile/ribbon").posed({"stave": HIDE})
    return ribbon.at(0, y, scale) + kit.lettering(text, 0, y - 9 * scale, 52 * scale,
                                                  width=430 * scale)


def _tag(x, y):
    """The "ZUP" of every game's title, large."""
    return (f'<g transform="translate({x} {y}) rotate(-5)">'
            + kit.slab(-122, -58, 244, 130, GOLD, 42) + kit.lettering("ZUP", 0, 0, 88, line=7) + "</g>")


def _command(x, y, width, height, screen="chooser"):
    """A terminal's line."""
    left, size = x - width / 2, height * 0.54
    return (_box(x, y, width, height, height * 0.3,
                 f'fill="{NIGHT}" stroke="#6b4f94" stroke-width="2"')
            + f'<path d="M{left + size * 0.65:g} {y - size * 0.3:g}l{size * 0.36:g} {size * 0.3:g}'
            f'l{-size * 0.36:g} {size * 0.3:g}" fill="none" stroke="{TEAL}" stroke-width="4" '
            'stroke-linecap="round" stroke-linejoin="round"/>'
            + _plain(f"zup --screen {screen}", x + size * 0.5, y - 2, size, CREAM, width - 2 * size))


def _closing_hint(text, y):
    return _plain(text, 0, y, 26, LILAC, 400)


def banner(text):
    return _centred(
        BANNER, _box(0, 0, *BANNER, 0, f'fill="{PLUM}"'),
        f'<circle cx="-322" cy="8" r="44" fill="{GOLD}" opacity="0.16"/>',
        f'<circle cx="-322" cy="8" r="32" fill="{GOLD}"/>', _worm(-322, 4, 0.17),
        kit.lettering(text, -193, 3, 27, GOLD, width=168),
        _command(56, 3, 312, 42),
        cast.cat().at(318, 20, 0.5, flip=True),
        inked(cast.mouse({}).at(258, 19, 0.21)),
        _box(0, -28, 720, 4, 0, f'fill="{TEAL}"'), _box(0, -29.5, 720, 1, 0, f'fill="{INK}"'))


def _row(rank):
    y = FIRST_ROW + ROW_SPACING * (rank - 1)
    metal = METALS[min(rank, len(METALS)) - 1]
    honoured = rank < len(METALS)
    medal = art("host/medal").recoloured(dict(zip(METALS[0], metal)))
    if not honoured:
        medal = medal.posed({"laurel": HIDE})
    face = metal[0] if honoured else "#5c417e"
    stars = _ornaments(*(("star", -150 + 36 * index, y - 1, 0.36, 0, CREAM)
                         for index in range(len(METALS) - rank)))
    leader = (f'<path d="M-160 {y}h104" stroke="#8a6cb8" stroke-width="6" stroke-linecap="round" '
              'stroke-dasharray="0 17"/>')
    return "".join([
        _box(0, y + 3, 524, 56, 28, f'fill="{NIGHT}" opacity="0.45"'),
        _box(0, y, 524, 56, 28, f'fill="{face}"'),
        _box(0, y - 2, 518, 48, 24, f'fill="{metal[1]}"') if honoured else "",
        _box(110, y, 292, 46, 23, 'fill="#33234a"'),
        medal.at(-216, y, 1 if honoured else 0.94),
        kit.lettering(str(rank), -216, y - 1, 26, width=40, lip=False),
        stars if honoured else leader])


def leaderboard(title, hint):
    return _centred(
        LEADERBOARD,
        _ornaments(("star", -104, -490, 0.42, -14, GOLD), ("star", 250, -500, 0.36, 16, GOLD),
                   ("sparkle", -262, -506, 0.3, 0, CREAM), ("sparkle", 122, -512, 0.26, 0, CREAM)),
        inked(cast.mouse(mice.CHEERING).at(-186, -384, 0.5)),
        inked(cast.pig().at(192, -386, 0.62)),
        _worm(-22, -472, 0.42), art("host/cup").at(0, -386, 0.86),
        _board(600, -306, 534), _ribbon(title, -282, 0.96),
        *(_row(rank) for rank in range(1, 11)), _closing_hint(hint, 466))


def _game(index, language):
    make_world, screen, suffix = GAMES[index]
    world = make_world()
    name = getattr(world.name, language) + suffix
    card = worlds.card(
        world, 290, kit.lettering(name, 208, 39, 28, world.ink, width=146, line=3.5),
        _box(208, 70, 104, 25, 9, f'fill="{NIGHT}"'), _plain(screen, 208, 68, 19, CREAM, 96),
        props=False)
    return card.at(-149 + 298 * (index % 2), -222 + 104 * (index // 2))


def interstitial(language, title, choose, name_one, hint):
    return _centred(
        INTERSTITIAL,
        _ornaments(("star", -272, -470, 0.42, -14, GOLD), ("star", 300, -516, 0.36, 16, GOLD),
                   ("sparkle", -120, -522, 0.26, 0, CREAM), ("sparkle", 130, -526, 0.3, 0, CREAM)),
        _worm(-214, -414, 0.56),
        cast.robot(DOME, left=10, right=135, tilt=7).at(204, -412, 0.92),
        _board(660, -366, 548), _tag(0, -462), _ribbon(title, -344),
        *(_game(index, language) for index in range(len(GAMES))),
        _plain(choose, 0, 280, 25, GOLD, 560), _command(0, 326, 420, 50),
        _plain(name_one, 0, 382, 25, GOLD, 560), _command(0, 428, 420, 50, "run2"),
        _closing_hint(hint, 486))


def _company():
    """Everyone on one stage, 560 wide, with the ground at y = 0."""
    shadows = "".join(f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="9" fill="{INK}" opacity="0.25"/>'
                      for x, y, rx in ((0, 4, 80), (-216, 14, 44), (214, 14, 48), (-128, 22, 36),
                                       (126, 22, 40)))
    return "".join([
        shadows,
        inked(cast.swallow().at(-176, -238, 0.33, -10)),
        cast.cat(cat_poses.JUMP[3]).at(178, -226, 0.9, 8, flip=True),
        inked(cast.soldier().at(-218, -72, 0.44)), inked(cast.pig().at(214, -60, 0.5)),
        inked(cast.maestro().at(0, -96, 0.45)),
        inked(cast.mouse(mice.CHEERING).at(-128, -40, 0.35)),
        cast.robot(BOX, left=130, right=10, tilt=6).at(126, -38, 0.68)])


def video(text):
    screen = (0, -154, 572, 412, 22)
    holes = "".join(_box(x, y, 18, 12, 3, f'fill="{CREAM}"')
                    for x in range(-270, 280, 36) for y in (-345, 37))
    return _centred(
        VIDEO, _board(640, -400, 400),
        f'<clipPath id="screen">{_box(*screen)}</clipPath><g clip-path="url(#screen)">',
        art("host/sunburst").at(0, -124),
        '<ellipse cy="36" rx="400" ry="86" fill="#1a9f98"/>',
        f'<ellipse cy="42" rx="390" ry="84" fill="{TEAL}"/>',
        _box(0, -345, 572, 30, 0, f'fill="{NIGHT}"'), _box(0, 37, 572, 30, 0, f'fill="{NIGHT}"'),
        holes, f'<g transform="translate(0 -18)">{_company()}</g></g>',
        _box(*screen, f'fill="none" stroke="{INK}" stroke-width="{kit.LINE}"'),
        art("host/dial").at(0, COUNTDOWN_Y),
        _worm(-196, 156, 0.42), _maker(196, 162, 0.32),
        kit.lettering(text, 0, 308, 34, CREAM, width=560, lip=False))


def shared(text):
    return _centred(
        SHARED, kit.panel((580, 136), TEAL, PLUM, 44, 10).at(8, 14),
        inked(cast.swallow(bird.SINGING).at(-208, -4, 0.38, -8)),
        kit.lettering(text, 60, 10, 28, CREAM, width=370, lip=False),
        kit.button("tick", (56, 60), "#45cf68").at(264, -44, 1, 8))
