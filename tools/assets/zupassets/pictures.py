"""Renders drawings and packs the images into the enciphered .hig container."""

import struct

from . import png
from .jobs import run_tool

BLOCK = 16


def render(svg_text):
    return png.repacked(run_tool(["rsvg-convert", "--format", "png"], svg_text.encode()))


def transparent_pixel():
    return png.encode(1, 1, png.RGBA, png.CLEAR)


def _encipher(data, key, *options):
    return run_tool(["openssl", "enc", "-seed-cbc", "-provider", "legacy", "-provider", "default",
                     "-K", key, "-iv", "00" * BLOCK, *options], data)


def pack(image, key):
    """One header block that holds the body's length at bytes 5 to 8, then the padded body."""
    body = _encipher(image, key)
    header = b"ZUPIG" + struct.pack("<I", len(body)) + bytes(BLOCK - 9)
    return _encipher(header, key, "-nopad") + body
