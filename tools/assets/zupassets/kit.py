"""The look that all games share: lettering, digits, buttons and panels."""

import colorsys
import functools
from dataclasses import dataclass
from pathlib import Path
from xml.sax.saxutils import escape

from .drawing import SHOW, Drawing
from .fonts import font

INK = "#2b1d3a"  # every outline
LINE = 4  # its weight
WHITE = "#ffffff"

# Folder name, and the keyword that `Words` uses for it.
LANGUAGES = {"Korean": "ko", "Japanese": "ja", "English": "en"}


@dataclass(frozen=True)
class Words:
    """One text in the three languages. A line feed starts a new line."""

    en: str
    ko: str
    ja: str


SCORE = Words("SCORE", "점수", "スコア")
BEST = Words("BEST", "최고 기록", "ベスト")
PLAYED = Words("PLAYED", "플레이 횟수", "プレイ回数")
PAUSED = Words("PAUSED", "일시 정지", "ポーズ中")
QUIT = Words("Quit the game?", "게임을 종료할까요?", "ゲームを終了しますか？")
YES = Words("YES", "예", "はい")
NO = Words("NO", "아니요", "いいえ")


def _channels(colour):
    return [int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5)]


def _hex(channels):
    return "#" + "".join(f"{round(255 * min(max(c, 0), 1)):02x}" for c in channels)


def mix(colour, other, amount):
    return _hex(a + (b - a) * amount for a, b in zip(_channels(colour), _channels(other)))


def shade(colour):
    """The one darker tone of a colour: richer, and leaning towards the ink."""
    hue, saturation, value = colorsys.rgb_to_hsv(*_channels(colour))
    richer = _hex(colorsys.hsv_to_rgb(hue, min(saturation * 1.12, 1), value * 0.88))
    return mix(richer, "#5a2a6e", 0.16)


def highlight(colour):
    return mix(colour, "#fffdf2", 0.42)


def _face(line):
    """Font, CSS weight, height of the letters in ems, and the stroke that evens out the weight."""
    if any("\uac00" <= character <= "\ud7a3" for character in line):
        return font("NanumSquareRound", "Bold"), 700, 0.72, 0.05
    return font("M PLUS 1", "Black"), 900, 0.74, 0


def lettering(text, x, y, size, fill=WHITE, *, width=None, outline=INK, line=None, lip=True,
              anchor="middle"):
    """A fragment: outlined text centred on (x, y), made smaller where it would exceed `width`.

    `lip` adds the thick lower edge of titles and labels; `outline=None` gives plain text.
    """
    lines = text.split("\n")
    if line is None:
        line = min(max(size * 0.1, 2.5), 9) if outline else 0
    if width:
        widest = max(_face(row)[0].width(row) + _face(row)[3] for row in lines)
        size = min(size, (width - 2 * line - 2) / widest)
    drop = line * 0.7 if lip and outline else 0

    def layer(colour, stroke, dy):
        rows = []
        for index, row in enumerate(lines):
            face, weight, height, bolder = _face(row)
            face.width(row)  # fails the build on a character that the font lacks
            baseline = y + (index - (len(lines) - 1) / 2) * size * 1.14 + size * height / 2
            rows.append(
                f'<text x="{x:g}" y="{baseline + dy - drop / 2:.2f}" text-anchor="{anchor}" '
                f'font-family="\'{face.family}\'" font-weight="{weight}" font-size="{size:.2f}" '
                f'fill="{colour}" stroke="{colour}" stroke-width="{2 * stroke + bolder * size:.2f}" '
                f'stroke-linejoin="round" paint-order="stroke">{escape(row)}</text>')
        return "".join(rows)

    behind = layer(outline, line, drop) + layer(outline, line, 0) if outline else ""
    return behind + layer(fill, 0, 0)


def label(text, size, fill=WHITE, *, text_size=None, **style):
    """Lettering that fills a picture of `size`."""
    width, height = size
    text_size = text_size or height * 0.68 / len(text.split("\n"))
    return Drawing.of(size, lettering(text, width / 2, height / 2, text_size, fill,
                                      width=width, **style))


def wordmark(name, x, y, width, fill, tag):
    """A fragment: a game's title, about 0.45 of `width` high. The "ZUP" tag leans on its name."""
    face, _, _, bolder = _face(name)
    size = min(width * 0.27, (width - 24) / (face.width(name) + bolder))
    name_y, tag_y = y + width * 0.075, y - size * 0.5 - width * 0.015
    shine = f"shine{round(x)}x{round(name_y)}"
    return "".join([
        f'<g transform="rotate(-5 {x:g} {tag_y:g})">',
        slab(x - width * 0.17, tag_y - width * 0.08, width * 0.34, width * 0.17, tag, width * 0.06),
        lettering("ZUP", x, tag_y - width * 0.002, width * 0.115, line=LINE), "</g>",
        lettering(name, x, name_y, size, fill),
        f'<clipPath id="{shine}"><ellipse cx="{x:g}" cy="{name_y - size * 0.62:g}" '
        f'rx="{width * 0.8:g}" ry="{size * 0.6:g}"/></clipPath><g clip-path="url(#{shine})">',
        lettering(name, x, name_y - min(size * 0.1, 9) * 0.35, size, highlight(fill), outline=None),
        "</g>"])


def digit(glyph, size, fill=WHITE, outline=INK):
    """One digit, or the decimal point, as large as its cell allows."""
    width, height = size
    line = min(max(height * 0.07, 2.4), 7) if outline else 0
    text_size = (height - 2.7 * line - 2) / 0.77
    squeeze = min((width - 2 * line) / (text_size * 0.66), 1)
    # Centred by its own width: rsvg-convert misplaces centred text that is squeezed.
    left = -_face(glyph)[0].width(glyph) * text_size / 2
    return Drawing.of(size, f'<g transform="translate({width / 2} 0) scale({squeeze:.3f} 1)">',
                      lettering(glyph, left, height / 2, text_size, fill, outline=outline, line=line,
                                anchor="start"),
                      "</g>")


def _rounded(x, y, width, height, radius, paint):
    radius = max(min(radius, width / 2, height / 2), 0)
    return (f'<rect x="{x:g}" y="{y:g}" width="{width:g}" height="{height:g}" '
            f'rx="{radius:g}" {paint}/>')


def slab(x, y, width, height, colour, radius, lip=8):
    """A fragment: the raised, outlined shape under every button and panel. Fills its box."""
    x, y, width, height = x + LINE / 2, y + LINE / 2, width - LINE, height - LINE
    return "".join([
        _rounded(x, y, width, height, radius, f'fill="{shade(colour)}"'),
        _rounded(x, y, width, height - lip, radius, f'fill="{highlight(colour)}"'),
        _rounded(x + 1, y + 4 + lip / 4, width - 2, height - lip * 1.25 - 4, radius,
                 f'fill="{colour}"'),
        _rounded(x, y, width, height, radius, f'fill="none" stroke="{INK}" stroke-width="{LINE}"'),
    ])


def _raised(size, colour, radius):
    """A button's body with its ground shadow; also the centre and the height of its face."""
    width, height = size
    shadow, lip = 4, max(round(min(size) * 0.085), 6)
    body = (_rounded(2, shadow + 1, width - 4, height - shadow - 1, radius,
                     f'fill="{INK}" opacity="0.28"')
            + slab(1, 1, width - 2, height - shadow - 2, colour, radius, lip))
    face = height - shadow - lip
    return body, (width / 2, face / 2 + 1), face


@functools.cache
def _icons():
    return Drawing.load(Path(__file__).resolve().parents[3] / "assets/kit/icons.svg")


def icon(name, x, y, size, fill=WHITE):
    """A fragment: one of the icons of assets/kit/icons.svg, `size` units across."""
    scale = size / 100
    outline = {"style": f"stroke-width:{2 * LINE / scale * 0.85:.2f}"}
    return (_icons().posed({name: SHOW, "outline": outline, "lip": outline})
            .recoloured({WHITE: fill}).at(x, y, scale))


def button(name, size, colour, icon_fill=WHITE):
    """An icon button that fills `size`."""
    body, (x, y), face = _raised(size, colour, min(size) * 0.34)
    return Drawing.of(size, body, icon(name, x, y, min(face, size[0]) * 0.68, icon_fill))


def text_button(text, size, colour):
    body, (x, y), face = _raised(size, colour, min(size) * 0.34)
    return Drawing.of(size, body, lettering(text, x, y + 1, face * 0.56, width=size[0] - 24,
                                            lip=False))


def panel(size, rim, face, radius=36, border=14):
    """A framed board for dialogs and results: a raised rim around a sunken face."""
    width, height = size
    inner = (border + 2, border + 2, width - 2 * border - 4, height - 2 * border - 16)
    x, y, inner_width, inner_height = inner
    inner_radius = max(radius - border, 6)
    return Drawing.of(
        size,
        _rounded(3, 8, width - 6, height - 8, radius, f'fill="{INK}" opacity="0.3"'),
        slab(1, 1, width - 2, height - 8, rim, radius, lip=7),
        _rounded(*inner, inner_radius, f'fill="{mix(face, INK, 0.18)}"'),
        _rounded(x, y + 7, inner_width, inner_height - 7, inner_radius, f'fill="{face}"'),
        _rounded(*inner, inner_radius, f'fill="none" stroke="{INK}" stroke-width="{LINE}"'))


def menu_buttons(manifest, sizes, main, plain):
    """Lists a game's icon buttons: `sizes` maps each one's file name in menu/ to its size."""
    icons = {"play2": "play", "share_g": "share", "menu2": "left", "menu3": "right", "exit": "home"}
    for name, size in sizes.items():
        colour = main if name in ("play", "play2", "replay") else plain
        if name == "soundoff":
            colour = mix(plain, "#77707f", 0.7)
        manifest.picture(f"menu/{name}", button(icons.get(name, name), size, colour), size)


# A dialog's answers look the same in every game, whatever its colours: a player learns them once.
YES_COLOUR = "#2db784"
NO_COLOUR = "#e5484f"


def answer_buttons(manifest, size):
    """Lists the dialogs' "yes" and "no" buttons in the three languages."""
    manifest.localised("yes", YES, lambda text: text_button(text, size, YES_COLOUR), size)
    manifest.localised("no", NO, lambda text: text_button(text, size, NO_COLOUR), size)
