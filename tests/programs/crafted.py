"""Pictures made to hurt an image reader: huge sizes, other formats, lying headers.

Run as a program, it packs each of them as the game's assets are packed, into a folder:
    crafted.py --key KEY --out DIR
"""

import argparse
import struct
import zlib
from pathlib import Path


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


def main():
    from zupassets import pictures

    parser = argparse.ArgumentParser()
    parser.add_argument("--key", required=True)
    parser.add_argument("--out", type=Path, required=True)
    options = parser.parse_args()
    options.out.mkdir(parents=True, exist_ok=True)
    for number, picture in enumerate([SOUND, *CRAFTED.values()]):
        (options.out / f"crafted-{number}.hig").write_bytes(pictures.pack(picture, options.key))


if __name__ == "__main__":
    main()
