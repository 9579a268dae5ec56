"""Files made to hurt the game's readers: pictures of huge sizes, other formats and lying headers,
sounds that play far longer than their size suggests, and fonts for the font reader to start from.

Run as a program, it packs each picture as the game's assets are packed, and writes them, the
sounds and the fonts each into a folder of their kind's name, in DIR:
    crafted.py --key KEY --out DIR
"""

import argparse
import struct
import zlib
from pathlib import Path

from zupassets import pictures


def png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def png(width, height, pixels=b""):
    """A PNG file that declares a size, whatever its pixels hold."""
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header) + png_chunk(b"IDAT", zlib.compress(pixels))
            + png_chunk(b"IEND", b""))


def bmp(width, height):
    """A BMP header that declares a size, over a few bytes of pixels."""
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 32, 0, 0, 2835, 2835, 0, 0)
    return b"BM" + struct.pack("<IHHI", 14 + len(info) + 64, 0, 0, 14 + len(info)) + info + bytes(64)


CRAFTED = {
    "a huge picture, as an SVG": b'<svg xmlns="http://www.w3.org/2000/svg" width="40000" height="40000">'
                                 b'<rect width="40000" height="40000" fill="red"/></svg>',
    "a PNG header that claims 60000 x 60000": png(60000, 60000)[:100],
    "a BMP that claims 50000 x 50000": bmp(50000, 50000),
    "a whole PNG over the largest side": png(4097, 1, bytes(1 + 4 * 4097)),
    "a PNG whose pixels stop short": png(64, 64, bytes(100)),
    "a PNG of no width": png(0, 64),
    "a GIF that claims 65535 x 65535": b"GIF89a" + struct.pack("<HHBBB", 65535, 65535, 0, 0, 0) + b";",
    "a JPEG header": bytes.fromhex("ffd8ffe000104a46494600010100000100010000ffc0001108ffffffff03012200021101031101ffd9"),
}

# Beside them, for the fuzzer to start from, a picture that decodes.
SOUND = png(2, 2, bytes(2 * (1 + 4 * 2)))


def container(declared, body, key):
    """A ".hig" container whose header declares a body of `declared` bytes, before `body`."""
    header = b"ZUPIG" + struct.pack("<I", declared) + bytes(pictures.BLOCK - 9)
    return pictures._encipher(header, key, "-nopad") + body  # pylint: disable=protected-access


def id3_tag(size=0):
    """The header of an ID3v2.4 tag that says `size` bytes of it follow, seven bits a byte."""
    return b"ID3\x04\x00\x00" + bytes((size >> shift) & 0x7F for shift in (21, 14, 7, 0))


def id3_text(claimed):
    """An ID3v2.4 tag of one text frame, a copyright notice of ten bytes, that claims `claimed`."""
    frame = b"TCOP" + bytes((claimed >> shift) & 0x7F for shift in (21, 14, 7, 0)) + bytes(12)
    return id3_tag(len(frame)) + frame


# An MPEG-1 Layer III frame of 32 kbit/s at 32 kHz, mono, silent: 144 bytes for 36 ms. A file that
# begins with one is an MP3 file to the mixer without a tag, as the game's own are.
MPEG1_FRAME = bytes([0xFF, 0xFB, 0x18, 0xC0]) + bytes(140)


def mp3_frames(count, version=0b00):
    """Silent MPEG-2.5 Layer III frames of 8 kbit/s at 8000 Hz, mono: 72 bytes for each 72 ms, so
    that an hour takes only 3.6 MB, and unpacks to 635 MB of the mixer's samples. `version` may
    give them the version bits that the standard leaves unused, 0b01."""
    header = bytes([0xFF, 0xE3 | version << 3, 0x18, 0xC0])
    return (header + bytes(68)) * count


def gsub_swapping_in(glyph):
    """A glyph substitution table whose one feature, taken for every script, puts `glyph` in the
    place of glyphs 1 and 2."""
    langsys = struct.pack(">HHHH", 0, 0xFFFF, 1, 0)
    script = struct.pack(">HH", 4, 0) + langsys
    scripts = struct.pack(">H", 2) + b"DFLT" + struct.pack(">H", 14) + b"latn" + struct.pack(">H", 14) + script
    features = struct.pack(">H", 1) + b"ccmp" + struct.pack(">H", 8) + struct.pack(">HHH", 0, 1, 0)
    coverage = struct.pack(">HHHH", 1, 2, 1, 2)
    substitution = struct.pack(">HHHHH", 2, 10, 2, glyph, glyph) + coverage
    lookups = struct.pack(">HH", 1, 4) + struct.pack(">HHHH", 1, 0, 1, 8) + substitution
    start = 10
    return (struct.pack(">HHHHH", 1, 0, start, start + len(scripts), start + len(scripts) + len(features))
            + scripts + features + lookups)


def ttf(units_per_em=1000, line=(800, -200), contours=1, loca_past_end=False, made_of_itself=False,
        size=700, swapped_in=0):
    """A TrueType font of three glyphs: a square for capitals and digits, a rounded one for small
    letters, and an empty one for a space, `size` units wide, on lines from `line`'s ascent down to
    its descent. Its header, glyphs and index can be made to lie, and a square of `swapped_in`
    units can be put in the place of the other two as they are laid out."""
    def table_checksum(data):
        data += bytes(-len(data) % 4)
        return sum(struct.unpack(f">{len(data) // 4}I", data)) & 0xFFFFFFFF

    def simple_glyph(points, on_curve):
        xs, ys = zip(*points)
        body = struct.pack(">hhhhh", contours, min(xs), min(ys), max(xs), max(ys))
        ends = [len(points) * (index + 1) // contours - 1 for index in range(contours)]
        body += struct.pack(f">{contours}HH", *ends, 0) + bytes(on_curve)
        for axis in (xs, ys):
            body += struct.pack(f">{len(axis)}h", *(now - before for before, now in zip((0, *axis), axis)))
        return body + bytes(len(body) % 2)

    def scaled(points):
        return [(x * size // 700, y * size // 700) for x, y in points]

    square = simple_glyph(scaled([(100, 0), (100, 700), (600, 700), (600, 0)]), [1, 1, 1, 1])
    rounded = simple_glyph(scaled([(100, 0), (100, 500), (350, 700), (600, 500), (600, 0)]), [1, 1, 0, 1, 1])
    # A composite of glyph 2 moved by (0, 0), in words.
    itself = struct.pack(">hhhhhHHhh", -1, 100, 0, 600, 700, 0x0003, 2, 0, 0)
    glyphs = [b"", square, itself if made_of_itself else rounded, b""]
    if swapped_in:
        glyphs.append(simple_glyph([(0, 0), (0, swapped_in), (swapped_in, swapped_in), (swapped_in, 0)],
                                   [1, 1, 1, 1]))
    offsets = [0]
    for glyph in glyphs:
        offsets.append(offsets[-1] + len(glyph))
    if loca_past_end:
        offsets[2] = offsets[-1] + 4000
    # One segment per kind of character through the glyph index array, then the closing one.
    characters = range(0x20, 0x7F)
    glyph_ids = [3 if code == 0x20 else 2 if chr(code).islower() else 1 for code in characters]
    segments = [(0x20, 0x7E, 0, 4), (0xFFFF, 0xFFFF, 1, 0)]
    cmap_format4 = struct.pack(">HHHH", 2 * len(segments), 4, 1, 0)
    cmap_format4 += struct.pack(">2H", *(end for _, end, _, _ in segments)) + b"\0\0"
    cmap_format4 += struct.pack(">2H", *(start for start, _, _, _ in segments))
    cmap_format4 += struct.pack(">2h", *(delta for _, _, delta, _ in segments))
    cmap_format4 += struct.pack(">2H", *(offset for _, _, _, offset in segments))
    cmap_format4 += struct.pack(f">{len(glyph_ids)}H", *glyph_ids)
    cmap_format4 = struct.pack(">HHH", 4, 6 + len(cmap_format4), 0) + cmap_format4
    name = "Crafted".encode("utf-16-be")
    tables = {
        b"cmap": struct.pack(">HHHHI", 0, 1, 3, 1, 12) + cmap_format4,
        b"glyf": b"".join(glyphs),
        b"head": struct.pack(">IIIIHHqqhhhhHHhhh", 0x10000, 0x10000, 0, 0x5F0F3CF5, 0x000B,
                             units_per_em, 0, 0, 0, 0, 700, 700, 0, 8, 2, 0, 0),
        b"hhea": struct.pack(">IhhhHhhhhhh4hhH", 0x10000, *line, 0, 700, 0, 0, 600, 1, 0, 0, 0, 0,
                             0, 0, 0, len(glyphs)),
        b"hmtx": struct.pack(f">{2 * len(glyphs)}h", *(value for _ in glyphs for value in (size, 0))),
        b"loca": struct.pack(f">{len(offsets)}H", *(offset // 2 for offset in offsets)),
        b"maxp": struct.pack(">I14H", 0x10000, len(glyphs), 5, contours, 0, 0, 2, 0, 0, 0, 0, 0,
                             0, 0, 0),
        b"name": struct.pack(">HHH6H", 0, 1, 18, 3, 1, 0x409, 1, len(name), 0) + name,
        b"post": struct.pack(">IIhhIIIII", 0x30000, 0, -100, 50, 0, 0, 0, 0, 0),
        **({b"GSUB": gsub_swapping_in(len(glyphs) - 1)} if swapped_in else {}),
    }
    at = 12 + 16 * len(tables)
    directory, data = b"", b""
    for tag, table in sorted(tables.items()):
        directory += tag + struct.pack(">III", table_checksum(table), at + len(data), len(table))
        data += table + bytes(-len(table) % 4)
    return struct.pack(">IHHHH", 0x10000, len(tables), 128, 3, 16 * len(tables) - 128) + directory + data


FONTS = {
    "three glyphs": ttf(),
    "16384 units to the em": ttf(units_per_em=16384),
    "a contour for each point": ttf(contours=4),
    "an index past the glyphs": ttf(loca_past_end=True),
    "a glyph made of itself": ttf(made_of_itself=True),
    "a glyph put in the place of small ones": ttf(units_per_em=16, line=(12, -4), size=12, swapped_in=9600),
}

# For the fuzzer to start from, beside the game's effects: frames of the lowest rate after a tag,
# and after an MPEG-1 frame frames of each version that a header can name, the unused one too, and
# a tag that claims more than it holds.
EFFECTS = [id3_tag() + mp3_frames(40),
           *(MPEG1_FRAME + mp3_frames(10, version) for version in (0b00, 0b01)),
           id3_text(1 << 13) + mp3_frames(1)]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--key", required=True)
    parser.add_argument("--out", type=Path, required=True)
    options = parser.parse_args()
    packed = [pictures.pack(picture, options.key) for picture in [SOUND, *CRAFTED.values()]]
    for folder, files in (("hig", packed), ("mp3", EFFECTS), ("ttf", FONTS.values())):
        (options.out / folder).mkdir(parents=True, exist_ok=True)
        for number, content in enumerate(files):
            (options.out / folder / f"crafted-{number}.{folder}").write_bytes(content)


if __name__ == "__main__":
    main()
