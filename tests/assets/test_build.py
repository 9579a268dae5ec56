"""The asset build: what it redoes, and what it refuses."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BUILD = Path(__file__).resolve().parents[2] / "tools/assets/build.py"
SQUARE = '<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="{}" height="4"/></svg>'


class BuildTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.source = self.root / "assets/demo"
        self.source.mkdir(parents=True)
        for name in "ab":
            (self.source / f"{name}.svg").write_text(SQUARE.format(4))

    def build(self, *statements, key="0" * 32):
        (self.source / "manifest.py").write_text(
            "from zupassets import fonts, kit, levels\ndef describe(m):\n    " + "; ".join(statements))
        result = subprocess.run([sys.executable, BUILD, "--source", self.source.parent, "--key", key,
                                 "--out", self.root / "out", "--work", self.root / "work"],
                                capture_output=True, text=True, check=False)
        return result.stdout.strip() if result.returncode == 0 else "failed: " + result.stderr

    def test_only_what_changed_is_redone(self):
        both = ['m.picture("a", "a.svg", (4, 4))', 'm.picture("b", "b.svg", (4, 4))']
        self.assertIn("made 2", self.build(*both))
        self.assertEqual("", self.build(*both))
        (self.source / "a.svg").write_text(SQUARE.format(2))
        self.assertIn("made 1", self.build(*both))
        self.assertIn("made 2", self.build(*both, key="1" * 32))
        self.build(both[0])
        self.assertEqual([path.name for path in (self.root / "out/Texture").iterdir()], ["a.hig"])

    def test_a_fault_fails_the_build_and_is_named(self):
        (self.source / "grid.txt").write_text("// a comment\n.#\n.x\n")
        (self.source / "tune.txt").write_text("C4 D4\nC6\n")
        for statement, complaint in [
            ('levels.grid(m.folder / "grid.txt", 2, 2, {".": 0, "#": 1})', "grid.txt:3: unknown cell"),
            ('levels.notes(m.folder / "tune.txt", 3)', "tune.txt:2: C6 is outside"),
            ('m.picture("a", "a.svg", (4, 5))', "is 4x4, not 4x5"),
            ('fonts.font("No Such Face", "Bold")', "not installed"),
            ('fonts.font("NanumGothic", "Bold").width("画")', "has no '画'"),
        ]:
            self.assertRegex(self.build(statement), f"^failed: asset build: .*{complaint}")
