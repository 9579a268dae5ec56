"""What both programs make of hostile files in the folders they read and write."""

import json
import os
import select
import shutil
import subprocess
import tempfile
import time
import types
import unittest
from pathlib import Path

from crafted import CRAFTED, MPEG1_FRAME, container, id3_tag, id3_text, mp3_frames, ttf
from test_programs import ASSETS, BIN, environment, run
from zupassets import pictures

KEY = os.environ["ZUP_ASSET_KEY"]
SAVE = "mgdata.hdt"
# How long any one answer, or the end, may take: an untouched play answers in a fraction of a
# second, and a reader that waits or reads without end fails here instead of holding the suite.
WITHIN = 8
MB = 1 << 20
# A user that the system doesn't know, for whom folders can be read only.
USER = 54321


class Lines:
    """The lines of a program's output, each of which must come within WITHIN seconds."""

    def __init__(self, test, stream):
        self.test, self.stream, self.pending = test, stream, b""

    def next(self, awaited):
        deadline = time.monotonic() + WITHIN
        while b"\n" not in self.pending:
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([self.stream], [], [], left)[0]:
                self.test.fail(f"nothing within {WITHIN} s {awaited}")
            chunk = os.read(self.stream.fileno(), 1 << 16)
            if not chunk:
                self.test.fail(f"the program ended {awaited}")
            self.pending += chunk
        line, self.pending = self.pending.split(b"\n", 1)
        return line.decode()


class HostileFilesTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.data = self.folder / "data"
        self.data.mkdir()

    def drive(self, *options, commands=("tick",)):
        return run("zup-drive", "--data-dir", self.data, *options, commands=commands, timeout=5 * WITHIN)

    def converse(self, *options, commands, data=None, **popen):
        """zup-drive, given one command at a time. Each answer and the end must come within WITHIN
        seconds, or the driver is killed and the test fails. Gives the exit status, the answers,
        the lines of stderr and the peak resident memory in MB."""
        # Into a file, which can't fill up and stop the driver as a pipe that nobody reads would.
        errors = self.enterContext(tempfile.TemporaryFile())
        with subprocess.Popen([BIN / "zup-drive", "--data-dir", data or self.data, *map(str, options)],
                              stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=errors,
                              env=environment(), **popen) as driver:
            try:
                lines = Lines(self, driver.stdout)
                answers = [json.loads(lines.next("after the launch"))]
                for command in commands:
                    driver.stdin.write(f"{command}\n".encode())
                    driver.stdin.flush()
                    answers.append(json.loads(lines.next(f"after {command!r}")))
                driver.stdin.close()
                deadline = time.monotonic() + WITHIN
                while (ended := os.wait4(driver.pid, os.WNOHANG))[0] == 0:
                    if time.monotonic() > deadline:
                        self.fail(f"the driver did not end within {WITHIN} s of its input")
                    time.sleep(0.01)
            except BaseException:
                driver.kill()
                raise
            _, status, usage = ended
            driver.returncode = os.waitstatus_to_exitcode(status)
            errors.seek(0)
            log = errors.read().decode().splitlines()
        return types.SimpleNamespace(code=driver.returncode, answers=answers, log=log,
                                     events=[event for answer in answers for event in answer["events"]],
                                     peak=usage.ru_maxrss / 1024)

    def extra_peak(self, result, *options, commands):
        """How much more memory in MB `result` took than the same play on the built assets."""
        return result.peak - self.converse(*options, commands=commands).peak

    def assert_damaged(self, result, path):
        """The game went on after saying once, and only, that `path` is damaged."""
        self.assertEqual(result.code, 0, result.log)
        self.assertEqual(result.log, [f"zup-drive: missing or damaged asset: {path}"])
        self.assertIn(f"missing {path}", result.events)
        self.assertTrue(result.answers[-1]["sprites"])

    def test_links_and_pipes_at_the_saves_names_harm_nothing_outside(self):
        precious = self.folder / "precious"
        precious.write_bytes(b"keep me")
        for name in (f"{SAVE}.tmp", f".{SAVE}.tmp"):
            (self.data / name).symlink_to(precious)
        # What a killed save would have left, and another program's file of the same shape.
        os.mkfifo(self.data / f".zup.{SAVE}.0123456789abcdef.tmp")
        (self.data / f".{SAVE}.0123456789abcdef.tmp").write_bytes(b"not ours")
        os.link(precious, self.data / SAVE)
        self.assertEqual(self.drive().returncode, 0)
        os.unlink(self.data / SAVE)
        os.mkfifo(self.data / SAVE)
        result = self.drive("--screen", "tile", commands=["tick 10", "lift 0 360 840", "tick 400"])
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(precious.read_bytes(), b"keep me")
        self.assertEqual(len((self.data / SAVE).read_bytes()), 190)
        self.assertTrue((self.data / f"{SAVE}.bak.1").is_fifo())
        for name in (f"{SAVE}.tmp", f".{SAVE}.tmp"):
            self.assertTrue((self.data / name).is_symlink(), name)
        # What a killed save would have left is gone; the rest is as it was.
        self.assertEqual(sorted(path.name for path in self.data.iterdir()),
                         [f".{SAVE}.0123456789abcdef.tmp", f".{SAVE}.tmp", ".zup.lock", SAVE, f"{SAVE}.bak",
                          f"{SAVE}.bak.1", f"{SAVE}.tmp"])

    def test_a_folder_at_the_saves_name_is_one_line_and_stays(self):
        (self.data / SAVE).mkdir()
        (self.data / f"{SAVE}.bak").write_bytes(b"an older damaged save")
        result = self.drive()
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertRegex(result.stderr, rf"\Azup-drive: [^\n]*{SAVE} is unusable; it was set aside as "
                                        rf"[^\n]*{SAVE}.bak.1\n\Z")
        self.assertTrue((self.data / f"{SAVE}.bak.1").is_dir())
        self.assertEqual((self.data / f"{SAVE}.bak").read_bytes(), b"an older damaged save")

    def test_a_pipe_for_the_leaderboards_is_set_aside_without_waiting(self):
        boards = self.data / "leaderboards.txt"
        os.mkfifo(boards)
        with subprocess.Popen([BIN / "zup", "--data-dir", self.data], stderr=subprocess.PIPE,
                              env=environment(SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy", ZUP_DEBUG="1",
                                              ASAN_OPTIONS="detect_leaks=0")) as game:
            try:
                lines = Lines(self, game.stderr)
                log = [lines.next("before the first frame")]
                while log[-1] != "loop: frame":
                    log.append(lines.next("before the first frame"))
            finally:
                game.kill()
        self.assertEqual([line for line in log if not line.startswith(("main:", "loop:"))],
                         [f"zup: {boards} is unusable; it was set aside as {boards}.bak"])
        self.assertTrue(Path(f"{boards}.bak").is_fifo())

    def test_one_writer_for_a_folder(self):
        with subprocess.Popen([BIN / "zup-drive", "--data-dir", self.data], stdin=subprocess.PIPE,
                              stdout=subprocess.PIPE, text=True) as first:
            first.stdout.readline()
            for program in ("zup-drive", "zup"):
                second = run(program, "--data-dir", self.data, commands=["tick"], SDL_VIDEODRIVER="dummy")
                self.assertNotEqual(second.returncode, 0)
                self.assertRegex(second.stderr, rf"\A{program}: {self.data} is in use by another copy[^\n]*\n\Z")
            first.communicate("tick\n")
        self.assertEqual(first.returncode, 0)
        self.assertEqual(self.drive().returncode, 0)

    @unittest.skipUnless(os.getuid() == 0, "needs to become a user that the system doesn't know")
    def test_no_home_is_one_line_and_never_a_folder_under_the_working_one(self):
        os.chmod(self.folder, 0o777)
        for home in ({}, {"HOME": ""}, {"HOME": "relative"}):
            result = subprocess.run([BIN / "zup"], env={"XDG_DATA_HOME": "here", **home},
                                    cwd=self.folder, capture_output=True, text=True, timeout=120,
                                    check=False, user=54321, group=54321)
            self.assertNotEqual(result.returncode, 0)
            self.assertRegex(result.stderr, r"\Azup: there is no home folder[^\n]*\n\Z")
            self.assertEqual(os.listdir(self.folder), ["data"])

    def test_crafted_pictures_are_damaged_assets_in_bounded_memory(self):
        assets = shutil.copytree(ASSETS, self.folder / "assets")
        names = ["Texture/ZupPiano/menu/rank.hig", "Texture/ZupPiano/menu/play.hig",
                 "Texture/ZupPiano/menu/share_g.hig", "Texture/ZupPiano/menu/soundon.hig",
                 "Texture/ZupPiano/menu/title1.hig", "Texture/ZupPiano/language/English/zuppiano.hig",
                 "Texture/ZupPiano/menu/exit.hig", "Texture/ZupPiano/menu/soundoff.hig"]
        self.assertEqual(len(names), len(CRAFTED))
        for name, crafted in zip(names, CRAFTED.values()):
            self.assertTrue((assets / name).exists(), name)
            (assets / name).write_bytes(pictures.pack(crafted, KEY))
        result = self.converse("--screen", "tile", "--assets", assets, commands=["tick 10"])
        self.assertEqual(result.code, 0, result.log)
        self.assertCountEqual(result.log, [f"zup-drive: missing or damaged asset: {name}" for name in names])
        self.assertIn("Texture/ZupPiano/play/lBox.hig", json.dumps(result.answers))
        # Each of them once took gigabytes, or crashed.
        self.assertLess(self.extra_peak(result, "--screen", "tile", commands=["tick 10"]), 20)

    def test_what_is_no_plain_file_at_a_sounds_or_the_fonts_name_is_one_line_and_never_waits(self):
        assets = shutil.copytree(ASSETS, self.folder / "assets")
        # An effect that the piano preloads, the music of the bird's menu, and the font of the
        # piano's mode labels.
        places = {"Sound/btn1.mp3": "tile", "Sound/bird.mp3": "bird", "Font/NanumGothic.ttf": "tile"}
        stand_ins = {"a pipe": os.mkfifo, "a folder": os.mkdir,
                     "a link to /dev/zero": lambda path: path.symlink_to("/dev/zero"),
                     "a link to /dev/urandom": lambda path: path.symlink_to("/dev/urandom")}
        for path, screen in places.items():
            for stand_in, make in stand_ins.items():
                with self.subTest(path=path, stand_in=stand_in):
                    (assets / path).unlink()
                    make(assets / path)
                    try:
                        result = self.converse("--screen", screen, "--assets", assets,
                                               commands=["tick 10", "lift 0 360 840", "tick 30"])
                    finally:
                        (os.rmdir if (assets / path).is_dir() else os.unlink)(assets / path)
                        shutil.copy(ASSETS / path, assets / path)
                    self.assert_damaged(result, path)

    def assert_effect_is_damaged(self, effect):
        """`effect` at the name of the click, which the piano preloads and its buttons play."""
        assets = self.folder / "assets"
        if not assets.exists():
            shutil.copytree(ASSETS, assets)
        (assets / "Sound/btn1.mp3").write_bytes(effect)
        commands = ["tick 10", "lift 0 277 1010", "tick"]
        result = self.converse("--screen", "tile", "--assets", assets, commands=commands)
        self.assert_damaged(result, "Sound/btn1.mp3")
        self.assertLess(self.extra_peak(result, "--screen", "tile", commands=commands), 100)

    def test_an_effect_that_could_play_long_is_damaged_before_it_is_decoded(self):
        false_tag = bytearray(id3_tag(len(mp3_frames(12_500))))
        false_tag[-1] |= 0x80
        effects = {
            # 3.6 MB, which the mixer would unpack to 635 MB.
            "an hour": MPEG1_FRAME + mp3_frames(50_000),
            # The decoder plays frames of the unused version bits as MPEG-2.5.
            "a quarter of an hour of the unused version": MPEG1_FRAME + mp3_frames(12_500, version=0b01),
            # A tag's size is seven bits a byte: one with the eighth set is no tag to the decoder,
            # which plays the frames in it.
            "frames in what looks like a tag": bytes(false_tag) + mp3_frames(12_500) + mp3_frames(1),
            # The mixer reads as much of a tag's text as the tag claims, past its end: from 16 KB
            # on, the driver crashed.
            "a tag that holds less than it claims": id3_text(1 << 16) + mp3_frames(1),
        }
        for case, effect in effects.items():
            with self.subTest(case):
                self.assert_effect_is_damaged(effect)

    def test_a_font_larger_than_any_real_one_is_damaged_in_bounded_memory(self):
        assets = shutil.copytree(ASSETS, self.folder / "assets")
        fonts = {
            # 684 bytes, whose lines are 4096 ems tall: the piano's menu once took 340 MB and 4 s,
            # for the surfaces of its labels' lines.
            "lines 4096 ems tall": ttf(units_per_em=16, line=(32767, -32768)),
            # And glyphs 43 ems wide, which once took 2 GB and 22 s with such lines.
            "glyphs 43 ems wide": ttf(units_per_em=16),
            # Small glyphs, in whose place the layout puts one 600 ems wide: 2.4 GB and 27 s.
            "a glyph put in the place of small ones": ttf(units_per_em=16, line=(12, -4), size=12,
                                                         swapped_in=9600),
        }
        for case, font in fonts.items():
            with self.subTest(case):
                (assets / "Font/NanumGothic.ttf").write_bytes(font)
                result = self.converse("--screen", "tile", "--assets", assets, commands=["tick 10"])
                self.assert_damaged(result, "Font/NanumGothic.ttf")
                self.assertLess(self.extra_peak(result, "--screen", "tile", commands=["tick 10"]), 100)

    def test_a_picture_that_declares_a_body_of_200_mb_is_one_line_in_bounded_memory(self):
        assets = shutil.copytree(ASSETS, self.folder / "assets")
        name = "Texture/ZupPiano/menu/rank.hig"
        declared = 200 * MB
        # The picture's own body, whole, under a header that declares far more.
        lying = container(declared, (ASSETS / name).read_bytes()[pictures.BLOCK:], KEY)
        for case, size in (("a header that declares it", len(lying)), ("a file that holds it", declared + 16)):
            with self.subTest(case):
                (assets / name).write_bytes(lying)
                os.truncate(assets / name, size)
                result = self.converse("--screen", "tile", "--assets", assets, commands=["tick 10"])
                self.assert_damaged(result, name)
                self.assertLess(self.extra_peak(result, "--screen", "tile", commands=["tick 10"]), 100)

    def test_a_save_of_250_mb_is_set_aside_unread(self):
        with open(self.data / SAVE, "wb") as save:
            save.truncate(250 * MB)
        result = self.converse("--screen", "tile", commands=["tick 10"])
        self.assertEqual(result.code, 0, result.log)
        self.assertEqual(result.log, [f"zup-drive: {self.data / SAVE} is unusable; it was set aside as "
                                      f"{self.data / SAVE}.bak"])
        self.assertEqual((self.data / f"{SAVE}.bak").stat().st_size, 250 * MB)
        self.assertEqual(len((self.data / SAVE).read_bytes()), 190)
        self.assertLess(self.extra_peak(result, "--screen", "tile", commands=["tick 10"]), 100)

    @unittest.skipUnless(os.getuid() == 0, "needs to become a user for whom a folder can be read only")
    def test_a_folder_that_cant_be_written_is_one_line_and_the_game_plays_without_saving(self):
        os.chmod(self.folder, 0o755)
        as_user = {"user": USER, "group": USER}
        writable = self.folder / "writable"
        writable.mkdir()
        os.chown(writable, USER, USER)
        # The sound button of the piano's menu switches the sound, and saves.
        switch = ["tick 10", "lift 0 610 840", "tick"]
        self.assertEqual(self.converse("--screen", "tile", commands=["tick"], data=writable, **as_user).code, 0)
        made = (writable / SAVE).read_bytes()
        self.assertEqual(self.converse("--screen", "tile", commands=switch, data=writable, **as_user).log, [])
        self.assertNotEqual((writable / SAVE).read_bytes(), made)
        (self.folder / "parent").mkdir()

        def unlocked(folder):
            (folder / ".zup.lock").unlink()
            return folder

        cases = {"a lock file left in it": (lambda folder: folder, "written"),
                 "no lock file": (unlocked, "written"),
                 "a parent that can't be written": (lambda _: self.folder / "parent/zup", "made")}
        for case, (make, verb) in cases.items():
            with self.subTest(case):
                data = make(shutil.copytree(writable, self.folder / case, symlinks=True))
                if data.exists():
                    os.chmod(data, 0o555)
                before = {path.name: path.read_bytes() for path in data.glob("*")} if data.exists() else None
                result = self.converse("--screen", "tile", commands=switch, data=data, **as_user)
                self.assertEqual(result.code, 0, result.log)
                self.assertEqual(result.log, [f"zup-drive: {data} can't be {verb} (Permission denied), so "
                                              "nothing will be saved"])
                # Before and after the switch.
                sound = [{sprite.get("image") for sprite in result.answers[at]["sprites"]} & {
                    "Texture/ZupPiano/menu/soundon.hig", "Texture/ZupPiano/menu/soundoff.hig"} for at in (1, -1)]
                self.assertNotEqual(*sound)
                after = {path.name: path.read_bytes() for path in data.glob("*")} if data.exists() else None
                self.assertEqual(after, before)
