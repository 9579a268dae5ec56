"""The dialogs' font and string table, the bitmap font, and the fonts' licences."""

import xml.etree.ElementTree as ET

from zupassets import kit
from zupassets.drawing import Drawing
from zupassets.fonts import font

LICENCES = {"Nanum": "fonts-nanum", "MPLUS": "fonts-mplus"}

# The bitmap font: printable ASCII in a grid of square cells.
CHARACTERS = [chr(code) for code in range(32, 127)]
TEXT_SIZE, CELL, COLUMNS = 32, 48, 10
PAGE = (512, 512)


def string_table(m):
    # The bold weight, to stand beside the chunky lettering of the pictures. The game knows the
    # file by the family's name alone.
    text_font = font("NanumGothic", "Bold")
    for string in ET.parse(m.folder / "play_Str.xml").iter("string"):
        # Fails the build on a character that the shipped face lacks, as it does many kanji.
        text_font.width((string.text or "").replace("\n", ""))
    m.copy("Font/play_Str.xml", "play_Str.xml")
    m.copy("Font/NanumGothic.ttf", text_font.path)


def bitmap_font(m):
    face = font("M PLUS 1", "Black")
    glyphs = []
    lines = [f'info face="tovan" size={TEXT_SIZE} bold=1 italic=0 unicode=1',
             f"common lineHeight={CELL} base=36 scaleW={PAGE[0]} scaleH={PAGE[1]} pages=1 packed=0",
             'page id=0 file="font.png"',
             f"chars count={len(CHARACTERS)}"]
    for index, character in enumerate(CHARACTERS):
        x, y = index % COLUMNS * CELL, index // COLUMNS * CELL
        advance = round(face.width(character) * TEXT_SIZE) + 2
        glyphs.append(kit.lettering(character, x + CELL / 2, y + CELL / 2 - 3, TEXT_SIZE, lip=False))
        lines.append(f"char id={ord(character)} x={x} y={y} width={CELL} height={CELL} "
                     f"xoffset={(advance - CELL) // 2} yoffset=0 xadvance={advance} page=0 chnl=15")
    m.file("Font/tovan/font.fnt", "\n".join(lines + [""]).encode())
    m.plain_picture("Font/tovan/font.png", Drawing.of(PAGE, *glyphs), PAGE)


def describe(m):
    string_table(m)
    bitmap_font(m)
    for name, package in LICENCES.items():
        m.copy(f"Licences/{name}.txt", f"/usr/share/doc/{package}/copyright")
