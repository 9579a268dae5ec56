"""Renders drawings and packs the images into the enciphered .hig container."""

import struct
import zlib

from .jobs import run_tool

BLOCK = 16


def render(svg_text):
    return run_tool(["rsvg-convert", "--format", "png"], svg_text.encode())


def transparent_pixel():
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 1, 1, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(bytes(5))) + chunk(b"IEND", b""))


def _encipher(data, key, *options):
    return run_tool(["openssl", "enc", "-seed-cbc", "-provider", "legacy", "-provider", "default",
                     "-K", key, "-iv", "00" * BLOCK, *options], data)


def pack(image, key):
    """One header block that holds the body's length at bytes 5 to 8, then the padded body."""
    body = _encipher(image, key)
    header = b"ZUPIG" + struct.pack("<I", len(body)) + bytes(BLOCK - 9)
    return _encipher(header, key, "-nopad") + body
