"""The rules of ARCHITECTURE.md about what may include what."""

import re
import unittest
from pathlib import Path

SOURCE = Path(__file__).resolve().parents[2] / "src"
LAYERS = ["desktop", "app", "games", "toolkit", "services", "data", "engine"]


def allowed(source, included):
    here, there = source.parts, included.split("/")
    if re.match(r"SDL|jni|pugi|CLI", included):
        return here[0] in ("engine", "desktop") and source.suffix == ".cpp"
    if there[0] not in LAYERS:
        return True
    if here[0] == there[0] == "games":
        return there[1] in ("shell", here[1])
    return LAYERS.index(there[0]) >= LAYERS.index(here[0])


class LayoutTest(unittest.TestCase):
    def test_includes_point_down_and_never_from_game_to_game(self):
        includes = [(path.relative_to(SOURCE), included)
                    for path in SOURCE.rglob("*") if path.suffix in (".h", ".cpp")
                    for included in re.findall(r'#include [<"](.*)[>"]', path.read_text())]
        self.assertTrue(includes)
        self.assertEqual([entry for entry in includes if not allowed(*entry)], [])
