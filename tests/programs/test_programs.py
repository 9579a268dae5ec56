"""The two programs from outside: zup-drive's interface, and what both make of bad input."""

import json
import os
import shutil
import struct
import subprocess
import tempfile
import unittest
from pathlib import Path

from zupassets import pictures

BIN = Path(os.environ["ZUP_BIN"])
ASSETS = Path(os.environ["ZUP_ASSETS"])


def environment(**variables):
    """This one, without a display, and with `variables`."""
    return {name: value for name, value in os.environ.items()
            if name not in ("DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER")} | variables


def run(program, *options, commands=(), timeout=120, **variables):
    return subprocess.run([BIN / program, *map(str, options)], env=environment(**variables),
                          input="".join(f"{command}\n" for command in commands),
                          capture_output=True, text=True, timeout=timeout, check=False)


class ProgramTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def drive(self, *options, commands=()):
        result = run("zup-drive", *options, commands=commands)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.log = result.stderr.splitlines()
        answers = [json.loads(line) for line in result.stdout.splitlines()]
        self.assertEqual(len(answers), len(commands) + 1)
        return answers

    def assert_refused(self, result, reason):
        self.assertNotEqual(result.returncode, 0)
        program = Path(result.args[0]).name
        self.assertRegex(result.stderr, rf"\A{program}: [^\n]*{reason}[^\n]*\n\Z")

    def test_a_session_from_launch_to_quitting(self):
        shot = self.folder / "a shot.png"
        launch, menu, _, rank, _, away, _, _, cancel, _, ended = self.drive(
            "--screen", "tile", "--size", "360x480", "--lang", "ko", commands=[
                "tick 10", "host isSignedIn 1", "lift 0 297.75 757.5", "background", "tick 5",
                "foreground", f"shot {shot}", "cancel", "lift 0 292 521", "tick"])
        self.assertEqual((launch["ticks"], launch["screen"], "sprites" in launch), (0, 2, False))
        self.assertIn("load Texture/ZupPiano/language/Korean/yes.hig", launch["events"])
        self.assertIn({"image": "Texture/ZupPiano/menu/rank.hig", "size": [130, 130], "x": 297.75,
                       "y": 757.5, "sx": 0.75, "sy": 0.75, "rotation": 0, "opacity": 255,
                       "flip": False, "additive": False, "tint": [255, 255, 255], "rect": None},
                      menu["sprites"])
        self.assertIn("무한 모드", [sprite.get("text") for sprite in menu["sprites"]])
        self.assertEqual(rank["events"], ["effect Sound/btn1.mp3", "host isSignedIn",
                                          "host submitScore1 0", "host showLeaderboard1"])
        self.assertEqual((away["ticks"], away["sprites"]), (10, menu["sprites"]))
        self.assertEqual(struct.unpack(">II", shot.read_bytes()[16:24]), (360, 480))
        self.assertEqual((cancel["running"], ended["running"], ended["ticks"]), (True, False, 10))
        self.assertEqual(self.log, [])

    def test_a_bad_command_changes_nothing(self):
        bad = ["", "jump", "tick -1", "tick 1x", "tick 1 2", "press 0 1", "press 0 nan 1",
               "back now", "host isSignedIn", "shot", "shot /nowhere/a.png"]
        *answers, last = self.drive(commands=bad + ["tick 0"])[1:]
        self.assertEqual([list(answer) for answer in answers], [["error"]] * len(bad))
        self.assertEqual((last["ticks"], last["events"]), (0, []))

    def test_the_seed_decides_the_play(self):
        def board(*seed):
            return self.drive("--screen", "tile", *seed, commands=["tick 9", "lift 0 360 840", "tick"])[-1]

        self.assertEqual(board(), board("--srand", 1))
        self.assertNotEqual(board(), board("--srand", 2))

    def test_bad_options_and_no_display_get_one_line(self):
        for options in (["--screen", "pong"], ["--size", "1280x720"], ["--size", "720x1700"],
                        ["--size", "big"], ["--lang", "fr"], ["--frob"]):
            for program in ("zup", "zup-drive"):
                self.assert_refused(run(program, *options), options[0])
        self.assert_refused(run("zup", "--srand", 1), "--srand")
        self.assert_refused(run("zup", "--data-dir", self.folder), "no display")
        self.assert_refused(run("zup", "--data-dir", self.folder, SDL_VIDEODRIVER="bogus", DISPLAY=":0"),
                            "unknown video driver: bogus;")
        self.assertIn("Shift", run("zup", "--help").stdout)
        self.assertRegex(run("zup", "--version").stdout, r"^zup \d+\.\d+")

    def test_missing_assets_and_another_key_get_one_line(self):
        self.assert_refused(run("zup", "--assets", self.folder), "no assets")
        (self.folder / "Texture").mkdir()
        for name in "abc":
            (self.folder / f"Texture/{name}.hig").write_bytes(
                pictures.pack(pictures.transparent_pixel(), "0123456789abcdef" * 2))
        self.assert_refused(run("zup-drive", "--assets", self.folder), "another key")

    def test_each_damaged_asset_is_named_once_and_the_game_goes_on(self):
        assets = shutil.copytree(ASSETS, self.folder / "assets")
        damaged = ["Texture/ZupPiano/menu/rank.hig", "Sound/btn1.mp3", "Font/play_Str.xml",
                   "Font/NanumGothic.ttf", "Data/ZupPiano/zuptile_0_0.hmd"]
        for path in damaged:
            os.truncate(assets / path, 40)
        last = self.drive("--screen", "tile", "--assets", assets, commands=[
            "tick 9", "lift 0 110 840", "lift 0 360 730", f"shot {self.folder}/a.png", "tick"])[-1]
        self.assertIn("Texture/ZupPiano/play/lBox.hig", [sprite["image"] for sprite in last["sprites"]])
        self.assertCountEqual([line.split()[-1] for line in self.log], damaged)

    def test_without_an_audio_device_there_is_one_warning_and_the_game_runs(self):
        with subprocess.Popen([BIN / "zup", "--data-dir", self.folder], text=True, stderr=subprocess.PIPE,
                              env={"SDL_VIDEODRIVER": "dummy", "SDL_AUDIODRIVER": "absent",
                                   "ZUP_DEBUG": "1", "ASAN_OPTIONS": "detect_leaks=0"}) as game:
            lines = [game.stderr.readline() for _ in range(4)]
            game.terminate()
            game.communicate()
        self.assertEqual([line.split(",")[0].strip() for line in lines],
                         ["main: AppEntry", "zup: no audio device", "loop: frame", "loop: frame"])
        self.assertEqual(game.returncode, 0)

    @unittest.skipUnless("ZUP_BUILD" in os.environ, "only the ordinary build is installed")
    def test_the_installed_game_uses_nothing_of_the_build_folder(self):
        build = os.environ["ZUP_BUILD"]
        subprocess.run(["cmake", "--install", build, "--prefix", self.folder / "prefix"],
                       check=True, capture_output=True)
        moved = (self.folder / "prefix").rename(self.folder / "moved")
        for path in ("applications/zup.desktop", "icons/hicolor/256x256/apps/zup.png",
                     "zup/assets/Licences/Nanum.txt"):
            self.assertTrue((moved / "share" / path).exists(), path)
        with subprocess.Popen([moved / "bin/zup", "--data-dir", self.folder], text=True, stderr=subprocess.PIPE,
                              env={"SDL_VIDEODRIVER": "dummy", "SDL_AUDIODRIVER": "dummy",
                                   "ZUP_DEBUG": "1"}) as game:
            lines = [game.stderr.readline().strip() for _ in range(2)]
            mapped = Path(f"/proc/{game.pid}/maps").read_text()
            game.terminate()
            game.communicate()
        self.assertEqual(lines, ["main: AppEntry", "loop: frame"])
        self.assertIn(str(moved), mapped)
        self.assertNotIn(build, mapped)
