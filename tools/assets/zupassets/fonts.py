"""Finds the installed fonts and reads which characters they have, and how wide."""

import functools
import struct
from pathlib import Path

from .jobs import BuildError, run_tool


class Font:
    def __init__(self, family, style):
        found = run_tool(["fc-match", "-f", "%{file}\n%{family}\n%{style}",
                          f"{family}:style={style}"]).decode().split("\n")
        if len(found) != 3 or family not in found[1].split(",") or style not in found[2].split(","):
            raise BuildError(f"the font {family} {style} is not installed")
        self.family = family
        self.path = Path(found[0])
        self._data = self.path.read_bytes()
        self._tables = {}
        for index in range(self._read("H", 4)[0]):
            tag, _, offset = self._read("4sII", 12 + 16 * index)
            self._tables[tag.decode()] = offset
        self._segments = self._read_segments()

    def has(self, character):
        return self._glyph(character) != 0

    def width(self, text):
        """The width of one line in ems, without kerning."""
        units_per_em = self._read("H", self._tables["head"] + 18)[0]
        last_metric = self._read("H", self._tables["hhea"] + 34)[0] - 1
        total = 0
        for character in text:
            glyph = self._glyph(character)
            if glyph == 0:
                raise BuildError(f"the font {self.family} has no '{character}' for \"{text}\"")
            total += self._read("H", self._tables["hmtx"] + 4 * min(glyph, last_metric))[0]
        return total / units_per_em

    def _read(self, layout, offset):
        return struct.unpack_from(">" + layout, self._data, offset)

    def _read_segments(self):
        """The ranges of the character map for the basic plane (cmap format 4)."""
        cmap = self._tables["cmap"]
        entries = [self._read("HHI", cmap + 4 + 8 * i) for i in range(self._read("H", cmap + 2)[0])]
        table = next(cmap + offset for platform, encoding, offset in entries
                     if (platform, encoding) == (3, 1))
        count = self._read("H", table + 6)[0] // 2
        ends, starts, deltas, jumps = (table + 14, table + 16 + 2 * count,
                                       table + 16 + 4 * count, table + 16 + 6 * count)
        columns = [self._read(f"{count}H", column) for column in (starts, ends, deltas, jumps)]
        return list(zip(*columns, range(jumps, jumps + 2 * count, 2)))

    @functools.cache
    def _glyph(self, character):
        code = ord(character)
        for start, end, delta, jump, jump_offset in self._segments:
            if start <= code <= end:
                if jump == 0:
                    return (code + delta) & 0xFFFF
                glyph = self._read("H", jump_offset + jump + 2 * (code - start))[0]
                return (glyph + delta) & 0xFFFF if glyph else 0
        return 0


@functools.cache
def font(family, style):
    return Font(family, style)
