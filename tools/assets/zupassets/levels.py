"""Compiles readable level sources to the cells of a .hmd file."""

import re

from .jobs import BuildError

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
LOWEST_NOTE, HIGHEST_NOTE = 2, 37  # C3 and B5


def _lines(path):
    """The numbered lines of a source, without blank lines and // comments."""
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if content := line.split("//")[0].strip():
            yield number, content


def _fail(path, number, fault):
    raise BuildError(f"{path}:{number}: {fault}")


def grid(path, rows, columns, legend):
    """The rows of a character grid, top row first, each a list of the legend's values."""
    cells, number = [], 1
    for number, line in _lines(path):
        if len(cells) == rows:
            _fail(path, number, f"more than {rows} rows")
        if len(line) != columns:
            _fail(path, number, f"{len(line)} cells in a row of {columns}")
        if unknown := set(line) - legend.keys():
            _fail(path, number, f"unknown cell '{min(unknown)}'")
        cells.append([legend[character] for character in line])
    if len(cells) < rows:
        _fail(path, number, f"{len(cells)} rows instead of {rows}")
    return cells


def notes(path, count):
    """The piano note numbers of a list such as "E4 F#4 Bb4 | C5", in playing order."""
    result, number = [], 1
    for number, line in _lines(path):
        for word in line.replace("|", " ").split():
            match = re.fullmatch(r"([A-G])([#b]?)(\d)", word)
            if not match:
                _fail(path, number, f"'{word}' is not a note")
            note = (LOWEST_NOTE + 12 * (int(match[3]) - 3) + SEMITONES[match[1]]
                    + {"#": 1, "b": -1, "": 0}[match[2]])
            if not LOWEST_NOTE <= note <= HIGHEST_NOTE:
                _fail(path, number, f"{word} is outside C3 to B5")
            result.append(note)
    if len(result) != count:
        _fail(path, number, f"{len(result)} notes instead of {count}")
    return result


def container(rows):
    """Two header bytes, which the games skip, then the cells row by row."""
    return bytes([len(rows[0]), len(rows)] + [cell for row in rows for cell in row])
