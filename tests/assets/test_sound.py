"""Measures the built sounds, as a decoder delivers them, and feeds the build bad scores."""

import cmath
import io
import math
import os
import re
import subprocess
import sys
import tempfile
import unittest
import wave
from array import array
from concurrent.futures import ThreadPoolExecutor
from fractions import Fraction
from pathlib import Path

REPOSITORY = Path(__file__).resolve().parents[2]
sys.dont_write_bytecode = True
sys.path.insert(0, str(REPOSITORY / "tools/assets"))

from zupassets.jobs import BuildError
from zupassets.scores import Score

ASSETS = Path(os.environ.get("ZUP_ASSETS", REPOSITORY / "build/assets"))
RATE = 44100
FULL_SCALE = 32768
GAME_VOLUME = 0.7

NOTES = [f"zuppiano/{number}" for number in range(2, 38)]
EFFECTS = ["btn1", "btn2", "item", "coin", "jump", "fail", "fail_gun", "fail_run", "win", "lose"]
TRACKS = ["doppel", "bird", "robot", "lobby", "diet", "soldier", "run"]

# The two filters of ITU-R BS.1770 at 44.1 kHz.
K_WEIGHTING = ("biquad 1.530841 -2.650980 1.169079 1 -1.663655 0.712595 "
               "biquad 1 -2 1 1 -1.989170 0.989199")


def output(command, stdin=b""):
    return subprocess.run(command, input=stdin, capture_output=True, check=True).stdout


class Sound:
    def __init__(self, name):
        # lame drops the encoder's padding, as the game's decoder does. sox would keep it.
        wav = output(["lame", "--quiet", "--decode", ASSETS / f"Sound/{name}.mp3", "-"])
        with wave.open(io.BytesIO(wav)) as header:
            assert (header.getframerate(), header.getnchannels()) == (RATE, 2), name
        self.samples = array("h", wav[44:])
        self.left = self.samples[::2]
        self.seconds = len(self.left) / RATE
        self.peak = max(max(self.samples), -min(self.samples))
        self._weighted = array("f", output(f"sox -t wav - -t f32 - {K_WEIGHTING}".split(), wav))

    def loudness(self, start=0, seconds=None):
        seconds = seconds or self.seconds
        part = self._weighted[2 * round(start * RATE):2 * round((start + seconds) * RATE)]
        energy = sum(math.hypot(*part[i:i + RATE]) ** 2 for i in range(0, len(part), RATE))
        return 10 * math.log10(energy / (seconds * RATE)) - 0.691

    def strength(self, hertz):
        """How much of that frequency the first quarter of a second holds."""
        part = self.left[:RATE // 4:8]
        turn = -2j * math.pi * hertz * 8 / RATE
        return abs(sum(sample * math.sin(math.pi * i / len(part)) * cmath.exp(turn * i)
                       for i, sample in enumerate(part)))


def bar_seconds(track):
    score = (REPOSITORY / f"assets/sound/music/{track}.abc").read_text()
    metre = re.search(r"^M:(\S+)", score, re.MULTILINE)[1]
    beat, per_minute = re.search(r"^Q:(\S+)=(\d+)", score, re.MULTILINE).groups()
    return float(Fraction(metre) / Fraction(beat) * 60 / int(per_minute))


class BuiltSounds(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        names = TRACKS + EFFECTS + NOTES
        with ThreadPoolExecutor() as pool:
            cls.sounds = dict(zip(names, pool.map(Sound, names)))

    def test_notes_are_the_semitones_from_c3(self):
        # Slightly flat and sharp, a semitone off, and an octave below.
        wrong_cents = (-30, 30, -100, 100, -1200)
        for semitone, name in enumerate(NOTES):
            with self.subTest(name):
                note, hertz = self.sounds[name], 130.813 * 2 ** (semitone / 12)
                wrong = max(note.strength(hertz * 2 ** (cents / 1200)) for cents in wrong_cents)
                self.assertGreater(note.strength(hertz), wrong)
                self.assertGreater(note.strength(hertz), note.strength(2 * hertz) / 10)

    def test_notes_and_effects_start_at_once_and_die_away(self):
        for name in NOTES + EFFECTS:
            with self.subTest(name):
                sound = self.sounds[name]
                first_5_ms = sound.samples[:2 * RATE // 200]
                self.assertGreater(max(map(abs, first_5_ms)), sound.peak / 10)
                self.assertLess(max(map(abs, sound.samples[-100:])), sound.peak / 200)

    def test_notes_are_even_and_tracks_are_even(self):
        for names, seconds in ((NOTES, 0.2), (TRACKS, None)):
            levels = [self.sounds[name].loudness(0, seconds) for name in names]
            self.assertLess(max(levels) - min(levels), 0.5, dict(zip(names, levels)))

    def test_effects_stand_out_from_the_music_and_do_not_clip_with_it(self):
        music_loudness = max(self.sounds[name].loudness() for name in TRACKS)
        music_peak = max(self.sounds[name].peak for name in TRACKS)
        for name in EFFECTS:
            with self.subTest(name):
                effect = self.sounds[name]
                loudest = max(effect.loudness(effect.seconds * i / 20, 0.2) for i in range(15))
                self.assertGreater(loudest, music_loudness + 4)
                self.assertLess(GAME_VOLUME * (effect.peak + music_peak), FULL_SCALE)

    def test_a_fast_player_does_not_clip(self):
        step = RATE // 12
        for names in (NOTES[:8], NOTES[::5], NOTES[:1] * 8, NOTES[-4:-3] * 8):
            with self.subTest(names):
                # What sounds after the eighth tap, at twelve taps a second.
                ringing = [self.sounds[name].left[age * step:(age + 1) * step]
                           for age, name in enumerate(names)]
                peak = max(abs(sum(moment)) for moment in zip(*ringing))
                self.assertLess(GAME_VOLUME * peak, FULL_SCALE)

    def test_tracks_loop_on_the_bar_without_a_gap_or_a_click(self):
        for name in TRACKS:
            with self.subTest(name):
                track, bar = self.sounds[name], bar_seconds(name)
                self.assertTrue(30 <= track.seconds <= 60)
                self.assertAlmostEqual(track.seconds, round(track.seconds / bar) * bar, delta=0.001)
                end, start = track.left[-RATE // 50:], track.left[:RATE // 1000]
                # The first notes have not begun yet: only the folded tail sounds here.
                self.assertGreater(max(map(abs, start)), max(map(abs, end)) / 10)
                usual_step = max(abs(b - a) for a, b in zip(end, end[1:]))
                self.assertLess(abs(start[0] - end[-1]), 2 * usual_step)


class BadScores(unittest.TestCase):
    def test_a_malformed_score_is_refused_with_its_file_and_line(self):
        cases = [
            ("a short bar", "CDEF |\nGAB |\nc4 |", ":7: "),
            ("an unknown sign", "CDEF |\nG*ABc |", ":7: "),
            ("a short last bar", "CDEF | GA", ":1: "),
            ("a voice that ends early", "V:a\nC4 | D4 |\nV:b\nE4 |", ":10: "),
            ("a second tempo", "C4 |\nQ:1/4=90\nD4 |", ":1: the tempo"),
        ]
        for fault, body, message in cases:
            with self.subTest(fault), tempfile.TemporaryDirectory() as folder:
                path = Path(folder, "bad.abc")
                path.write_text(f"X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n{body}\n")
                with self.assertRaisesRegex(BuildError, "bad.abc" + message):
                    Score(path).play()


if __name__ == "__main__":
    unittest.main()
